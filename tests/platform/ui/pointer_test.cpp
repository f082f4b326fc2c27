/*
 * Checks how presses, moves and releases find their node and what the controls make of them.
 * EventSystem casts a ray through the canvases from top to bottom, and the topmost hit, or a
 * parent of it that handles the event, gets the press. Tests either act through the pointer with
 * Press, Move, Release and Tap, or send an event straight to a node to pass by the ray. Clicks on
 * the buttons under test all add to one counter in the fixture, so a click that reaches the wrong
 * button shows as well.
 */
#include <gmock/gmock.h>

#include "platform/core/time.h"
#include "platform/host/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_test.h"

namespace Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;

/// A handler that is not a control, and so has no rule of its own.
struct Heard : Component, PointerHandler {
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    void OnPointerUp(const PointerEvent&) override { ++ups; }

    int clicks = 0;
    int ups = 0;
};

class PointerTest : public UiTest {
protected:
    Ref<Button> CountClicks(std::string_view name) {
        // The fixture is the owner of the subscription. Calls for several buttons add to the same
        // count.
        Find<Button>(name)->onClick.Subscribe(*this, [this] { ++clicks; });
        return Find<Button>(name);
    }

    static std::vector<std::string> NamesAt(Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<Graphic>& hit : EventSystem::RaycastAll(point)) names.push_back(hit->node().name());
        return names;
    }

    int clicks = 0;
};

