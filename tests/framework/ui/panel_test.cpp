/*
 * Drives panels through the UI module with real templates, animations and taps. A request waits in
 * a queue while its panel loads, then the panel moves from opening to opened and later from
 * closing to closed. The fixture writes each state change and each noted callback into one trace,
 * so tests can compare their order. Assets are added before the launch and panels are registered
 * after it. Settle lets everything finish and hands over the trace, leaving it empty.
 */
#include "framework/assets/loading/v_first_loading_panel.h"
#include "framework/assets/v_bundle.h"
#include "framework/assets/v_load_module.h"
#include "framework/ui/v_event_trigger_listener.h"
#include "framework/ui/v_pool_ui_component.h"
#include "framework/ui/v_ui_fit_tool.h"
#include "framework/ui/v_ui_module.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/time.h"
#include "platform/host/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "tests/framework/support/framework_test.h"

namespace Trelix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

constexpr char kAnimated[] = R"({"states": {"closed": {}, "opening": {"length": 0.5}, "opened": {},
                                            "closing": {"length": 0.5}}})";

struct DialogView : VView {
    Ref<Button> ok_button;

    void Fields(FieldVisitor& field) override { field("ok_button", ok_button); }
};
// The name has to match the component key in the dialog templates below.
const ComponentType<DialogView> kDialogViewType("TestDialogView");

/// Has one button in the middle of the screen, and takes half a second to open and to close.
struct Dialog : VPanel {
    struct Args {
        std::string bundle;
    };

    explicit Dialog(std::string path, int fixDepth = kNoFixDepth) : VPanel(std::move(path), fixDepth) {}

    void DoStart() override {
        VPanel::DoStart();
        // Read only when the panel starts, so a test can put another controller in place before
        // the panel's first load.
        animator()->SetController(AnimatorController::FromDescription(Json::Parse(controller)));
        GetView<DialogView>()->ok_button->onClick.Subscribe(*this, [this] { ++taps; });
    }
    // Arguments name a further bundle to load before opening. Without them the panel waits for its
    // own prefab only.
    VBundleList PreLoadAsset(const VArgs& args) override {
        const Args* given = args.Find<Args>();
        return given ? VBundleList{V::LoadModule().GetBundle(given->bundle)} : VBundleList{};
    }
    void Open(bool direct, const VArgs& args) override {
        VPanel::Open(direct, args);
        // Notes whose arguments arrived, which tells repeated requests apart.
        openedWith = args.Find<Args>() ? args.Get<Args>().bundle : "";
    }

    std::string controller = kAnimated;
    std::string openedWith;
    int taps = 0;
};

// The module finds panels by type, so each panel that a test needs side by side with others has a
// class of its own.
struct A : Dialog {
    using Dialog::Dialog;
};
struct B : Dialog {
    using Dialog::Dialog;
};
struct Fixed : Dialog {
    using Dialog::Dialog;
};
struct AlsoFixed : Dialog {
    using Dialog::Dialog;
};
struct OnItsWay : Dialog {
    using Dialog::Dialog;
};
struct AlsoOnItsWay : Dialog {
    using Dialog::Dialog;
};
// Is never handed to AddLogic, so requests for it have to be turned down.
struct Unregistered : VPanel {};

class PanelTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        SpriteAtlas atlas;
        // One pixel of four bytes is enough, since no test looks at the picture.
        atlas.AddPage(std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>(4)));
        atlas.AddSprite("star", 0, {.rect = {0, 0, 1, 1}});
        _atlasPath = AddAsset("spriteatlas/icons.spriteatlas", atlas.ToData());
        // Placed off the origin and inactive, so that a test can see a pooled card being moved and
        // switched on.
        _cardPath = AddTemplate("card", R"({"Rect": {}, "Image": {}, "position": [5, 5, 5], "active": false,
            "VSpriteAtlasCollector": {"spriteAtlas": ["icons"], "images": ["."], "imageSpriteNames": ["star"]}})");
        const auto dialog = [this](const std::string& name) {
            return AddTemplate(name, R"({"Rect": {}, "TestDialogView": {},
                "VSpriteAtlasCollector": {"spriteAtlas": ["icons"]},
                "children": [{"name": "ok", "Rect": {"size": [400, 400]}, "Image": {}, "Button": {}}]})");
        };
        // The templates are added here because the package has to be complete before Launch.
        const std::string paths[] = {dialog("a"),          dialog("b"),          dialog("fixed"),
                                     dialog("also_fixed"), dialog("on_its_way"), dialog("also_on_its_way")};
        Launch();

        // The launch leaves its loading panel open. It is closed directly, so that the stack and
        // the trace begin without it.
        ui().ClosePanel<VFirstLoadingPanel>(true);
        RunFrames();
        ui().AddLogic(_a = Make<A>(paths[0]));
        ui().AddLogic(_b = Make<B>(paths[1]));
        ui().AddLogic(_fixed = Make<Fixed>(paths[2], 0));
        ui().AddLogic(Make<AlsoFixed>(paths[3], 0));
        ui().AddLogic(Make<OnItsWay>(paths[4]));
        ui().AddLogic(Make<AlsoOnItsWay>(paths[5]));
        ui().onPanelStateChange.Subscribe(*this, [this](VPanel& panel, EPanelState state) {
            // Indexed by the state's value, so the order must be that of EPanelState.
            constexpr std::array kNames{" closed", " opening", " opened", " closing"};
            _trace.push_back(panel.prefabName() + kNames[static_cast<int>(state)]);
        });
    }

    static VUIModule& ui() { return V::UIModule(); }
    static int UsesOf(const std::string& path) { return V::LoadModule().GetBundle(path)->realUseCount(); }

    template <class T = A>
    Callback<T&> Note(std::string text) {
        return {*this, [this, text](T&) { _trace.push_back(text); }};
    }
    /// What happens until every animation is over.
    Trace Settle() {
        // Two seconds hold several animations of half a second, so one closing and one reopening
        // also fit.
        RunSeconds(2);
        return std::exchange(_trace, {});
    }
    void TapMiddle() {
        Input::QueuePress(0, Screen::size() / 2.0f);
        Input::QueueRelease(0, Screen::size() / 2.0f);
        RunFrames(2);
    }

    std::string _atlasPath;
    std::string _cardPath;
    std::shared_ptr<A> _a;
    std::shared_ptr<B> _b;
    std::shared_ptr<Fixed> _fixed;
    Trace _trace;
};

/// Panels animate in real time, so that they also open while the game stands still.
class PanelOrderTest : public PanelTest, public testing::WithParamInterface<float> {};

TEST_P(PanelOrderTest, PanelsOpenInRequestOrderAndTakeNoTapsUntilTheirOpeningEnds) {
    Time::SetTimeScale(GetParam());
    // These two are loaded beforehand and could open at once, so it is the order of requests alone
    // that makes them wait for the first.
    _b->Load();
    _fixed->Load();
    Settle();

    ui().OpenPanel<A>({_cardPath});
    ui().OpenPanel<B>();
    ui().OpenPanel<Fixed>();
    RunFrames(4);
    EXPECT_THAT(_trace, IsEmpty()) << "the first is still loading";
    EXPECT_FALSE(_a->isOpening());
    ASSERT_TRUE(RunUntil([&] { return _fixed->isOpening(); }));
    EXPECT_THAT(_trace, ElementsAre("a opening", "b opening", "fixed opening"));

    // After 0.3 seconds the opening of half a second is still running and the tap is lost. Another
    // 0.3 seconds later it is over, and the same tap counts.
    RunSeconds(0.3);
    TapMiddle();
    EXPECT_TRUE(ui().IsTouchOrMouseOnUI(Screen::size() / 2.0f));
    // The corner lies outside the button of 400 by 400 in the middle.
    EXPECT_FALSE(ui().IsTouchOrMouseOnUI({1, 1}));
    RunSeconds(0.3);
    EXPECT_EQ(_fixed->taps, 0);
    TapMiddle();
    EXPECT_EQ(_fixed->taps, 1);
    EXPECT_EQ(_a->taps + _b->taps, 0);
}

