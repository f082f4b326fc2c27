#pragma once

#include <vector>

#include "game/mahjong/board/rules/e_card_type.h"
#include "game/mahjong/board/rules/m_card_pos.h"
#include "platform/core/ordered_map.h"

namespace Menagerie::MahjPlayGameLogic {

/// The key of the lock that a tile holds while it is covered or flanked. No tile may stand at the position of that key.
inline constexpr int kLayoutLock = 0;

/// A tile as the match rule sees it.
class IMatchable {
public:
    virtual ~IMatchable() = default;

    virtual EMatchOperater GetMatchOperater() const = 0;
    /// Whether this tile accepts a partner of that face and kind, free or not.
    virtual bool IsCanMatched(int matchedsign, ECardType matchedtype) const = 0;
};

/// All that the rules know of a tile, with no scene behind it. The dealers play on plain copies; `ICard` derives from
/// it and adds the look.
class CardState : public IMatchable {
public:
    /// Special kinds get their fixed face and the others none. Fog starts locked by itself.
    CardState(MCardPos position, ECardType type, int tag = 0);

    const MCardPos& cardPos() const { return _cardPos; }
    int positionKey() const { return GLTools::Position2Key(_cardPos.X, _cardPos.Y, _cardPos.Z); }
    int cardTag() const { return _cardTag; }
    /// The kind that it has now.
    ECardType cardType() const { return _cardType; }
    /// The key of its Cardsign row; 0 until dealt.
    int cardSign() const { return _cardSign; }
    /// Free: it holds no lock.
    bool isCanClick() const { return _factorDict.empty(); }
    /// A cage, key, sunshine or target, whose face no deal changes.
    bool isSpecial() const;
    /// Ordinary or face down: it leaves with any such tile of the same face.
    bool isMatchedByFace() const;

    void SetCardSign(int sign) { _cardSign = sign; }
    /// Only for a tile that is in no pile and not yet shown.
    void ChangePosition(MCardPos position) { _cardPos = position; }
    /// Back to the kind and the locks that it was made with. The face stays.
    void ResetCardState();

    EMatchOperater GetMatchOperater() const final;
    bool IsCanMatched(int matchedsign, ECardType matchedtype) const final;
    /// Whether it counts for the clean booster. Fog does not: it goes with its sunshines.
    bool IsObstacle() const;
    ObstacleRemoveType RemoveType() const;
    /// A cage locks its region, and an active sunshine clears the fog when it leaves.
    bool IsAffectOther() const;
    /// An unbroken stone takes part in two matches before it leaves.
    bool IsNeedDoubleMatch() const { return _cardType == ECardType::Stone; }

    /// Only sets the kind; an override calls this and changes the look. Fog keeps its lock until that is lifted.
    virtual void ChangeCardType(ECardType newType, bool isShowEffect);
    /// False adds the lock of that key, which keeps the kind that it first had; true lifts it. A tile on a board is
    /// changed through `IChangeICardClickState`, so that the free list follows.
    void SetClickState(bool state, int affectKey, ECardType cardType);

    /// Lock kinds: `None` for the layout, `LongZi` for a cage, `Fog` for its own fog.
    bool IsHadFactor(ECardType cardType) const;
    /// It holds one lock only, of that kind.
    bool IsOnlyLockedByLayout(ECardType cardType) const;
    std::vector<int> GetFactorsKey() const { return _factorDict.keys(); }

protected:
    /// It has just become free or locked.
    virtual void OnClickStateChanged() {}

    bool _isAffecter = true;  ///< Cleared on a sunshine that is to leave without clearing the fog.

private:
    MCardPos _cardPos;
    int _cardTag;
    ECardType _firstType;
    ECardType _cardType;
    int _cardSign;
    OrderedMap<int, ECardType> _factorDict;
};

/// Whoever keeps a list of free tiles. Every change of a tile's locks goes through it.
class IChangeICardClickState {
public:
    virtual ~IChangeICardClickState() = default;

    virtual void ChangeCardClickState(CardState& card, bool state, int effectKey, ECardType cardType) = 0;
};

}  // namespace Menagerie::MahjPlayGameLogic