TEST_F(PointerTest, RaysHitTopFirstAcrossCanvasesAndPassWhatLetsThem) {
    // This canvas lies above the whole default one. The order 5 of "lifted" ranks it only within
    // its own root canvas, so "upper" still comes first.
    const Ref<Canvas> upper = MakeCanvas(1);
    // Fully transparent, and still hit: the alpha of a colour does not matter to rays.
    Build("{'name':'upper', 'Image':{'color':'#00000000'}}", upper->node());
    Build(R"({'name':'back', 'Image':{}, 'children':[
        {'name':'lifted', 'Canvas':{'sortingOrder':5}, 'Image':{}},
        {'name':'front', 'Image':{}},
        {'name':'text', 'Label':{'text':'a'}},
        {'name':'flagged', 'Image':{'raycast':false}},
        {'name':'collapsed', 'scale':0, 'Image':{}},
        {'name':'hidden', 'Canvas':{'enabled':false}, 'Image':{}},
        {'CanvasGroup':{'blocksRaycasts':false}, 'children':[{'name':'grouped', 'Image':{}}]},
        {'Rect':{'pos':[200,0]}, 'Clip':{}, 'children':[{'name':'clipped', 'Rect':{'size':900}, 'Image':{}}]}]})");

    // The rest are missing for a reason each: a label takes no rays, one image is flagged, one is
    // scaled to nothing, one has its canvas off, one is in a group that lets rays through, and the
    // last is clipped away here.
    EXPECT_THAT(NamesAt(kMiddle), ElementsAre("upper", "lifted", "front", "back"));
    // The clip spans 150 to 250 from the middle, so its image is hit there but not at the middle,
    // though it is 900 wide. The other images end at 50.
    EXPECT_THAT(NamesAt(kMiddle + Vec2(200, 0)), ElementsAre("clipped"));
    EXPECT_FALSE(EventSystem::Raycast({10, 10}));

    upper->node().Get<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(NamesAt(kMiddle).front(), "lifted");
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    // The button has no image of its own; the hit on its child has to travel up to it.
    Build("{'name':'button', 'Button':{}, 'children':[{'Image':{}}]}");
    const Ref<Button> button = CountClicks("button");
    Press(kMiddle);
    EXPECT_EQ(button->state(), SelectionState::Pressed);
    // Moved by 30, but still within the 50 units to the button's edge, so this is a click.
    Release(kMiddle + Vec2(30, 0));
    EXPECT_EQ(clicks, 1);

    Press(kMiddle);
    // From here on nothing may click: released outside, pressed outside, cancelled while held, or
    // only the wheel turned.
    Release({10, 10});
    EXPECT_EQ(button->state(), SelectionState::Normal);
    Press({10, 10});
    Release(kMiddle);
    Press(kMiddle);
    Input::CancelTouches();
    Input::QueueWheel(1);
    RunFrames(30);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AGroupThatIsNotInteractableDisablesItsButtonsYetBlocksRays) {
    Build("{'name':'below', 'Button':{}, 'Image':{}}");
    const auto group = Build("{'CanvasGroup':{}, 'children':[{'name':'above', 'Button':{}, 'Image':{}}]}");
    CountClicks("below");
    const Ref<Button> above = CountClicks("above");

    group->Get<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(above->state(), SelectionState::Disabled);
    Tap(kMiddle);
    // Sending succeeds because a handler is there, and the button itself then ignores the click.
    // This is the rule that Heard lacks.
    EXPECT_TRUE(EventSystem::Send(above->node(), &PointerHandler::OnPointerClick));
    EXPECT_EQ(clicks, 0);

    group->Get<CanvasGroup>()->SetInteractable(true);
    EventSystem::Send(above->node(), &PointerHandler::OnPointerClick);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ACanvasThatTakesNoTapsStopsRaysAndAnswersNoEventNotEvenOneSentToIt) {
    Build("{'name':'below', 'Button':{}, 'Image':{}}");
    CountClicks("below");
    const Ref<Canvas> upper = MakeCanvas(1);
    const Ref<Heard> heard = Build("{'Image':{}}", upper->node())->Add<Heard>();
    // Unlike a group that is not interactable, this also refuses events sent straight to a node,
    // even for a handler without any rule of its own.
    upper->node().Get<GraphicRaycaster>()->SetTakesTaps(false);

    Tap(kMiddle);
    EXPECT_FALSE(EventSystem::Send(heard->node(), &PointerHandler::OnPointerClick));
    EXPECT_EQ(heard->clicks + clicks, 0);
    EXPECT_FALSE(EventSystem::Send(heard->node(), &PointerHandler::OnPointerUp));
    // A press that began before the canvas stopped taking taps must still be ended, or its handler
    // would stay pressed.
    EventSystem::Release(heard->node());
    EXPECT_EQ(heard->ups, 1) << "what ends a press still arrives";

    upper->node().Get<GraphicRaycaster>()->SetTakesTaps(true);
    Tap(kMiddle);
    EXPECT_TRUE(EventSystem::Send(heard->node(), &PointerHandler::OnPointerClick));
    // One click from the tap and one from the event that was sent.
    EXPECT_EQ(heard->clicks, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AClickMayDestroyItsOwnCanvasAndAPressMayOutliveItsButton) {
    Build("{'name':'first', 'Button':{}, 'Image':{}}");
    // Subscribed after the counter, so the click is counted before the canvas goes, in the middle
    // of the button's own event.
    CountClicks("first")->onClick.Subscribe(*this, [this] { canvas->node().DestroyNow(); });
    const Ref<Node> second = Build("{'Button':{}, 'Image':{}}");

    Press(kMiddle);
    // The press belongs to "second", which lies on top. Once that is gone the release lands on
    // "first", which was never pressed and so must not click.
    second->DestroyNow();
    Release(kMiddle);
    EXPECT_EQ(clicks, 0);

    Tap(kMiddle);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(canvas);
}

TEST_F(PointerTest, AGroupKeepsExactlyOneToggleOn) {
    Build(R"({'ToggleGroup':{}, 'children':[
        {'name':'a', 'Rect':{'pos':[-200,0]}, 'Image':{}, 'Toggle':{'isOn':true}},
        {'name':'b', 'Image':{}, 'Toggle':{'on':'mark'}, 'children':[{'name':'mark'}]}]})");
    std::vector<std::string> heard;
    for (const std::string name : {"a", "b"}) {
        // The name is captured by value, as the loop variable is gone by the time the toggle
        // changes.
        Find<Toggle>(name)->onValueChanged.Subscribe(
            *this, [&heard, name](bool isOn) { heard.push_back(name + (isOn ? " on" : " off")); });
    }
    const Ref<Node> mark = canvas->node().FindDeep("mark");
    EXPECT_FALSE(mark->activeSelf());

    Tap(kMiddle);
    Tap(kMiddle);
    // The second tap changes nothing, since the toggle that is on cannot be switched off within
    // its group. The old one reports before the new one, so at no time do listeners hear of two
    // that are on.
    EXPECT_THAT(heard, ElementsAre("a off", "b on"));
    EXPECT_TRUE(mark->activeSelf());

    // A toggle that is not shown stays a member of its group and is switched off like the others.
    Find<Toggle>("b")->node().SetActive(false);
    Find<Toggle>("a")->SetIsOn(true);
    EXPECT_FALSE(Find<Toggle>("b")->isOn());
}