// At scale 0 game time stands still, and the test passes only if animations do not depend on it.
INSTANTIATE_TEST_SUITE_P(AtEitherTimeScale, PanelOrderTest, testing::Values(1.0f, 0.0f));

TEST_F(PanelTest, APanelTakesNoTapWhileClosingOrWhileAPanelWithoutAFixedDepthIsOnItsWay) {
    // Tapped in the middle, where each dialog's button lies over that of the panels beneath it.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Dialog* tapped;
        bool acts;
        bool isAnyOnItsWay = false;  ///< Still, when the tap comes.
        int beneath = 0;             ///< Taps that the panel beneath takes, which a closing one lets through.
    };
    const Case cases[] = {
        {"open, with nothing on its way", [] {}, _a.get(), true},
        // As a panel does that ends an effect of its own while it closes.
        {"closing, its group switched on again",
         [this] {
             ui().ClosePanel<A>();
             // Switching the group on again must not bring the button back to life. The tap goes
             // through to the panel beneath instead.
             _a->canvasGroup()->SetInteractable(true);
         },
         _a.get(), false, false, 1},
        {"under a panel without a fixed depth that is on its way", [] { ui().OpenPanel<OnItsWay>(); }, _a.get(), false,
         true},
        {"once the panel on its way has been called off",
         [] {
             ui().OpenPanel<OnItsWay>();
             ui().ClosePanel<OnItsWay>();
         },
         _a.get(), true},
        {"of a fixed depth, while a panel without is on its way",
         [] {
             ui().OpenPanel<Fixed>(true);
             // A different type from the earlier cases, whose panel may have been loaded by now.
             // This one must still be loading when the tap comes.
             ui().OpenPanel<AlsoOnItsWay>();
         },
         _fixed.get(), true, true},
    };
    // Its button is fetched before the last case opens it, so its object has to exist already.
    _fixed->Load();
    for (const Case& tap : cases) {
        SCOPED_TRACE(tap.what);
        // Each case starts from the same stack: everything closed directly, then A opened over B.
        // Counters are reset once that has settled.
        ui().ClosePanels({}, true);
        ui().OpenPanel<B>(true);
        ui().OpenPanel<A>(true);
        Settle();
        _a->taps = _b->taps = _fixed->taps = 0;
        int clicks = 0;  // Of a handler that is not a control.
        const Ref<Button> button = tap.tapped->GetView<DialogView>()->ok_button;
        // Listens on the button's node without being a control itself, so it must be blocked and
        // released together with the button.
        VEventTriggerListener::Get(button->node())->onClick = {*this, [&clicks](Node&) { ++clicks; }};

        tap.arrange();
        RunFrames();
        TapMiddle();
        // Makes sure that the case really is what it says. A panel that loaded too quickly would
        // otherwise make the result meaningless.
        ASSERT_EQ(ui().IsAnyDynamicPanelWaiting(), tap.isAnyOnItsWay);
        EXPECT_EQ(tap.tapped->taps, tap.acts ? 1 : 0);
        EXPECT_EQ(clicks, tap.acts ? 1 : 0);
        EXPECT_EQ(_a->taps + _b->taps + _fixed->taps, (tap.acts ? 1 : 0) + tap.beneath);

        // The same for an event sent to the control directly, as a guide passes a tap on.
        EventSystem::Send(button->node(), &PointerHandler::OnPointerClick);
        // One more on top of the tap before, so 2 where the panel acts and still 0 where it does
        // not.
        EXPECT_EQ(tap.tapped->taps, tap.acts ? 2 : 0);
        EXPECT_EQ(clicks, tap.acts ? 2 : 0);
    }
}

