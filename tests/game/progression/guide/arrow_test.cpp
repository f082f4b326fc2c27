#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/board/rules/e_card_type.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/tiles/i_card.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/coordinates.h"
#include "tests/game/progression/guide/guide_test.h"

namespace Menagerie {
namespace {

using MahjPlayGameLogic::ECardType;
using MahjPlayGameLogic::MGamePlaySingle;

/// Where the guide's arrow points on the board, in the narrowest and the widest window.
class GuideArrowTest : public GuideTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        options.size = GetParam();
    }

    /// The tip of the arrow on the screen. At an angle of 0 it points down.
    static Vec2 ArrowTip() {
        const Ref<Node> arrow = guide().canvas()->node().FindDeep("arrow_move");
        const Rect rect = ScreenRectOf(*arrow->Get<RectTransform>(), *guide().canvas()->camera());
        return {rect.center().x, rect.y};
    }

    /// The tile whose top is nearest to that screen point.
    static ECardType KindOfTileNearest(Vec2 point) {
        const MGamePlaySingle& level = MGamePlaySingle::Current();
        const Camera& camera = *level.GetRenderCamera();
        float nearest = std::numeric_limits<float>::max();
        ECardType kind = ECardType::None;
        for (const auto& card : level.layoutManager()->currentLayout()->cards()) {
            if (!card->gameobject()) continue;
            const Vec3 top = card->gameobject()->TransformPoint({0, MahjPlayGameLogic::SizeY / 2, 0});
            const float distance = glm::distance(Vec2(camera.WorldToScreenPoint(top)), point);
            if (distance < nearest) std::tie(nearest, kind) = std::pair(distance, card->cardType());
        }
        return kind;
    }
};

TEST_P(GuideArrowTest, TheFirstLevelsLastStepPointsAtThePandas) {
    LaunchAndPlay();
    Obey({1001, 1002, 10010, 10011, 10020, 10021, 10022});
    ASSERT_EQ(player().WaitForGuideStep(), 10023);
    RunSeconds(0.6);
    // The arrow bobs: through its whole swing.
    for (int sample = 0; sample < 8; ++sample) {
        EXPECT_EQ(KindOfTileNearest(ArrowTip()), ECardType::AIMCard) << "at frame " << sample * 6;
        RunFrames(6);
    }
}

INSTANTIATE_TEST_SUITE_P(, GuideArrowTest, testing::Values(glm::ivec2{1280, 800}, glm::ivec2{1440, 720}),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

}  // namespace
}  // namespace Menagerie
