/*
 * Moves a visitor through its stages: each stage method first places it or sends it travelling,
 * then makes the machine enter the matching state. Freedom and Leave also switch which gate lane
 * the agent may use, before any position or destination is handed over. The tie to a car is made
 * once and decides how the visit ends.
 */
#include "game/zoo/agents/m_tourist_model.h"

#include "game/zoo/agents/m_car_model.h"
#include "game/zoo/agents/m_tourist_freedom_state.h"
#include "game/zoo/agents/m_tourist_states.h"
#include "game/zoo/agents/m_zoo_population.h"

namespace Menagerie {
namespace {

using MTouristMachine =
    MNavAbleMachine<MTouristEntranceState, MTouristWaitingState, MTouristFreedomState, MTouristLeaveState>;

constexpr float kRadius = 0.15f;

// Area numbers are bit positions in the mask: area 3 gives 1 << 3 = 8.
AreaMask BitOf(EArea area) {
    return AreaMask{1} << static_cast<int>(area);
}

}  // namespace

MTouristModel::MTouristModel(MZooPopulation& population, const TouristRowData& row)
    : MNavAbleModel(population, row), _row(row) {
    // A model whose object failed to load has no agent to set up; Spawn discards it right after
    // construction.
    if (_gameobject) agent().SetRadius(kRadius);
}

std::shared_ptr<VGameObjectMachine> MTouristModel::CreateMachine() {
    return Make<MTouristMachine>(*this);
}

void MTouristModel::Entrance(Vec3 pos, Vec3 desPos) {
    Travel(pos, desPos);
    machine()->Enter<MTouristEntranceState>();
}

void MTouristModel::Waiting(Vec3 pos) {
    PlaceOnMesh(pos);
    machine()->Enter<MTouristWaitingState>();
}

void MTouristModel::Freedom(Vec3 pos) {
    UseGateLane(EArea::Entrance, EArea::Leave);
    PlaceOnMesh(pos);
    machine()->Enter<MTouristFreedomState>();
}

void MTouristModel::Leave(Vec3 pos, Vec3 desPos) {
    UseGateLane(EArea::Leave, EArea::Entrance);
    Travel(pos, desPos);
    machine()->Enter<MTouristLeaveState>();
}

void MTouristModel::UseGateLane(EArea open, EArea closed) {
    // Opens one lane and shuts the other while leaving the bits of all other areas as they were.
    agent().SetAreaMask((agent().areaMask() | BitOf(open)) & ~BitOf(closed));
}

void MTouristModel::GetDown(MCarModel* car) {
    if (!_car) _car = car;
    if (_car) _car->GetDownTourist(*this);
}

void MTouristModel::GetOn() {
    if (_car) _car->GetUpTourist(*this);
    Destroy();
}

void MTouristModel::DoDestroy() {
    // The population's list holds plain pointers, so the entry has to go before the visitor does.
    population().RemoveTourist(*this);
    MNavAbleModel::DoDestroy();
}

}  // namespace Menagerie