TEST_F(PanelTest, FixedDepthsStackAboveTheRestAndKeepOpenOrderAmongEquals) {
    ui().OpenPanel<AlsoFixed>();
    ui().OpenPanel<Fixed>();
    ui().OpenPanel<A>();
    ui().OpenPanel<B>();
    Settle();
    VPanel* alsoFixed = V::Panel<AlsoFixed>();
    // The fixed ones were opened first and still lie on top. Both have depth 0, so the one opened
    // earlier is the lower of the two.
    EXPECT_THAT(ui().panelStack(), ElementsAre(_a.get(), _b.get(), alsoFixed, _fixed.get()));
    EXPECT_EQ(_a->camera()->depth(), 24);
    EXPECT_EQ(_a->camera()->node().position(), Vec3(0, -100, -400));

    ui().FocusPanel<A>();
    // Moving up one place past B raises the camera's depth from 24 to 28, so neighbours are 4
    // apart.
    EXPECT_EQ(_a->camera()->depth(), 28);
    // Counting fixed panels, A is beneath two of them. It is on top only once both are named as
    // exceptions.
    EXPECT_FALSE(ui().IsPanelOnTop<A>(true));
    EXPECT_TRUE(ui().IsPanelOnTop<A>(true, {alsoFixed, _fixed.get()}));
    EXPECT_EQ(ui().GetTopPanel({_a.get()}, false), _b.get());

    ui().OpenPanel<VFirstLoadingPanel>();
    Settle();
    // B is spared by name. The first loading panel stays open without being named.
    ui().ClosePanels({VType::Of<B>()}, true);
    EXPECT_THAT(ui().panelStack(), ElementsAre(_b.get(), V::Panel<VFirstLoadingPanel>()));
}

TEST_F(PanelTest, RepeatedRequestsShareOneOpeningAndAllGetTheirCallback) {
    // True is returned for the request that starts the opening. The later one gives false but its
    // callback is kept, while its arguments are ignored.
    EXPECT_TRUE(ui().OpenPanel<A>(true, Note("first"), {_cardPath}));
    EXPECT_FALSE(ui().OpenPanel<A>(false, Note("second"), {_atlasPath}));
    EXPECT_THAT(Settle(), ElementsAre("a opening", "a opened", "first", "second"));
    EXPECT_EQ(_a->openedWith, _cardPath);

    // The panel is open already, so no state changes, yet the callback still comes later and not
    // within the call.
    EXPECT_FALSE(ui().OpenPanel<A>(false, Note("third")));
    EXPECT_THAT(_trace, IsEmpty());
    EXPECT_THAT(Settle(), ElementsAre("third"));

    EXPECT_FALSE(ui().OpenPanel<Unregistered>());
    EXPECT_THAT(logs().warnings(), ElementsAre("Unregistered,未注册，无法打开!"));
}

TEST_F(PanelTest, ClosingAWaitingPanelDropsItsCallbacksAndUnblocksTheQueue) {
    ui().OpenPanel<A>(false, Note("opened"));
    ui().OpenPanel<B>();
    // The panel had not begun to open, so there is nothing to close: neither "opened" nor "closed"
    // is called, and B moves up.
    ui().ClosePanel<A>(false, Note("closed"));
    EXPECT_THAT(Settle(), ElementsAre("b opening", "b opened"));
}

