/*
 * Takes a pair from the rule's verdict to its effect on the board. The rule names an operation;
 * stones then turn into ordinary tiles and stay, while any other accepted pair is sent off with an
 * animation, and the caller learns both outcomes.
 */
#include "game/mahjong/board/m_card_matcher.h"

#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/board/rules/match_rule.h"
#include "game/mahjong/tiles/animation/m_i_card_collision_anim.h"
#include "game/mahjong/tiles/kinds/longzi_card.h"

namespace Menagerie::MahjPlayGameLogic {

MatchedResult MCardMatcher::Try2MatchCard(ICard& first, ICard& second) {
    const EMatchOperater operation = MatchRule::MatchCheck(first, second);
    if (operation == EMatchOperater::None) return {};

    const bool isDestroy = MatchOperate(operation, first, second);
    // A refused pair has returned before this, so its clicked effect is left as it was.
    first.ShowClickedEffect(false);
    second.ShowClickedEffect(false);
    return {.isMatched = true, .isDestroy = isDestroy};
}

bool MCardMatcher::MatchOperate(EMatchOperater operation, ICard& first, ICard& second) {
    if (operation == EMatchOperater::Stone) {
        first.ChangeCardType(ECardType::Normal, true);
        second.ChangeCardType(ECardType::Normal, true);
        return false;
    }

    if (operation == EMatchOperater::LongZi) {
        // A cage and its key can be picked in either order, so the cage is found by its kind. The
        // reference cast throws `std::bad_cast` if that tile is no `LongziCard`.
        const bool isCageFirst = first.cardType() == ECardType::LongZi;
        dynamic_cast<LongziCard&>(isCageFirst ? first : second).PlayUnLockAnim(isCageFirst ? second : first);
    } else {
        DestroyCard(first, second);
    }
    return true;
}

void MCardMatcher::DestroyCard(ICard& first, ICard& second) {
    for (ICard* card : {&first, &second}) {
        card->CloseBoxCollider();
        card->ShowCollisionState();
    }
    MICardCollisionAnim::PlayNormalCollisionAnim(_cardManager, first, second, _cardManager.GetMaxLayer());
}

}  // namespace Menagerie::MahjPlayGameLogic
