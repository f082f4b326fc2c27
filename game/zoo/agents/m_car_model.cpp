/*
 * Moves a vehicle between its states and keeps account of its parking space and of the visitors it
 * brought. Entrance, Park and Leave first set position and route, then enter the matching state,
 * whose updates call back here for the next step. Whether a parking space is held is what tells a
 * car from a bus.
 */
#include "game/zoo/agents/m_car_model.h"

#include <algorithm>

#include "game/zoo/agents/bezier_curve.h"
#include "game/zoo/agents/m_car_states.h"
#include "game/zoo/agents/m_tourist_model.h"
#include "game/zoo/agents/m_zoo_population.h"
#include "platform/core/random.h"

namespace Menagerie {
namespace {

using MCarMachine = MNavAbleMachine<MCarEntranceState, MCarParkingState, MCarLeaveState>;

}  // namespace

MCarModel::MCarModel(MZooPopulation& population, const CarRowData& row)
    : MNavAbleModel(population, row), _carRow(row) {}

std::shared_ptr<VGameObjectMachine> MCarModel::CreateMachine() {
    return Make<MCarMachine>(*this);
}

int MCarModel::currentVolume() {
    // Zero stands for not drawn yet. The upper bound is exclusive, as in Chance::OneOf: a volume
    // of (2, 5) gives 2, 3 or 4.
    if (_currentVolume == 0)
        _currentVolume = Random::Range(TruncateToInt(_carRow.volume.x), TruncateToInt(_carRow.volume.y));
    return _currentVolume;
}

int MCarModel::pendingPassengers() {
    // May make the draw itself; the entrance state later parks with the same stored number.
    if (machine()->isInState<MCarEntranceState>()) return currentVolume();
    if (machine()->isInState<MCarParkingState>()) return machine()->GetState<MCarParkingState>()->requestCount();
    return 0;
}

void MCarModel::Play(ECarAnimatorState state) const {
    // Must name the base class, since this overload hides the one that takes a string.
    MNavAbleModel::Play(state == ECarAnimatorState::running ? "running" : "parking");
}

void MCarModel::Entrance(Vec3 pos, const Ref<Node>& parkingSpace) {
    _parkingSpace = parkingSpace;
    Entrance(pos, parkingSpace->position());
}

void MCarModel::Entrance(Vec3 pos, Vec3 desPos) {
    Travel(pos, desPos);
    machine()->Enter<MCarEntranceState>();
}

void MCarModel::Park(Vec3 pos, int count) {
    // Sets the point directly, without the mesh sampling that Travel does, so the vehicle stands
    // exactly there.
    _gameobject->SetPosition(pos);
    machine()->Enter<MCarParkingState>({.passengers = count});
}

void MCarModel::Park(const Ref<Node>& parkingSpace, int count) {
    _parkingSpace = parkingSpace;
    _gameobject->SetRotation(parkingSpace->rotation());
    Park(parkingSpace->position(), count);
}

void MCarModel::Leave(Vec3 pos, Vec3 desPos) {
    Travel(pos, desPos);
    ReleaseParkingSpace();
    machine()->Enter<MCarLeaveState>();
}

Vec3 MCarModel::GetDropPosition() const {
    if (!_parkingSpace) return population().navData().RandomBusTouristBirthPos();

    const Ref<BezierCurve> curve = _parkingSpace->GetInChildren<BezierCurve>();
    return curve ? curve->GetPointAt(Random::Value()) : _parkingSpace->position();
}

void MCarModel::GetDownTourist(MTouristModel& tourist) {
    if (std::ranges::count(_dropTourists, &tourist, &Ref<MTouristModel>::get) == 0) _dropTourists.emplace_back(tourist);
}

void MCarModel::GetUpTourist(MTouristModel& tourist) {
    // Also drops references that have gone empty, since those visitors can no longer report back
    // and would hold the car forever.
    std::erase_if(_dropTourists, [&](const Ref<MTouristModel>& away) { return !away || away.get() == &tourist; });
    if (_dropTourists.empty()) Leave(position(), population().navData().RandomCarDisappearPoint());
}

void MCarModel::ReleaseParkingSpace() {
    // The member is emptied as the space is handed back. Leave and DoDestroy both come here, and
    // by the second call the space may belong to another car, which must not lose it.
    if (_parkingSpace) population().navData().ReleaseParkingSpace(std::exchange(_parkingSpace, nullptr));
}

void MCarModel::DoDestroy() {
    ReleaseParkingSpace();
    population().RemoveCar(*this);
    MNavAbleModel::DoDestroy();
}

}  // namespace Menagerie