TEST_F(PanelTest, ARequestCompletesTheOppositeOneThatItInterrupts) {
    ui().OpenPanel<A>(false, Note("on open"));
    ASSERT_TRUE(RunUntil([&] { return _a->isOpening(); }));
    // Whatever that close leads to can tell that the panel is coming back.
    ui().ClosePanel<A>(false, {*this, [this](A& a) {
                                   _trace.push_back(ui().IsPanelWillOpened(&a) ? "on close, asked for" : "on close");
                               }});
    RunFrames(5);
    // Interrupts the closing, just as the close before interrupted the opening. Each time the
    // running change is completed first, with its state and callback, before the opposite one
    // begins.
    ui().OpenPanel<A>();

    EXPECT_THAT(Settle(), ElementsAre("a opening", "a opened", "on open", "a closing", "a closed",
                                      "on close, asked for", "a opening", "a opened"));
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(PanelTest, CallbacksMayCloseAndReopenPanels) {
    const auto closeBoth = [this](A&) {
        ui().ClosePanel<B>(true);
        // The reopening is asked for from the callback of a close that itself runs inside an
        // opening's callback. A ends up open, and B, which was still waiting, does not.
        ui().ClosePanel<A>(true, {*this, [](A&) { ui().OpenPanel<A>(true); }});
    };
    _b->Load();
    ui().OpenPanel<A>(true, {*this, closeBoth});
    ui().OpenPanel<B>(true, Note<B>("b's own"));
    Settle();
    EXPECT_THAT(ui().panelStack(), ElementsAre(_a.get()));

    // This callback runs inside the close request, and is the later of the two.
    ui().OpenPanel<B>(false, {*this, [](B&) { ui().OpenPanel<B>(); }});
    ASSERT_TRUE(RunUntil([&] { return _b->isOpening(); }));
    ui().ClosePanel<B>();
    Settle();
    EXPECT_TRUE(_b->isOpened());
    EXPECT_NE(_b->spriteAtlas(), nullptr);
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(PanelTest, AControllerWithoutTheTransitionsBlocksNothing) {
    // Neither "opening" nor "closing" exists here, and the 100 seconds of "idle" must not be
    // waited for. One frame is enough in both directions.
    _a->controller = R"({"states": {"idle": {"length": 100}}})";
    ui().OpenPanel<A>();
    ASSERT_TRUE(RunUntil([&] { return _a->isOpening(); }));
    RunFrames();
    TapMiddle();
    EXPECT_EQ(_a->taps, 1);

    ui().ClosePanel<A>();
    RunFrames();
    EXPECT_TRUE(_a->isClosed() && !_a->isClosing());
}

TEST_F(PanelTest, APanelThatFailsToStartDoesNotHoldUpTheNext) {
    // Parsing this throws in DoStart. The exception is logged once and the queue goes on to B.
    _a->controller = "not a controller";
    ui().OpenPanel<A>();
    ui().OpenPanel<B>();
    Settle();

    EXPECT_TRUE(_b->isOpened());
    EXPECT_EQ(logs().Take(LogLevel::Exception).size(), 1u);
}

TEST_F(PanelTest, OnlyTheModuleMayOpenOrCloseAPanel) {
    // Called past the module, both requests are refused with an error, and the panels stay as they
    // were.
    _a->Open(true, {});
    ui().OpenPanel<B>();
    Settle();
    _b->Close(true, false);

    EXPECT_TRUE(_a->isClosed() && _b->isOpened());
    EXPECT_EQ(logs().Count("调用不规范"), 2);
}

TEST_F(PanelTest, AssetsAreHeldOnlyWhileOpenAndTheObjectIsKept) {
    _a->PreLoad(Note<VPanel>("ready"), VArgs::Of(A::Args{_cardPath}));
    EXPECT_THAT(Settle(), ElementsAre("ready"));
    EXPECT_TRUE(V::LoadModule().IsAssetLoaded(_cardPath));
    // Loaded but not in use: preloading fills the cache and leaves no use behind.
    EXPECT_EQ(UsesOf(_atlasPath) + UsesOf(_cardPath), 0);
    const Ref<Node> object = _a->gameobject();

    // The first round closes and keeps the card's asset loaded, the second also releases it. Uses
    // drop to zero both times, and the panel's object stays the same throughout.
    for (const bool release : {false, true}) {
        ui().OpenPanel<A>({_cardPath});
        Settle();
        EXPECT_EQ(_a->gameobject(), object);
        EXPECT_EQ(_a->rectTransform()->size(), Screen::size());
        EXPECT_NE(_a->GetSprite("star"), nullptr);
        EXPECT_EQ(UsesOf(_cardPath), 1);

        ui().ClosePanel<A>(false, {}, release);
        Settle();
        EXPECT_EQ(_a->GetSprite("star"), nullptr);
        EXPECT_EQ(V::LoadModule().IsAssetLoaded(_cardPath), !release);
        EXPECT_EQ(UsesOf(_atlasPath) + UsesOf(_cardPath) + UsesOf(_a->panelPrefabPath()), 0);
    }
}

TEST_F(PanelTest, APanelRemovedWhileLoadingHandsEverythingBack) {
    ui().OpenPanel<A>();
    ui().OpenPanel<B>();
    // Taken out in the middle of loading, so the use of its prefab has to be given back and the
    // queue has to move on to B.
    ui().RemoveOneLogic(_a.get(), true);

    EXPECT_THAT(Settle(), ElementsAre("b opening", "b opened"));
    EXPECT_EQ(UsesOf(_a->panelPrefabPath()), 0);
}

TEST_F(PanelTest, APooledComponentIsPlacedDressedAndReused) {
    // Nothing has loaded the card so far, so the component is left without an object.
    EXPECT_FALSE(Make<VPoolUIComponent>(_cardPath, nullptr)->gameobject()) << "its template is not loaded";
    ui().OpenPanel<A>({_cardPath});
    Settle();

    const auto card = Make<VPoolUIComponent>(_cardPath, _a->gameobject());
    const Ref<Node> object = card->gameobject();
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(object->layer(), _a->gameobject()->layer());
    EXPECT_EQ(object->localPosition(), kZero);
    EXPECT_EQ(object->Get<Image>()->sprite(), _a->GetSprite("star"));
    // The panel and the card both show this atlas, yet it counts as one use.
    EXPECT_EQ(UsesOf(_atlasPath), 1);

    card->Destroy();
    // Destroying the component returned its object to the pool, and the next one for the same path
    // gets that very node.
    EXPECT_EQ(Make<VPoolUIComponent>(_cardPath, _a->gameobject())->gameobject(), object);

    const Ref<VEventTriggerListener> listener = VEventTriggerListener::Get(object);
    listener->onDown = {*this, [this](Node&) { _trace.push_back("down"); }};
    listener->onClick = {*this, [this](Node&) { _trace.push_back("click"); }};
    TapMiddle();
    EXPECT_THAT(_trace, ElementsAre("down", "click"));
}

TEST_F(PanelTest, TheFitToolTriesFourTimesTenFramesApart) {
    Node::Create()->Add<VUIFitTool>();  // Without a canvas, every try is an error.
    std::vector<int> tries;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // Errors are taken after each frame, so each is put down to the frame in which it came.
        // Nothing after frame 30 means that the tool has given up.
        if (!logs().Take(LogLevel::Error).empty()) tries.push_back(frame);
    }
    EXPECT_THAT(tries, testing::ElementsAre(0, 10, 20, 30));
}

TEST(FitToolTest, MovesEachSideInwardsByItsBorder) {
    using enum VUIFitTool::Side;
    const auto offset = [](VUIFitTool::Side side) {
        // The area starts at 10, 20 and is 960 by 400 on a screen of 1000 by 500. That leaves 10
        // on the left, 1000 - 970 = 30 on the right, 20 at the bottom and 500 - 420 = 80 at the
        // top. Right and top move inwards and so are negative.
        return VUIFitTool::OffsetFor(side, {10, 20, 960, 400}, {1000, 500});
    };

    EXPECT_EQ(offset(Top), Vec2(0, -80));
    EXPECT_EQ(offset(Right), Vec2(-30, 0));
    EXPECT_EQ(offset(Bottom), Vec2(0, 20));
    EXPECT_EQ(offset(Left), Vec2(10, 0));
}

}  // namespace
}  // namespace Trelix
