#pragma once

#include <string_view>

#include "game/mahjong/board/rules/card_pile.h"
#include "game/mahjong/dealer/card_difficulty_result.h"
#include "game/mahjong/dealer/replay.h"

namespace Menagerie::MahjPlayGameLogic {

/// One attempt to give a board its faces. It may be unwinnable: `Replay` tells.
struct DealAttempt {
    std::vector<CardState> cards;  ///< In their first state, each with a face.
    CardPairList pairs;            ///< In the order in which they got their faces.
    bool hasFailed = false;  ///< A tile found no spot to move to, or some were never reached and were paired blindly.

    // Logged only if the attempt is kept.
    std::vector<std::string_view> remarks;
    std::string_view fault;
};

/// What the first deal and the shuffle share. Both play the board without faces, and give each pair that they take away
/// the next face, so that the order of taking is a way to clear it. One dealer makes one attempt.
class CardDealer {
public:
    CardDealer(const CardDealer&) = delete;
    CardDealer& operator=(const CardDealer&) = delete;
    virtual ~CardDealer() = default;

protected:
    CardDealer(std::vector<CardState> cards, RandomStream& random);

    /// Takes tiles until none is left or a pass takes none.
    DealAttempt AssignAllCards(const CardDifficultyResult& faces);
    /// One pass. `candidates` are the free tiles that need a face, shuffled.
    virtual void AssignCanClickCard(const CardStateList& candidates) = 0;

    /// Gives both the next face.
    void Sign2Card(CardState& first, CardState& second);
    /// Gives faces to the tiles two by two and takes them away; an odd one at the end stays.
    void TakeInPairs(CardStateList cards);
    void RecordPair(const CardState& first, const CardState& second);
    /// The first special tile that matches this one, free or not; both are struck off the list. Null when none does.
    CardState* PopMatchSpecailCard(CardState& card);

    DealAttempt _attempt;
    CardPile _pile;
    RandomStream& _random;

private:
    void InitNormalSignList(const CardDifficultyResult& faces);
    void CheckAndOutputSpecialBarriersCard();
    void AssignUnreachedCards();

    CardStateList _SpecialBarriers;  ///< The special tiles that are not yet taken.
    std::vector<int> _signList;
    size_t _AssignCanClickCardIndex = 0;
};

}  // namespace Menagerie::MahjPlayGameLogic
