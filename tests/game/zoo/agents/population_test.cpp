/*
 * Puts the park's crowd at chosen points of the business cycle and judges it by counting tourists
 * and cars in the states of their machines. A test either jumps to a point, which builds the crowd
 * anew, or lets the park run there at ten times the speed, which takes visitors through the states
 * in between. Around the cycle, the tests cover buses, chat, damaged table rows, pausing, and the
 * paths between the places where agents are sent. Many of them also read the log, because a faulty
 * agent is reported there and does not stop the game.
 */
#include <set>

#include "game/zoo/agents/m_car_states.h"
#include "game/zoo/agents/m_tourist_freedom_state.h"
#include "game/zoo/agents/m_tourist_states.h"
#include "game/zoo/agents/m_zoo_population.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "platform/anim/tween.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "tests/game_support/full_park.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kFramesPerStep = 40;

class PopulationTest : public Testing::LoadedGameTest {
protected:
    // Looked up at each call and not kept, because several tests load the game again halfway.
    static MBussinessScene& zoo() { return *MBussinessScene::Current(); }
    static MZooPopulation& crowd() { return zoo().population(); }
    static int limit() { return zoo().sceneData().preTouristLimit(); }

    static void RebuildAt(EBussessPhase phase, float progress) {
        // The point goes into the scene data first, since the crowd is then built to suit what
        // stands there. In the opposite order it would suit the previous point.
        zoo().sceneData().DoBussessAtPoint(phase, progress);
        zoo().InitOrAdjustBusiness();
    }

    template <class State>
    static int Count() {
        // Both lists are searched with the same test, so one function serves tourist states and
        // car states; the list that does not use the state adds nothing.
        const auto isIn = [](const MNavAbleModel* model) { return model->machine()->isInState<State>(); };
        return static_cast<int>(std::ranges::count_if(crowd().tourists(), isIn) +
                                std::ranges::count_if(crowd().cars(), isIn));
    }

    /// Runs the park and the clock faster than the frames, so that a whole cycle fits in a test.
    void FastForwardUntil(const std::function<bool()>& isSo) {
        constexpr int kSpeed = 10;
        // Six frames are 0.1 s, which the time scale makes one second of the park. The clock is
        // not scaled and gets the missing 0.9 s by command, so both advance by one second per
        // turn. The speed has to divide 60, or the two would drift apart.
        constexpr int kFramesPerSecond = 60 / kSpeed;
        Time::SetTimeScale(kSpeed);
        for (int second = 0; !isSo(); ++second) {
            ASSERT_LT(second, 400) << "it never came to that";
            RunFrames(kFramesPerSecond);
            Do("clock 0.9");
        }
        Time::SetTimeScale(1);
    }

    static std::function<bool()> PhaseIs(EBussessPhase phase) {
        // Reads the phase when the returned function is called and not when it is made, so it can
        // be handed to FastForwardUntil.
        return [phase] { return zoo().sceneData().currentBusinessRow()->key == static_cast<int>(phase); };
    }
};

TEST_F(PopulationTest, TheParkIsEmptyUntilBusinessIsUnlockedAndThenStartsWithAQueue) {
    RunFrames(2 * kFramesPerStep);
    EXPECT_THAT(crowd().tourists(), IsEmpty());

    Do("item 90003 5");
    Load();
    EXPECT_GE(Count<MTouristWaitingState>(), limit());
    // Comparing with the whole list shows that nobody is in another state, which the minimum above
    // would not tell.
    EXPECT_EQ(Count<MTouristWaitingState>(), std::ssize(crowd().tourists()));
    EXPECT_EQ(Count<MCarParkingState>(), std::ssize(crowd().cars()));
}