TEST_F(PointerTest, ASliderFollowsThePointer) {
    Build(R"({'name':'slider', 'Rect':{'size':[400,40]}, 'Image':{}, 'Slider':{'fill':'fill', 'handle':'knob'},
        'children':[{'name':'fill', 'Rect':{'anchor':'fill'}}, {'name':'knob', 'Rect':{'size':20}}]})");
    Press(kMiddle + Vec2(-100, 0));
    // The slider spans 760 to 1160, so a press at 860 gives a value of a quarter and a fill of 100
    // units.
    EXPECT_EQ(Sides(ScreenRect("fill")), Sides({760, 520, 100, 40}));
    EXPECT_EQ(ScreenRect("knob").center().x, 860);
    // Far outside the slider, but the press still holds it, and the value is clamped to 1.
    Move({1900, 0});
    EXPECT_EQ(Find<Slider>("slider")->value(), 1);
}

class ScrollTest : public PointerTest {
protected:
    ScrollTest() {
        // The strip is 3000 wide in a view of 400, so its offset runs from 0 to -2600. It is a
        // button as well, which makes a press on it either a click or a drag.
        Build(
            R"({'name':'list', 'Rect':{'size':[400,200]}, 'Clip':{}, 'ScrollRect':{'content':'strip', 'horizontal':true},
            'children':[{'name':'strip', 'Rect':{'anchor':'left', 'size':[3000,200]}, 'Image':{}, 'Button':{}}]})");
        list = Find<ScrollRect>("list");
    }

    // Rounded, since a glide or a spring may stop a fraction short of a whole unit.
    Vec2 offset() const { return glm::round(list->content()->anchoredPosition()); }

    Ref<ScrollRect> list;
};

TEST_F(ScrollTest, ADragTakesThePressFromAButtonAndGlidesOnEvenWhileTimeStandsStill) {
    CountClicks("strip");
    int changes = 0;
    list->onValueChanged.Subscribe(*this, [&](Vec2) { ++changes; });
    Time::SetTimeScale(0);

    Press(kMiddle);
    for (int step = 1; step <= 5; ++step) Move(kMiddle + Vec2(-20, 5) * static_cast<float>(step));
    // The full 100 units arrive, with nothing lost to the distance that tells a drag from a click.
    // The vertical part is dropped, as the list only scrolls across.
    EXPECT_EQ(offset(), Vec2(-100, 0));
    Release(kMiddle + Vec2(-120, 0));
    RunSeconds(4);
    EXPECT_EQ(clicks, 0);
    // The finger let go at -120, so the remainder comes from the glide, which has to run on real
    // time while the time scale is 0.
    EXPECT_LT(offset().x, -300);

    changes = 0;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    // A tap after the glide has ended neither moves the list nor reports a change.
    EXPECT_EQ(changes, 0);
}

TEST_F(ScrollTest, ContentGivesPastItsEndAndSpringsBack) {
    Press(kMiddle);
    Move(kMiddle + Vec2(300, 0));
    // Past the end the content follows only part of the 300 units that the pointer moves.
    EXPECT_THAT(offset().x, testing::AllOf(testing::Gt(50), testing::Lt(200)));
    Release(kMiddle + Vec2(300, 0));
    RunSeconds(1.5);
    EXPECT_EQ(offset(), Vec2(0));

    list->SetNormalizedPosition(kHorizontal, 1);
    EXPECT_EQ(offset().x, -2600);
    // The content is now narrower than the view and has nowhere to scroll, so it must return to 0
    // from -2600 without being touched.
    list->content()->SetSize({100, 200});
    RunSeconds(1.5);
    EXPECT_EQ(offset(), Vec2(0));
}

}  // namespace
}  // namespace Testing
