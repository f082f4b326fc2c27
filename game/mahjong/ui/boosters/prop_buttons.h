/*
 * Ties four booster buttons to the level in play. Each constructor hands the base class its item,
 * booster kind, function and sprite name, and each Act() makes one call on the current
 * MGamePlaySingle and returns its result. IsUpgrade() is asked at the moment of the call, so the
 * amount follows the button's state at that time.
 */
#pragma once

#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/ui/boosters/m_base_prop_btn.h"

namespace Menagerie {

/// Lights a pair, or two when upgraded. It cannot help in a stalemate.
class MHintPropBtn final : public MBasePropBtn {
public:
    MHintPropBtn(const Ref<Node>& button, MGamingPanel& panel)
        : MBasePropBtn(button, panel,
                       {EItem::HINT_FUN, MahjPlayGameLogic::EPropType::Find, EFunction::FindCardPropBtn,
                        "img_tips_magnifier_transparent"}) {}

private:
    bool Act(bool isPropBtn) override {
        // With isPropBtn false the call is skipped: nothing lights up and the result is false. The
        // other boosters pass the flag on to the level instead.
        return isPropBtn && MahjPlayGameLogic::MGamePlaySingle::Current().HighlightMatchedCards(IsUpgrade() ? 2 : 1);
    }
};

/// Deals the remaining tiles again.
class MShuffleProp final : public MBasePropBtn {
public:
    MShuffleProp(const Ref<Node>& button, MGamingPanel& panel)
        : MBasePropBtn(button, panel,
                       {EItem::SHUFFLE_FUN, MahjPlayGameLogic::EPropType::ReAssign, EFunction::ReAssignPropBtn,
                        "img_shuffle_transparent"}) {}

private:
    // There is no amount to pass here, so an upgrade makes no difference to this call.
    bool Act(bool isPropBtn) override { return MahjPlayGameLogic::MGamePlaySingle::Current().ReAssign(isPropBtn); }
};

/// Blasts three pairs away, or six when upgraded.
class MFireworksPropBtn final : public MBasePropBtn {
public:
    MFireworksPropBtn(const Ref<Node>& button, MGamingPanel& panel)
        : MBasePropBtn(button, panel,
                       {EItem::FIREWORK_FUN, MahjPlayGameLogic::EPropType::Firework, EFunction::FireWorkPropBtn,
                        "img_fireworks_transparent"}) {}

private:
    bool Act(bool isPropBtn) override {
        // The upgrade doubles the count from 3 to 6, and the level decides whether the blast
        // worked.
        return MahjPlayGameLogic::MGamePlaySingle::Current().FireWorks(isPropBtn, IsUpgrade() ? 6 : 3);
    }
};

/// Washes one kind of obstacle away, or two when upgraded.
class MCleanPropBtn final : public MBasePropBtn {
public:
    MCleanPropBtn(const Ref<Node>& button, MGamingPanel& panel)
        : MBasePropBtn(button, panel,
                       {EItem::CLEAN_FUN, MahjPlayGameLogic::EPropType::Clean, EFunction::CleanPropBtn,
                        "img_clean_transparent"}) {}

private:
    bool Act(bool isPropBtn) override {
        // The second argument counts kinds of obstacle, not tiles.
        return MahjPlayGameLogic::MGamePlaySingle::Current().Clean(isPropBtn, IsUpgrade() ? 2 : 1);
    }
};

}  // namespace Menagerie
