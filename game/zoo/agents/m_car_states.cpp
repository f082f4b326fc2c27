/*
 * Runs a vehicle's visit: drive in, let passengers out, drive off and be destroyed. The entrance
 * state parks the car on arrival, and the parking state creates visitors one at a time. A bus then
 * leaves by itself after its last passenger, while a car with a space waits until MCarModel sends
 * it away.
 */
#include "game/zoo/agents/m_car_states.h"

#include "game/zoo/agents/m_zoo_population.h"
#include "platform/anim/tween.h"
#include "platform/core/time.h"

namespace Menagerie {
namespace {

constexpr float kParkingDistance = 0.01f;
constexpr float kStraightenSeconds = 0.4f;
constexpr int kFramesPerPassenger = 10;

}  // namespace

bool MCarEntranceState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!MNavAbleState::DoEnter(preState, stateArgs)) return false;

    model().Play(ECarAnimatorState::running);
    return true;
}

void MCarEntranceState::DoUpdate() {
    MNavAbleState::DoUpdate();

    MCarModel& car = model();
    if (!car.HasArrived(kParkingDistance)) return;

    // Set before Park, which switches the machine to another state from inside this update.
    _phase = EStatePhase::Complete;
    car.Park(car.position(), car.currentVolume());
}

bool MCarParkingState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!MNavAbleState::DoEnter(preState, stateArgs)) return false;

    MCarModel& car = model();
    car.Play(ECarAnimatorState::parking);
    _requestCount = args().Get<Args>().passengers;
    // Arrival fixes only the position, so the car is turned into line with its space here. A bus
    // has no space and keeps its heading.
    if (car.parkingSpace())
        TweenLocalRotate(*this, car.gameobject(), car.parkingSpace()->eulerAngles(), kStraightenSeconds);
    return true;
}

void MCarParkingState::DoUpdate() {
    MNavAbleState::DoUpdate();
    // Counts global frames, so the first passenger gets out within ten frames and the others
    // follow ten apart.
    if (_requestCount <= 0 || Time::frameCount() % kFramesPerPassenger != 0) return;

    MCarModel& car = model();
    MZooPopulation& population = car.population();
    // Lowered before the visitor is created, so that pendingPassengers no longer includes that
    // one.
    --_requestCount;
    if (car.parkingSpace()) {
        population.CreateInEntranceVisitor(&car, car.GetDropPosition());
        return;
    }

    population.CreateBusVisitor(car.GetDropPosition());
    if (_requestCount == 0) car.Leave(car.position(), population.navData().BusDisappearPoint());
}

bool MCarParkingState::DoLeave(VState* nextState) {
    if (!MNavAbleState::DoLeave(nextState)) return false;

    // Otherwise an unfinished turn would go on rotating a car that is already driving off.
    KillTweensOwnedBy(*this);
    return true;
}

bool MCarLeaveState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!MNavAbleState::DoEnter(preState, stateArgs)) return false;

    model().Play(ECarAnimatorState::running);
    return true;
}

void MCarLeaveState::DoUpdate() {
    MNavAbleState::DoUpdate();

    MCarModel& car = model();
    // The agent's radius is near enough here, as the car vanishes and need not line up with
    // anything.
    if (!car.HasArrived(car.agent().radius())) return;

    _phase = EStatePhase::Complete;
    car.Destroy();
}

}  // namespace Menagerie
