/*
 * Keeps the crowd in step with the business cycle in two ways. InitOrAdjustBusiness clears the
 * park and builds a fitting crowd at once, while LoopBusiness corrects the living one every few
 * frames by letting visitors arrive, enter and go home. Both start from CurrentTargets, which
 * turns the phase and its progress into head counts and gives nothing without a phase or an
 * MNavData, so the steps behind it use _navData unchecked. Who queues or roams is not stored but
 * read from each visitor's state machine.
 */
#include "game/zoo/agents/m_zoo_population.h"

#include <algorithm>

#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/zoo/agents/chance.h"
#include "game/zoo/agents/m_car_model.h"
#include "game/zoo/agents/m_tourist_freedom_state.h"
#include "game/zoo/agents/m_tourist_states.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"

namespace Menagerie {
namespace {

// At 60 frames a second this makes one step every two thirds of a second.
constexpr int kFramesPerStep = 40;
constexpr int kMostArrivalsPerStep = 6;
constexpr int kMostDeparturesInRebuild = 10;

// A phase gives each share as its value at the start and at the end.
bool Grows(Vec2 share) {
    return share.x < share.y;
}

// Both comparisons are strict, so a share with equal ends, such as (0.5, 0.5), neither grows nor
// shrinks; LoopBusiness treats that as a case of its own.
bool Shrinks(Vec2 share) {
    return share.x > share.y;
}

template <class State>
bool IsIn(const MTouristModel& tourist) {
    return tourist.machine()->isInState<State>();
}

/// Nearest first to the gate, which stands at the origin.
bool SortOutZooTouristByDistance(const MTouristModel* a, const MTouristModel* b) {
    return glm::length(a->position()) < glm::length(b->position());
}

Ref<MNavData> FindNavData() {
    const Ref<Node> root = Scene::Current().Find("NavSystem");
    const Ref<MNavData> navData = root ? root->Get<MNavData>() : nullptr;
    if (!navData) Log::Error("The park has no NavSystem with MNavData, and stays empty");
    return navData;
}

}  // namespace

MZooPopulation::MZooPopulation(MBussinessScene& scene) : _scene(scene), _navData(FindNavData()) {
    // Sorted by area once, here. An area gets an entry only along with a triangle, so a list that
    // is found is never empty.
    for (const NavTriangle& triangle : Navigation::CalculateTriangulation()) {
        _area2Triangles[static_cast<EArea>(triangle.area)].push_back(triangle);
    }
    if (_navData) RefreshAeraPath();
}

void MZooPopulation::DoUpdate() {
    VLogic::DoUpdate();
    if (Time::frameCount() % kFramesPerStep != 0) return;

    LoopBusiness();
    _chat.LoopChat(_scene.sceneData());
}

std::optional<MZooPopulation::Targets> MZooPopulation::CurrentTargets() const {
    MSceneData& data = _scene.sceneData();
    const BusinessRowData* phase = data.currentBusinessRow();
    if (!phase || !_navData) return std::nullopt;

    const float progress = Clamp01(data.currentBusinessProgress());
    const int limit = data.preTouristLimit();
    const auto countOf = [&](Vec2 share) {
        // Rounds down: a share from 0.25 to 0.75 at progress 0.5 with a limit of 41 gives 20.5,
        // hence 20 visitors.
        return FloorToInt(Lerp(share.x, share.y, progress) * static_cast<float>(limit));
    };
    return Targets{*phase, progress, limit, countOf(phase->waiting), countOf(phase->touring)};
}

// Places.

std::vector<const AreaRowData*> MZooPopulation::OpenAreas() const {
    std::vector<const AreaRowData*> rows;
    for (const auto& area : _scene.sceneData().areaDict().GetDatas()) {
        if (area->dataOpen()) rows.push_back(area->row());
    }
    return rows;
}

void MZooPopulation::RefreshAeraPath() {
    std::vector<int> keys;
    for (const AreaRowData* area : OpenAreas()) keys.push_back(area->key);
    _navData->CtlAreaFreedomPath(keys);
}

std::optional<Vec3> MZooPopulation::RandomNavPosOnArea(EArea area) const {
    const auto found = _area2Triangles.find(area);
    if (found == _area2Triangles.end()) return std::nullopt;

    const NavTriangle& triangle = Chance::OneOf(found->second);
    // A point on edge ab, moved some way towards c, cannot fall outside the triangle.
    const Vec3 onEdge = Lerp(triangle.a, triangle.b, Random::Value());
    return Lerp(onEdge, triangle.c, Random::Value());
}

Vec3 MZooPopulation::RandomNavPosOnOpenArea() const {
    const std::vector<const AreaRowData*> areas = OpenAreas();
    if (areas.empty()) return kZero;
    // An open area without triangles falls back to the origin just as having no open area does.
    return RandomNavPosOnArea(static_cast<EArea>(Chance::OneOf(areas)->navAreaID)).value_or(kZero);
}

// Building a crowd from nothing.

void MZooPopulation::InitOrAdjustBusiness() {
    MSceneData& data = _scene.sceneData();
    // Not the crowd of the moment at which a pause began.
    data.RereadClock();
    if (M::OpenModule().HasFunction(EFunction::Business) && data.lastBussinessDT() == DateTime()) {
        data.DoBussessAtPoint(EBussessPhase::Heap, 1);
    }
    const std::optional<Targets> targets = CurrentTargets();
    // Returns before anybody is removed, so without targets the present crowd stays.
    if (!targets) return;

    RemoveFromDirveList(dirveList(), false, true);

    // Arrivals come first because they count towards the queue; only the remainder is then placed
    // there directly. They also get the first parking spaces.
    const int arriving = Grows(targets->phase.waiting) ? CreateArrivals(*targets) : 0;
    FillWith(targets->waiting - arriving, &MZooPopulation::CreateWaitingVisitor);
    FillWith(targets->touring, &MZooPopulation::CreateFreedomVisitor);
    if (Shrinks(targets->phase.touring)) CreateDepartures(*targets);
}

void MZooPopulation::RemoveAllCarAndTouristWhenStartMahjong() {
    if (_scene.sceneData().currentBusinessRow()) RemoveFromDirveList(dirveList(), false, true);
}

/// The earlier in the phase, the more of the queue is still driving or walking up. Gives how many it has set on their
/// way.
int MZooPopulation::CreateArrivals(const Targets& targets) {
    const float ahead = 1 - targets.progress;
    // Falls with the square of the remaining phase: for a queue of 20, progress 0.5 gives 20 *
    // 0.25 = 5, and progress 0 gives all 20.
    const int wanted = FloorToInt(static_cast<float>(targets.waiting) * ahead * ahead);
    const auto isStillOnItsWay = [&] { return Random::Value() > targets.progress; };

    int count = 0;
    while (count < wanted) {
        const bool isDriving = isStillOnItsWay();
        MCarModel* car = isDriving ? CreateInEntranceCar(_navData->RandomCarEntrancePos()) : CreateInParkCar();
        // The car park may be full. The count returned covers just those really created, so
        // FillWith makes up the difference.
        if (!car) break;

        const int seats = car->currentVolume();
        // Whole cars are counted, so 5 wanted with cars of 4 gives 8. Passengers of a car that is
        // still driving count too, though no visitor is created for them here.
        count += seats;
        for (int seat = 0; seat < seats && !isDriving; ++seat) {
            isStillOnItsWay() ? CreateInEntranceVisitor(car) : CreateWaitingVisitor(car);
        }
    }
    return count;
}

/// By the carload while there is room to park, which may overshoot, and then on foot.
void MZooPopulation::FillWith(int count, MTouristModel* (MZooPopulation::*create)(MCarModel*)) {
    while (count > 0) {
        MCarModel* car = CreateInParkCar();
        const int party = car ? car->currentVolume() : 1;
        for (int seat = 0; seat < party; ++seat) {
            // Each failure logs an error, so the first one ends the filling instead of repeating
            // it for the rest of the count.
            if (!(this->*create)(car)) return;
        }
        count -= party;
    }
}

void MZooPopulation::CreateDepartures(const Targets& targets) {
    const int gone = targets.limit - targets.touring - targets.waiting;
    // Those neither queuing nor touring are taken as gone, and some of them are still seen
    // leaving: a limit of 50 with 20 touring and 5 waiting leaves 25 to draw from, capped at 10.
    int count = std::min(Random::Range(0, gone), kMostDeparturesInRebuild);
    while (count > 0) {
        if (Chance::FourInTen()) {
            CreateLeavingVisitor(nullptr);
            --count;
            continue;
        }

        const bool isDriving = Chance::FourInTen();
        MCarModel* car = isDriving ? CreateInLeavingCar() : CreateInParkCar();
        if (!car) return;

        const int seats = car->currentVolume();
        count -= seats;
        for (int seat = 0; seat < seats && !isDriving; ++seat) CreateLeavingVisitor(car);
    }
}

// Steering it.

void MZooPopulation::LoopBusiness() {
    const std::optional<Targets> targets = CurrentTargets();
    if (!targets) return;

    std::vector<MTouristModel*> inside;
    std::vector<MTouristModel*> outside;
    // Sorted into separate lists before anything is changed, because GrowQueue adds to
    // _touristList. Visitors already leaving belong to neither list.
    for (MTouristModel* tourist : _touristList) {
        if (IsIn<MTouristFreedomState>(*tourist)) {
            inside.push_back(tourist);
        } else if (!IsIn<MTouristLeaveState>(*tourist)) {
            outside.push_back(tourist);
        }
    }
    if (Grows(targets->phase.waiting)) GrowQueue(targets->waiting, outside);

    const Vec2 touring = targets->phase.touring;
    const int missing = targets->touring - static_cast<int>(inside.size());
    if (Grows(touring)) {
        LetInNearest(missing, std::move(outside));
    } else if (Shrinks(touring)) {
        // With 10 wanted and 14 inside, missing is -4 and four go home, the longest-standing
        // first, since inside keeps the order of _touristList.
        for (int i = 0; i < -missing && i < std::ssize(inside); ++i) SendHome(*inside[i]);
    } else if (touring.x != 0) {
        // At a steady share above zero everyone outside goes straight in, even those still walking
        // up, with no count taken.
        for (MTouristModel* tourist : outside) tourist->Freedom(tourist->position());
    }
}

void MZooPopulation::GrowQueue(int target, std::vector<MTouristModel*>& outside) {
    int missing = target - static_cast<int>(outside.size());
    // People still sitting in cars are on their way to the queue. Without this, each step would
    // order them again: a target of 20 with 12 outside and 3 in cars lacks 5, not 8.
    for (MCarModel* car : _carList) missing -= car->pendingPassengers();

    for (int count = std::min(missing, kMostArrivalsPerStep); count > 0;) {
        if (MCarModel* car = CreateInEntranceCar(_navData->RandomCarBirthPoint())) {
            count -= car->currentVolume();
            continue;
        }
        MTouristModel* walker = CreateInEntranceVisitor(nullptr);
        if (!walker) return;

        // Lets the caller's list include the newcomers; LetInNearest skips them until they have
        // reached the queue.
        outside.push_back(walker);
        --count;
    }
}

void MZooPopulation::LetInNearest(int count, std::vector<MTouristModel*> outside) {
    std::ranges::stable_sort(outside, SortOutZooTouristByDistance);
    for (MTouristModel* tourist : outside) {
        if (count <= 0) return;
        if (!IsIn<MTouristWaitingState>(*tourist)) continue;

        tourist->Freedom(tourist->position());
        --count;
    }
}

void MZooPopulation::SendHome(MTouristModel& tourist) {
    const MCarModel* car = tourist.car();
    // A visitor with a car goes back to where it was dropped, so that it can get in on arrival.
    tourist.Leave(tourist.position(), car ? car->GetDropPosition() : _navData->RandomwithoutCarTouristLeavePos(0));
}

}  // namespace Menagerie
