// The ways in which a visitor or a vehicle comes into the park.

#include "framework/tables/table_rows.h"
#include "game/zoo/agents/chance.h"
#include "game/zoo/agents/m_car_model.h"
#include "game/zoo/agents/m_tourist_model.h"
#include "game/zoo/agents/m_zoo_population.h"
#include "platform/core/log.h"

namespace Menagerie {
namespace {

// Keeps buses out of the draw in CreateCar; they come only through CallBus, by key.
constexpr std::size_t kBusRows = 2;

/// Any row but the last `skipped`; null, with an error, when that leaves none.
template <class Row>
const Row* RandomRow(std::size_t skipped = 0) {
    const std::span<const Row> rows = V::Rows<Row>();
    // Guards the unsigned subtraction below from wrapping and OneOf from an empty span. With 12
    // rows and 2 skipped, the draw is among the first 10.
    if (rows.size() <= skipped) {
        Log::Error("The {} table has too few rows", Row::kTable);
        return nullptr;
    }
    return &Chance::OneOf(rows.first(rows.size() - skipped));
}

}  // namespace

// Common path for visitors and vehicles. A null row, which RandomRow gives after logging, passes
// through quietly as null. The model enters the list only once its object is known to exist, so
// loops over the list need not check for that; one that failed to load is taken off the drive list
// again. The pointer returned does not own the model.
template <class Model, class Row>
Model* MZooPopulation::Spawn(const Row* row, std::vector<Model*>& list) {
    if (!row) return nullptr;

    const std::shared_ptr<Model> model = MakeChild<Model>(*this, *row);
    if (!model->gameobject()) {
        Log::Error("The model {} is not loaded", row->modelPath);
        RemoveFromDirveList(model, true);
        return nullptr;
    }
    list.push_back(model.get());
    return model.get();
}

// Visitors.

MTouristModel* MZooPopulation::CreateVisitor(MCarModel* car) {
    MTouristModel* tourist = Spawn(RandomRow<TouristRowData>(), _touristList);
    // The car is tied before the caller starts a stage, and a null car is fine for someone on foot
    // or from a bus.
    if (tourist) tourist->GetDown(car);
    return tourist;
}

Vec3 MZooPopulation::RandomPlaceInQueue() const {
    // Falls back to the origin, where the gate stands, if the waiting area has no triangles.
    return RandomNavPosOnArea(EArea::Waiting).value_or(kZero);
}

MTouristModel* MZooPopulation::CreateBusVisitor(Vec3 startPos) {
    MTouristModel* tourist = CreateVisitor(nullptr);
    if (tourist) tourist->Freedom(startPos);
    return tourist;
}

MTouristModel* MZooPopulation::CreateInEntranceVisitor(MCarModel* car, Vec3 startPos) {
    MTouristModel* tourist = CreateVisitor(car);
    if (tourist) tourist->Entrance(startPos, RandomPlaceInQueue());
    return tourist;
}

MTouristModel* MZooPopulation::CreateInEntranceVisitor(MCarModel* car) {
    return CreateInEntranceVisitor(car, _navData->RandomTouristEntrancePos());
}

MTouristModel* MZooPopulation::CreateWaitingVisitor(MCarModel* car) {
    MTouristModel* tourist = CreateVisitor(car);
    if (tourist) tourist->Waiting(RandomPlaceInQueue());
    return tourist;
}

MTouristModel* MZooPopulation::CreateFreedomVisitor(MCarModel* car) {
    MTouristModel* tourist = CreateVisitor(car);
    if (tourist) tourist->Freedom(_navData->RandomTouristFreedomPos());
    return tourist;
}

MTouristModel* MZooPopulation::CreateLeavingVisitor(MCarModel* car) {
    MTouristModel* tourist = CreateVisitor(car);
    if (!tourist) return nullptr;

    // The destination follows from the car, so this must be the same car that CreateVisitor tied
    // to the visitor, which gets into it on arrival.
    const Vec3 home = car ? car->GetDropPosition() : _navData->RandomwithoutCarTouristLeavePos(MNavData::kAnywhere);
    tourist->Leave(_navData->RandomTouristLeavePos(), home);
    return tourist;
}

// Vehicles.

void MZooPopulation::CallBus(EBusKey key) {
    // Needed here because this can be called from outside, without the check in CurrentTargets.
    if (!_navData) return;

    MCarModel* bus = Spawn(V::RowData<CarRowData>(static_cast<int>(key)), _carList);
    if (!bus) return;

    const Vec3 start = _navData->RandomCarEntrancePos();
    bus->Entrance(start, _navData->RandomBusParkPos());
}

MCarModel* MZooPopulation::CreateCar() {
    return Spawn(RandomRow<CarRowData>(kBusRows), _carList);
}

MCarModel* MZooPopulation::CreateCarFor(const Ref<Node>& space) {
    if (!space) return nullptr;

    MCarModel* car = CreateCar();
    // The space was reserved before the car existed; without a car to use it, it has to be given
    // back or it would stay taken.
    if (!car) _navData->ReleaseParkingSpace(space);
    return car;
}

MCarModel* MZooPopulation::CreateInEntranceCar(Vec3 startPos) {
    const Ref<Node> space = _navData->GetParkingSpace();
    MCarModel* car = CreateCarFor(space);
    // From here on the space goes with the car, which is told to drive to it from startPos.
    if (car) car->Entrance(startPos, space);
    return car;
}

MCarModel* MZooPopulation::CreateInParkCar() {
    const Ref<Node> space = _navData->GetParkingSpace();
    MCarModel* car = CreateCarFor(space);
    if (car) car->Park(space, 0);
    return car;
}

MCarModel* MZooPopulation::CreateInLeavingCar() {
    // Needs no parking space, since the car is already on its way out, so this works even when the
    // car park is full.
    MCarModel* car = CreateCar();
    if (!car) return nullptr;

    const Vec3 start = _navData->RandomCarLeavePos();
    car->Leave(start, _navData->RandomCarDisappearPoint());
    return car;
}

}  // namespace Menagerie
