#pragma once

#include "game/mahjong/board/rules/e_card_type.h"

namespace Menagerie::MahjPlayGameLogic {

class ICard;
class MCardLayout;

struct MatchedResult {
    bool isMatched = false;  ///< The rule accepted the pair.
    bool isDestroy = false;  ///< The pair leaves the board. Stones stay.
};

/// Carries out the matches of one board. The rule itself is `MatchRule::MatchCheck`.
class MCardMatcher {
public:
    explicit MCardMatcher(MCardLayout& cardManager) : _cardManager(cardManager) {}

    /// Both tiles must be free. A refused pair changes nothing.
    MatchedResult Try2MatchCard(ICard& first, ICard& second);

private:
    bool MatchOperate(EMatchOperater operation, ICard& first, ICard& second);
    void DestroyCard(ICard& first, ICard& second);

    MCardLayout& _cardManager;
};

}  // namespace Menagerie::MahjPlayGameLogic
