/*
 * Deals faces to a fresh board: tagged groups first, each group with one face, then the other
 * tiles through the base class's deal. That deal calls back into `AssignCanClickCard` with the
 * free tiles it may pair. Tagged tiles leave the pile before it starts, so it neither sees them
 * nor gives them a second face.
 */
#include "game/mahjong/dealer/m_first_deal_card.h"

#include "framework/core/v.h"
#include "game/foundation/items/m_item_module.h"
#include "game/mahjong/board/rules/layout_rules.h"
#include "game/mahjong/dealer/list_random.h"
#include "platform/core/runtime.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

std::string StageText() {
    const MItemModule* items = Runtime::Exists() ? V::Module<MItemModule>() : nullptr;
    return items ? std::to_string(items->GetGameStage()) : "unknow";
}

}  // namespace

MAssignCardException::MAssignCardException() : std::runtime_error("不应该啊，怎么会无法获取。stage = " + StageText()) {}

DealAttempt MFirstDealCard::BeginAssignALLCards(const DealRules& rules) {
    // A copy, because the tag step strikes faces off it and the caller's rules must stay as they
    // are.
    CardDifficultyResult faces = rules.diffResult;
    if (rules.isNeedTag) AssignTagCards(faces);
    return AssignAllCards(faces);
}

void MFirstDealCard::AssignTagCards(CardDifficultyResult& faces) {
    OrderedMap<int, CardStateList> groups;
    for (CardState& card : _attempt.cards) {
        if (IsGroupTag(card.cardTag()) && !card.isSpecial()) groups[card.cardTag()].push_back(&card);
    }
    const std::vector<int> signs = TakeTagSigns(faces, groups.size());
    if (signs.empty()) return;

    CardStateList tagged;
    size_t signIndex = 0;
    for (const auto& [tag, group] : groups) {
        // The index wraps round, so with more groups than faces some groups share one: 5 groups
        // and 3 faces give 0, 1, 2, 0, 1.
        const int sign = signs[signIndex++ % signs.size()];
        for (CardState* card : group) card->SetCardSign(sign);
        // Neighbours in the group become pairs: a group of four records (0, 1) and (2, 3).
        for (size_t index = 1; index < group.size(); index += 2) RecordPair(*group[index - 1], *group[index]);
        tagged.insert(tagged.end(), group.begin(), group.end());
    }
    _pile.RemoveMahjCard(tagged);
}

std::vector<int> MFirstDealCard::TakeTagSigns(CardDifficultyResult& faces, size_t groupCount) {
    std::vector<int> signs = faces.UsedSignList;
    // With 3 groups and 5 used faces, the first 3 go to the groups and 2 stay for the other tiles.
    // With 5 groups nothing would stay, so the groups draw from all faces, shuffled, and `faces`
    // is left whole.
    if (groupCount < signs.size()) {
        signs.resize(groupCount);
        faces.UsedSignList.erase(faces.UsedSignList.begin(), faces.UsedSignList.begin() + std::ssize(signs));
        return signs;
    }

    signs.insert(signs.end(), faces.RemainSignList.begin(), faces.RemainSignList.end());
    GLTools::ListRandom(signs, _random);
    return signs;
}

void MFirstDealCard::AssignCanClickCard(const CardStateList& candidates) {
    if (candidates.size() >= 2) {
        TakeInPairs(candidates);
        return;
    }

    // Stuck: the partner is taken although it is not free, which may well spoil the attempt.
    if (!candidates.empty()) {
        // The candidate itself must be excluded, or it could be paired with itself.
        TakeInPairs({candidates.front(), &GetRandomNormalCard(*candidates.front())});
    } else if (!_pile.canClickCards().empty()) {
        CardState& special = *_pile.canClickCards().front();
        if (CardState* partner = PopMatchSpecailCard(special)) _pile.RemoveMahjCard({&special, partner});
    }
}

CardState& MFirstDealCard::GetRandomNormalCard(const CardState& except) const {
    // Nothing is drawn here: the first ordinary tile in the pile's order from the top is taken.
    for (CardState* card : _pile.CardsFromTop()) {
        if (card != &except && !card->isSpecial()) return *card;
    }
    throw MAssignCardException();
}

}  // namespace Menagerie::MahjPlayGameLogic
