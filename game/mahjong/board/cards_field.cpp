#include "game/mahjong/board/cards_field.h"

#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

/// The camera leans towards the bottom rows, so those need hardly any room for their height.
constexpr float kBottomMargin = 0.1f;

/// From the tile root's space to the level's, in which the boards stand side by side.
CardsField BesideOtherBoards(CardsField field, const Node& mahjongParent) {
    const float boardX = mahjongParent.parent()->parent()->localPosition().x;
    field.minX += boardX;
    field.maxX += boardX;
    return field;
}

}  // namespace

CardsField MCardLayout::GetCardsField() const {
    CardsField field;
    for (const CardState& card : _layoutCards) {
        const Vec3 position = card.cardPos().localPosition();
        field.Include(position.x, position.z);
    }
    return BesideOtherBoards(field, *_mahjongParent);
}

CardsField MCardLayout::GetCardsField2() const {
    const Camera& camera = *MGamePlaySingle::Current().GetRenderCamera();
    const float spreadPerLayer = std::tan(glm::radians(camera.fieldOfView() / 2)) * SizeY;

    CardsField field;
    for (const CardState& card : _layoutCards) {
        const Vec3 position = card.cardPos().localPosition();
        const float spread = spreadPerLayer * (card.cardPos().Z + 1);
        field.Include(position.x + camera.aspect() * (position.x >= 0 ? spread : -spread),
                      position.z + (position.z >= 0 ? spread : -kBottomMargin));
    }
    return BesideOtherBoards(field, *_mahjongParent);
}

}  // namespace Menagerie::MahjPlayGameLogic