TEST_F(PopulationTest, ARebuildSuitsThePointOfTheCycleAndFreesWhatTheLastCrowdHeld) {
    Testing::SaveFullPark();
    Load();
    // Counted in the scene, so that the expectations follow the layout when spaces are added or
    // removed.
    const int spaces = Scene::Current().Find("NavSystem/parking_spaces")->childCount();

    RebuildAt(EBussessPhase::Heap, 1);
    EXPECT_EQ(Count<MTouristWaitingState>(), limit()) << "those who cannot park come on foot";
    EXPECT_EQ(Count<MCarParkingState>(), spaces);

    RebuildAt(EBussessPhase::Heap, 0.2f);
    // A fifth of the way into the queueing phase, some cars must still be driving in; at its end,
    // as above, they are parked.
    EXPECT_GT(Count<MCarEntranceState>(), 0);

    RebuildAt(EBussessPhase::Freedom, 0.5f);
    EXPECT_EQ(Count<MTouristFreedomState>(), limit());
    EXPECT_EQ(Count<MCarParkingState>(), spaces);
    std::set<Node*> taken;
    // Two cars given the same space would fall together in the set and make it smaller than the
    // number of spaces. This also shows that the rebuild gave back the spaces held before.
    for (const MCarModel* car : crowd().cars()) taken.insert(car->parkingSpace().get());
    EXPECT_EQ(std::ssize(taken), spaces);

    RebuildAt(EBussessPhase::Atten, 0.9f);
    // Near the end of the leaving phase the crowd has to have thinned out, with some still on
    // their way, on foot or by car.
    EXPECT_LT(Count<MTouristFreedomState>(), limit() / 4);
    EXPECT_GT(Count<MTouristLeaveState>() + Count<MCarLeaveState>(), 0);

    // The turns of the parked cars are still running, and must not twist the pooled objects' next users.
    RebuildAt(EBussessPhase::Empty, 0.5f);
    EXPECT_THAT(crowd().dirveList(), IsEmpty());
    EXPECT_EQ(LiveTweenCount(), 0);
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(PopulationTest, OverACycleTheQueueEntersRoamsDrivesHomeAndFormsAgain) {
    // What an empty park holds once the first opening has made what every opening uses.
    ASSERT_TRUE(zoo().OpenZoo(false));
    RunSeconds(12);
    RebuildAt(EBussessPhase::Empty, 0);
    // The same two frames run before the second count at the end of the test, so that both are
    // taken under equal conditions.
    RunFrames(2);
    const int logic = VLogic::LiveCount();
    RebuildAt(EBussessPhase::Heap, 1);

    // The second turn starts with the crowd that the first one left behind, stragglers included,
    // which a single turn would not cover.
    for (int cycle = 0; cycle < 2; ++cycle) {
        // These references do not keep their models alive: they turn false once the model is gone.
        // That is how the end of the cycle can tell who of this crowd is still there.
        const std::vector<Ref<MNavAbleModel>> visitors(crowd().tourists().begin(), crowd().tourists().end());
        const std::vector<Ref<MNavAbleModel>> cars(crowd().cars().begin(), crowd().cars().end());
        Do("clock 1");
        RunFrames();
        ASSERT_TRUE(zoo().OpenZoo(false));
        RunFrames();

        FastForwardUntil(PhaseIs(EBussessPhase::Atten));
        // Inside the gate z is positive, so anyone at zero or below has missed the opening.
        for (const MTouristModel* tourist : crowd().tourists()) EXPECT_GT(tourist->position().z, 0) << "still outside";

        // Leaving is decided in steps, so the last few may stay on for the next opening.
        FastForwardUntil([] {
            // A full queue at the end of its phase marks the next opening. The progress alone
            // would also be met at the end of other phases.
            return zoo().sceneData().currentBusinessProgress() >= 1 && Count<MTouristWaitingState>() >= limit();
        });
        const auto isLeft = [](const Ref<MNavAbleModel>& model) { return static_cast<bool>(model); };
        // Whoever remains of the old crowd must be among those still roaming. A larger number
        // would mean models that have left the park but were not released.
        EXPECT_LE(std::ranges::count_if(visitors, isLeft), Count<MTouristFreedomState>());
        EXPECT_LE(std::ranges::count_if(cars, isLeft), Count<MTouristFreedomState>());
        EXPECT_LT(Count<MTouristFreedomState>(), limit() / 4);
        EXPECT_EQ(Count<MTouristLeaveState>(), 0);
        // Bounds the stragglers and the new queue together, so the crowd cannot grow from one
        // cycle to the next.
        EXPECT_LT(std::ssize(crowd().tourists()), 1.5 * limit());
    }

    // Building a crowd and emptying the park again brings it back to the state in which the first
    // count was taken.
    RebuildAt(EBussessPhase::Freedom, 0);
    RebuildAt(EBussessPhase::Empty, 0);
    RunFrames(2);
    EXPECT_EQ(VLogic::LiveCount(), logic) << "the cycles have left something behind";
    EXPECT_EQ(LiveTweenCount(), 0);
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(PopulationTest, ABusDropsItsPassengersWhoGoStraightInAndDrivesOff) {
    crowd().CallBus(EBusKey::BUS_VIP);
    ASSERT_EQ(crowd().cars().size(), 1u);
    // Read now, because the bus is gone by the time the visitors are counted.
    const int passengers = crowd().cars()[0]->currentVolume();

    ASSERT_TRUE(RunUntil([] { return crowd().cars().empty(); }));
    // The passengers are roaming and not waiting: they skip the queue, although the park was not
    // opened for them.
    EXPECT_EQ(Count<MTouristFreedomState>(), passengers);
    // The bus has been removed, so a visitor still pointing at it would later look for a car that
    // no longer exists.
    for (const MTouristModel* tourist : crowd().tourists()) EXPECT_EQ(tourist->car(), nullptr);
}

TEST_F(PopulationTest, VisitorsDoEverythingAndShowABubbleOnlyWithAnEmoji) {
    RebuildAt(EBussessPhase::Freedom, 0);

    std::set<std::string> clips;
    // The condition doubles as the check: it runs once per second of the park and compares each
    // visitor's bubble and animation with its activity. The run ends when seven different clips
    // have been seen, so an activity that is never chosen makes it time out.
    FastForwardUntil([&] {
        for (const MTouristModel* tourist : crowd().tourists()) {
            const auto* roaming = tourist->machine()->GetState<MTouristFreedomState>();
            EXPECT_EQ(tourist->gameobject()->Find("Emoji")->activeSelf(), roaming->activity() == EFreedomState::emoji);
            EXPECT_EQ(tourist->animator()->IsInState("walk"), roaming->activity() == EFreedomState::walk);
            clips.insert(tourist->animator()->currentState().name);
        }
        return clips.size() == 7;
    });
    EXPECT_THAT(logs().warnings(), IsEmpty());
}

TEST_F(PopulationTest, VisitorsStillFindAFavouriteThatThePlayerHoldsOverAPath) {
    Testing::SaveFullPark();
    Load();
    for (const auto& building : zoo().buildingModels()) {
        // Puts the movable buildings on one spot across a path, as if the player were holding them
        // there. Visitors who pick one as their favourite must still find a way to it.
        if (building->row().moveAble) building->UpDatePlaceInfo({0, 0, -12}, 1);
    }
    RunSeconds(0.3);
    RebuildAt(EBussessPhase::Freedom, 0);
    EXPECT_THAT(logs().Take(LogLevel::Error), IsEmpty());

    crowd().RemoveAllCarAndTouristWhenStartMahjong();
    EXPECT_TRUE(crowd().tourists().empty() && crowd().cars().empty());
    // Starting a level clears the crowd. Coming back has to build it again for the phase that the
    // park is in, here with visitors roaming.
    crowd().RestoreCarAndTouristWhenLeaveMahjong();
    EXPECT_GT(Count<MTouristFreedomState>(), 0);
}

TEST_F(PopulationTest, AGameThatResumesFindsTheCrowdOfTheMoment) {
    RebuildAt(EBussessPhase::Freedom, 0.5f);
    ASSERT_GT(Count<MTouristFreedomState>(), 0);

    // Past the rest of the roaming and all of the leaving, into the empty phase, which sends nobody away.
    Do("pause");
    Do("clock 130");
    Do("resume");
    // Checked before a frame has run, so the resume itself has to replace the crowd and cannot
    // leave it to a later update.
    EXPECT_THAT(crowd().dirveList(), IsEmpty());
    RunFrames();
    EXPECT_TRUE(PhaseIs(EBussessPhase::Empty)());
}

TEST_F(PopulationTest, FaultyRowsAndModelsAreLoggedAndSkipped) {
    const auto spoil = [](const std::function<void(TouristRowData&)>& change) {
        // The table hands out its rows as const. The cast changes them in place, so the spoiled
        // values are what later rebuilds read.
        for (const TouristRowData& row : V::Rows<TouristRowData>()) change(const_cast<TouristRowData&>(row));
    };
    spoil([](TouristRowData& row) {
        row.actionChance = {0, 0, 1, 0, 1};
        row.expressionChance = {0, 0, 0, 0, 1};
    });
    // Rebuilt after the rows are spoiled, so that the new visitors choose by the faulty chances.
    RebuildAt(EBussessPhase::Freedom, 0);
    Time::SetTimeScale(10);
    RunSeconds(3);
    EXPECT_THAT(logs().Take(LogLevel::Error),
                AllOf(Contains(HasSubstr("配表错误")), Contains(HasSubstr("expressions"))));

    // A visitor without its bubble roams all the same.
    MTouristModel& bare = *crowd().tourists().front();
    bare.gameobject()->Find("Emoji")->DestroyNow();
    // Enters the roaming state anew, now that the child is gone, so that the search for it fails
    // and is logged.
    bare.Freedom(bare.position());
    RunSeconds(3);
    EXPECT_THAT(logs().Take(LogLevel::Error), Contains(HasSubstr("no child \"Emoji\"")));
    EXPECT_TRUE(bare.machine()->isInState<MTouristFreedomState>());

    spoil([](TouristRowData& row) { row.modelPath += "_missing"; });
    RebuildAt(EBussessPhase::Heap, 1);
    RunFrames(kFramesPerStep);
    // Visitors whose model cannot be loaded must not stay in the list as empty entries.
    EXPECT_THAT(crowd().tourists(), IsEmpty());
    EXPECT_THAT(logs().Take(LogLevel::Error), Contains(HasSubstr("not loaded")));
}

TEST_F(PopulationTest, ChatSuitsThePhaseAndThePark) {
    constexpr int kAtTheGate = 10001, kAnyTime = 10003, kAboutPandas = 10004;
    std::set<int> said;
    // Keeps the keys in a set: the test asks which lines can come up, not how often or in what
    // order.
    crowd().chat().onChat.Subscribe(*this, [&](const ChatContentRowData& line) { said.insert(line.key); });
    const auto listenIn = [&](EBussessPhase phase) {
        said.clear();
        Time::SetTimeScale(30);
        for (int step = 0; step < 16; ++step) {
            // Sixteen steps of 40 frames at thirty times the speed are about 320 s of the park.
            // Going back to the start of the phase at each step keeps the cycle from moving on to
            // another one meanwhile.
            zoo().sceneData().DoBussessAtPoint(phase, 0);
            RunFrames(kFramesPerStep);
        }
        return said;
    };

    EXPECT_THAT(listenIn(EBussessPhase::Empty), IsEmpty());
    // Exact, so neither the line of the gate nor that of the pandas may appear before there are
    // pandas.
    EXPECT_THAT(listenIn(EBussessPhase::Freedom), testing::ElementsAre(kAnyTime));
    zoo().sceneData().CreatBuildingData(20001);
    EXPECT_THAT(listenIn(EBussessPhase::Freedom), testing::AllOf(Contains(kAboutPandas), Not(Contains(kAtTheGate))));
}

/// A place off the mesh, or one that its mask cuts off, would leave somebody stuck for good.
TEST_F(PopulationTest, EveryPlaceCanBeReachedByThoseWhoAreSentThere) {
    Testing::SaveFullPark();
    Load();
    RebuildAt(EBussessPhase::Heap, 1);
    const MNavData& places = crowd().navData();
    const auto bit = [](EArea area) { return AreaMask{1} << static_cast<int>(area); };
    // The gate areas are taken out of the walking mask, and the legs that pass through the gate
    // add the one they need. A way that slips through the wrong gate then fails.
    const AreaMask onFoot = crowd().tourists()[0]->agent().areaMask() & ~bit(EArea::Entrance) & ~bit(EArea::Leave);
    const AreaMask onWheels = crowd().cars()[0]->agent().areaMask();
    const auto leads = [](Vec3 from, Vec3 to, AreaMask areas) {
        const std::vector<Vec3> way = NavMesh::Current()->FindPath(from, to, areas);
        // A path may end at the nearest point that can be reached, so finding one is not enough:
        // both of its ends have to lie within 0.2 of the places asked for.
        return !way.empty() && glm::distance(way.front(), from) < 0.2f && glm::distance(way.back(), to) < 0.2f;
    };

    // The places are drawn at random, so four rounds over the cars try many of them.
    for (int round = 0; round < 4; ++round) {
        for (const MCarModel* car : crowd().cars()) {
            const Vec3 queue = crowd().RandomNavPosOnArea(EArea::Waiting).value();
            EXPECT_TRUE(leads(places.RandomCarBirthPoint(), car->position(), onWheels));
            EXPECT_TRUE(leads(car->position(), places.RandomCarDisappearPoint(), onWheels));
            EXPECT_TRUE(leads(places.RandomCarEntrancePos(), places.RandomBusParkPos(), onWheels));
            EXPECT_TRUE(leads(car->GetDropPosition(), queue, onFoot));
            EXPECT_TRUE(leads(places.RandomTouristEntrancePos(), queue, onFoot));
            EXPECT_TRUE(leads(places.RandomBusTouristBirthPos(), crowd().RandomNavPosOnOpenArea(),
                              onFoot | bit(EArea::Entrance)));
            EXPECT_TRUE(leads(places.RandomTouristFreedomPos(), places.RandomwithoutCarTouristLeavePos(0),
                              onFoot | bit(EArea::Leave)));
            // The counter-check: without the entrance in the mask there must be no way in. It also
            // shows that the mask has an effect on the checks above.
            EXPECT_FALSE(leads(queue, crowd().RandomNavPosOnOpenArea(), onFoot)) << "a way round the gate";
        }
    }
}

}  // namespace
}  // namespace Menagerie
