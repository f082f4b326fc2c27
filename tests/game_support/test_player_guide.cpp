/*
 * Lets the player follow the guide one step at a time. ObeyGuide waits until the guide accepts
 * input, picks a gesture from the step's target and completion condition, and then waits for
 * another step to become current. Both waits are bounded and throw, naming the open panels or the
 * step.
 */
#include "framework/ui/v_ui_module.h"
#include "game/progression/guide/m_guide_panel.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "platform/host/screen.h"
#include "platform/ui/coordinates.h"
#include "platform/ui/rect_transform.h"
#include "tests/game_support/test_player.h"

namespace Testing {

using namespace Menagerie;

namespace {

constexpr int kLongPressFrames = 45;

MGuidePanel& Guide() {
    return *V::Panel<MGuidePanel>();
}

/// Where the step asks for a finger, in the window.
Vec2 PointOf(const MGuideData& step) {
    // The guide's own click target comes first, then the building that the step names, and failing
    // both the middle of the screen.
    if (const Ref<Node>& target = Guide().TargetOfClickListener()) {
        return Screen::ToWindow(WorldToScreen(target->Get<RectTransform>()->worldCenter(), *CanvasCameraOf(*target)));
    }
    if (step.targetType() == EGuideTargetType::SceneBuilder) {
        return Screen::ToWindow(MBussinessScene::Current()->GetBuildingModel(step.TargetKey(0))->screenPoint());
    }
    return Screen::ToWindow(Screen::size() / 2.0f);
}

}  // namespace

int TestPlayer::WaitForGuideStep() {
    if (!_session.RunUntil([] { return Guide().acceptsInput(); }, 900)) {
        throw std::runtime_error("the guide shows no step; open: " + _session.Run("panels").Dump());
    }
    return Guide().currentGuideData()->key();
}

void TestPlayer::ObeyGuide() {
    WaitForGuideStep();
    // Kept beyond the gesture, so that the end of the step shows as a different one being current.
    const GuideStep step = Guide().currentGuideData();
    const EGuideTargetType type = step->targetType();
    const bool isOnTiles = type == EGuideTargetType::SingleMahjongCard || type == EGuideTargetType::TwoMahjongCard;

    if (isOnTiles && !step->CompletesBy(EGuideCompleteCondition::ClickAnyArea)) {
        for (const Tile& tile : Look()) {
            // Target keys use the positionKey form: z 1, y 4, x 6 gives 10406. For a step with one
            // tile, only the matching key leads to a tap.
            if (tile.positionKey() == step->TargetKey(0) || tile.positionKey() == step->TargetKey(1)) Tap(tile);
        }
    } else if (step->CompletesBy(EGuideCompleteCondition::OpenSceneToolsPanel)) {
        // A drag that ends where it began is a long press, here held for 45 frames.
        _session.Drag(PointOf(*step), PointOf(*step), 1, kLongPressFrames);
    } else {
        _session.Tap(PointOf(*step));
    }
    if (!_session.RunUntil([&] { return Guide().currentGuideData() != step; }, 120)) {
        throw std::runtime_error(fmt::format("guide step {} does not end", step->key()));
    }
}

}  // namespace Testing
