/*
 * Puts a made-up board into the first level and gives the tile tests their means to act on it.
 * Play() swaps the layout, starts the level, waits for it to become playable and then collects the
 * tiles in `cards`. Taps are worked out from the tile's place through the level's camera and sent
 * as a drive command, instead of calling the tile directly.
 */
#include "tests/game/mahjong/tiles/tile_test.h"

#include "framework/core/v.h"
#include "framework/tables/common_tables.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "tests/game/mahjong/card_testing.h"
#include "tools/drive/command.h"

namespace Menagerie::MahjPlayGameLogic {

void TileTest::Play(std::vector<CardState> tiles) {
    tiles.emplace_back(MCardPos{8, 2, 0}, ECardType::AIMCard);
    tiles.emplace_back(MCardPos{18, 2, 0}, ECardType::AIMCard);
    // The layout has to be replaced before StartGame(), which builds the board from it.
    RedrawLayout(MExcelLayOutTools::kFirstLayout, tiles);

    level().StartGame();
    WaitUntilPlayable();
    cards.clear();
    for (const CardState& tile : tiles) {
        // These are shared references, so a test can still ask a tile whether it is destroyed
        // after the board has let go of it.
        cards.push_back(static_cast<ICard*>(board().pile().At(tile.cardPos()))->SharedAs<ICard>());
    }
}

void TileTest::WaitUntilPlayable() {
    // A throw ends the whole test, whereas a failed ASSERT in a helper would only return from the
    // helper.
    if (!RunUntil([] { return level().IsGaming(); })) throw std::runtime_error("The board is not playable");
    RunSeconds(1);
}

void TileTest::LoseEffect(int effectKey) {
    const_cast<EffectRowData&>(*V::RowData<EffectRowData>(effectKey)).resPath =
        "resources/assets/vbundles/effects/lost.object";
}

MCardLayout& TileTest::board() {
    return *level().layoutManager()->currentLayout();
}

Vec2 TileTest::ScreenPointOf(const ICard& card, Vec3 offset) {
    return level().GetRenderCamera()->WorldToScreenPoint(card.gameobject()->TransformPoint(offset));
}

MeshRenderer& TileTest::RendererOf(const ICard& card, std::string_view path) {
    return *PartOf(card, path).Get<MeshRenderer>();
}

void TileTest::TapCard(const ICard& card) {
    // The aim is the middle of the tile's upper side. The command takes window coordinates, so the
    // screen point is converted first.
    const Json point = Drive::WindowPoint(ScreenPointOf(card, kUp * SizeY / 2.f));
    Do(fmt::format("tap {} {}", point[0].AsFloat(), point[1].AsFloat()));
}

void TileTest::Match(int first, int second) {
    TapCard(*cards[first]);
    TapCard(*cards[second]);
}

}  // namespace Menagerie::MahjPlayGameLogic
