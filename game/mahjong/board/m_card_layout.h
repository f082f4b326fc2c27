#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/v_logic.h"
#include "game/foundation/items/e_item.h"
#include "game/mahjong/board/m_card_matcher.h"
#include "game/mahjong/board/rules/card_pile.h"
#include "game/mahjong/board/rules/m_match_fail_reason.h"
#include "game/mahjong/dealer/card_difficulty_result.h"
#include "platform/scene/node.h"

namespace Trelix {
class VGameObject;
struct MahjlayoutRowData;
}  // namespace Trelix

namespace Menagerie::MahjPlayGameLogic {

class CardSweep;
class ICard;
struct CardsField;

using CardList = std::vector<std::shared_ptr<ICard>>;

enum class EFireWorkResult { Started, NoPair, StillRunning };

/// One board as the player sees it: its tiles, the matches and boosters that take them away, and the effects over them.
/// It drives the tiles and effects as its children.
class MCardLayout : public VLogic, public IChangeICardClickState {
public:
    MCardLayout(Ref<Node> mahjongParent, Ref<Node> effectParent, DealRules rules);

    /// Deals a valid layout, makes its tiles and starts loading them. False when no winnable deal was found.
    /// Throws `MAssignCardException`.
    bool InitVirtualCards(const MahjlayoutRowData& layout);
    void PlayStartAnim();
    void DoUpdate() override;
    void DoDestroy() override;

    /// Every tile has its instance.
    bool isLoaded() const { return _isLoaded; }
    /// The template of some tile is missing, so the board will never be loaded.
    bool hasLoadFailed() const;
    /// The tiles have landed, and no shuffle is under way.
    bool isCanGaming() const { return _isCanGaming; }

    /// The tiles on the board, bottom layer first.
    CardList cards() const;
    const CardPile& pile() const { return _pile; }
    int GetMaxLayer() const { return static_cast<int>(_pile.layers().size()); }
    int GetRemainCardsCount() const { return _pile.cardCount(); }
    /// The extent of the whole layout, however many of its tiles are left; `GetCardsField2` widens it for perspective.
    CardsField GetCardsField() const;
    CardsField GetCardsField2() const;

    // Play.

    /// The tile whose `GetColliderInstanceID` that is, or null.
    std::shared_ptr<ICard> Try2FindICardFromEntity(int colliderInstanceID) const;
    /// Answers a tap on a tile that is not free.
    void PlayCannotClickAnim(ICard& card);
    MatchedResult Try2MatchCard(ICard& first, ICard& second);
    /// Takes tiles off the board without destroying them, and counts them for the level; one that has left already is
    /// passed over. After a sunshine pair, which leaves late, the level is asked to look for a stalemate.
    void RemoveMahjCard(ICard& card);
    void RemoveMahjCard(ICard& first, ICard& second);
    void ChangeCardClickState(CardState& card, bool state, int effectKey, ECardType cardType) override;
    /// The highest free tile that matches this one; for null, any free tile at random. Null when there is none.
    std::shared_ptr<ICard> GetMatchedCard(const ICard* card) const;
    /// A move is left.
    bool CheckIsAlive() const;
    bool CheckIsFinished() const;
    /// The obstacles that keep pairs apart, the commonest first. Empty when none does.
    std::vector<MMatchFailReason> CheckNoMatchedReason() const;
    /// Pops every tile but the targets, and gives their world positions. They still count as remaining.
    std::vector<Vec3> ChangeRemainCardsToMoney();

    // The board places, drives and destroys the effect.
    void AddFullScreenEffect(const std::shared_ptr<VGameObject>& effect, Vec3 position);
    void AddInnerEffect(const std::shared_ptr<VGameObject>& effect, Vec3 position);

    // Boosters. The shuffle, the firework and the clean end by lifting the board's pause and looking for a stalemate.

    /// Lights up to so many free ordinary pairs, one with that tag first, and gives their tiles pair by pair.
    CardList HighLightFindedCards(int pairCount, bool isGuide = false, int cardtag = -1);
    /// Lights the tile at that position key, for the guide. Null when there is none.
    std::shared_ptr<ICard> HighlightOneCard(int positionKey, bool isGuide);
    /// Pauses the level. False, changing nothing, while a matched sunshine pair is still in the air.
    bool ReAssignICards();
    /// Pauses the level when it starts.
    EFireWorkResult FireWorkRemoveNormalCard(int maxpair);
    /// A firework has burst on that tile.
    void FireWorkRemoveCard(ICard& card);
    /// Each kind once, from the top layer down.
    std::vector<ECardType> GetAllObastacleCardInScene() const;
    /// Pauses the level and washes those kinds away, each with its contact kind. False for an empty list.
    bool RemoveObstacleCard(const std::vector<ECardType>& types);
    EItem GetRecommondPropItem() const;

private:
    static CardList AsCards(const CardStateList& states);

    void CreateICards(const std::vector<CardState>& dealt);
    void PlaySweep(const std::shared_ptr<CardSweep>& sweep, std::function<void()> onFinished);
    void LoadICardsEntity();
    void CheckIsLoaded();
    void RemoveMahjCard(CardStateList cards);
    void AddEffect(const std::shared_ptr<VGameObject>& effect, Node& parent, Vec3 position);
    void ResumeLevel();

    void ReAssignICards2(const std::vector<CardState>& snapshot);
    void FireWork2();
    void RemoveObstacleCard2(const std::vector<ECardType>& types);
    void RemoveObstacleCard3(ECardType type);

    Ref<Node> _mahjongParent;
    Ref<Node> _effectParent;
    DealRules _rules;
    std::vector<CardState> _layoutCards;  ///< As the layout has them, which is what the camera shows.

    CardList _dealtCards;  ///< Keeps the tiles of `_pile` in memory: it may still hold destroyed ones.
    CardPile _pile;
    MCardMatcher _cardMatcher{*this};

    bool _isBeginLoad = false;
    bool _isLoaded = false;
    bool _isCanGaming = false;
    bool _isAimCardRemoved = false;

    CardList _FireWorkingCards;
    CardStateList _flyingSunshines;  ///< Matched, but on the board until they collide.
};

}  // namespace Menagerie::MahjPlayGameLogic
