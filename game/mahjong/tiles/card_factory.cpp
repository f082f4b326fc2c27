/*
 * Maps the kind of a tile to the class that runs it and, separately, to the object template that
 * shows it. Both choices fall back to the plain tile, so a kind without a case still gives a
 * usable result instead of a null pointer.
 */
#include "game/mahjong/tiles/card_factory.h"

#include "game/mahjong/tiles/kinds/aim_card.h"
#include "game/mahjong/tiles/kinds/back_card.h"
#include "game/mahjong/tiles/kinds/fog_card.h"
#include "game/mahjong/tiles/kinds/longzi_card.h"
#include "game/mahjong/tiles/kinds/plain_cards.h"
#include "game/mahjong/tiles/kinds/stone_card.h"

namespace Menagerie::MahjPlayGameLogic {

std::shared_ptr<ICard> CardFactory::CreateCards(MCardLayout& layout, const CardState& dealt, Ref<Node> parent) {
    switch (dealt.cardType()) {
        // Back, Key and SunShine have classes of their own but share the common template in
        // GetTemplatePath.
        case ECardType::Back: return Make<BackCard>(layout, dealt, parent);
        case ECardType::Stone: return Make<StoneCard>(layout, dealt, parent);
        case ECardType::LongZi: return Make<LongziCard>(layout, dealt, parent);
        case ECardType::Key: return Make<KeyCard>(layout, dealt, parent);
        case ECardType::Fog: return Make<FogCard>(layout, dealt, parent);
        case ECardType::SunShine: return Make<SunShineCard>(layout, dealt, parent);
        case ECardType::AIMCard: return Make<AIMCard>(layout, dealt, parent);
        default: return Make<NormalCard>(layout, dealt, parent);
    }
}

const char* CardFactory::GetTemplatePath(ECardType type) {
    // A kind that needs both its own behaviour and its own look has to be added to both switches.
    // The paths are constants that last as long as the program, so the caller may keep the
    // pointer.
    switch (type) {
        case ECardType::Stone: return MahjongAssetDefine::STONE_CARD_PATH;
        case ECardType::LongZi: return MahjongAssetDefine::LONGZI_CARD_PATH;
        case ECardType::Fog: return MahjongAssetDefine::FOG_CARD_PATH;
        case ECardType::AIMCard: return MahjongAssetDefine::AIM_CARD_PATH;
        default: return MahjongAssetDefine::CARD_PATH;
    }
}

}  // namespace Menagerie::MahjPlayGameLogic
