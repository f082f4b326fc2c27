/*
 * Holds one tile's kind, face and locks, and answers the rules' questions from them. Locks are
 * stored by key, so several causes can hold a tile at once, and it is free when the last one is
 * lifted. Matching goes by the present kind, while a reset and `RemoveType` go back to the kind
 * that the tile was made with.
 */
#include "game/mahjong/board/rules/card_state.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

/// The first of the target faces. A target that is shown takes its level's animal instead.
constexpr int kFirstTargetSign = 904;

// The 0 means that no face is fixed. `isSpecial` relies on it, so no special kind may get 0 here.
int FixedSignOf(ECardType type) {
    switch (type) {
        case ECardType::LongZi: return static_cast<int>(ESpecialCardSign::LONGZI);
        case ECardType::Key: return static_cast<int>(ESpecialCardSign::KEY);
        case ECardType::SunShine: return static_cast<int>(ESpecialCardSign::SUNSHINE);
        case ECardType::AIMCard: return kFirstTargetSign;
        default: return 0;
    }
}

bool IsMatchedByFace(ECardType type) {
    return type == ECardType::Normal || type == ECardType::Back;
}

}  // namespace

CardState::CardState(MCardPos position, ECardType type, int tag)
    : _cardPos(position), _cardTag(tag), _firstType(type), _cardType(type), _cardSign(FixedSignOf(type)) {
    ResetCardState();
}

bool CardState::isSpecial() const {
    return FixedSignOf(_cardType) != 0;
}

bool CardState::isMatchedByFace() const {
    return IsMatchedByFace(_cardType);
}

// Layout and cage locks are dropped too, without a call to `OnClickStateChanged`. They are missing
// until a pile sets them again.
void CardState::ResetCardState() {
    _cardType = _firstType;
    _factorDict.clear();
    // Fog is locked under its own position, so the key differs from that of any cage: at (4, 2, 1)
    // it is 4 + 200 + 10000 = 10204.
    if (_cardType == ECardType::Fog) _factorDict.Add(positionKey(), ECardType::Fog);
}

EMatchOperater CardState::GetMatchOperater() const {
    switch (_cardType) {
        case ECardType::Stone: return EMatchOperater::Stone;
        case ECardType::LongZi:
        case ECardType::Key: return EMatchOperater::LongZi;
        case ECardType::SunShine: return EMatchOperater::Sunshine;
        case ECardType::AIMCard: return EMatchOperater::AimCard;
        default: return EMatchOperater::Normal;
    }
}

// The face counts only in the default case: a face-down tile accepts an ordinary one of equal
// sign. The other kinds look at the partner's kind alone, so a cage accepts any key and a key any
// cage.
bool CardState::IsCanMatched(int matchedsign, ECardType matchedtype) const {
    switch (_cardType) {
        case ECardType::Fog: return false;
        case ECardType::Stone:
        case ECardType::SunShine:
        case ECardType::AIMCard: return matchedtype == _cardType;
        case ECardType::LongZi:
        case ECardType::Key: return matchedtype == ObstacleHelper::GetContactType(_cardType);
        default: return matchedsign == _cardSign && IsMatchedByFace(matchedtype);
    }
}

bool CardState::IsObstacle() const {
    switch (_cardType) {
        case ECardType::Back:
        case ECardType::Stone:
        case ECardType::LongZi:
        case ECardType::Key:
        case ECardType::SunShine: return true;
        default: return false;
    }
}

ObstacleRemoveType CardState::RemoveType() const {
    // The first kind decides, so a stone that has already turned `Normal` still counts as one that
    // stays.
    const bool hidesFace =
        _firstType == ECardType::Back || _firstType == ECardType::Stone || _firstType == ECardType::Fog;
    return hidesFace ? ObstacleRemoveType::SelfDeal : ObstacleRemoveType::Destroy;
}

bool CardState::IsAffectOther() const {
    return _cardType == ECardType::LongZi || (_cardType == ECardType::SunShine && _isAffecter);
}

void CardState::ChangeCardType(ECardType newType, bool) {
    _cardType = newType;
}

void CardState::SetClickState(bool state, int affectKey, ECardType cardType) {
    const bool wasFree = isCanClick();
    if (state) {
        _factorDict.Remove(affectKey);
    } else {
        _factorDict.Add(affectKey, cardType);
    }
    // Going from one lock to two, or back to one, is silent; only the first lock and the last
    // release are reported.
    if (isCanClick() != wasFree) OnClickStateChanged();
}

bool CardState::IsHadFactor(ECardType cardType) const {
    return std::ranges::any_of(_factorDict, [&](const auto& factor) { return factor.second == cardType; });
}

// A tile that is both covered and caged holds two locks, so this is false for either kind.
bool CardState::IsOnlyLockedByLayout(ECardType cardType) const {
    return _factorDict.size() == 1 && IsHadFactor(cardType);
}

}  // namespace Menagerie::MahjPlayGameLogic
