#pragma once

#include <optional>

#include "game/zoo/agents/m_tourist_model.h"

namespace Menagerie {

enum class EFreedomState { idle, walk, look, emoji, cheer };

/// Roaming the park: a walk first, then one activity after another, drawn by the visitor's row.
class MTouristFreedomState : public MNavAbleState<MTouristModel> {
public:
    /// In the order of a row's `expressionChance`.
    enum class EEmoj { smile, photo, birthday, ice_cream };

    using MNavAbleState::MNavAbleState;

    EFreedomState activity() const { return _freedomState; }
    std::string_view label() const override;

    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    void DoUpdate() override;
    bool DoLeave(VState* nextState) override;

private:
    bool IsActivityOver() const;
    void Select();

    // The activities, in the order of a row's `actionChance`.
    void Going();
    void LookLook();
    void Emjo();
    void Cheer();

    /// A place in the area of a building that the visitor likes, if chance and the park provide one.
    std::optional<Vec3> PickPlaceNearLikedBuilding() const;
    void ShowBubble(bool shown);

    EFreedomState _freedomState = EFreedomState::idle;
    EEmoj _currentEmoji = EEmoj::smile;
    Ref<Node> _emojiParentTF;
    double _lookEndTime = 0;
    /// For how many loops of its clip an emoji or a cheer goes on.
    float _loops = 0;
};

}  // namespace Menagerie
