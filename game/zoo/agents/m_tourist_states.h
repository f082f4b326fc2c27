#pragma once

#include "game/zoo/agents/m_tourist_model.h"

namespace Menagerie {

/// On the way to the queue.
class MTouristEntranceState : public MNavAbleState<MTouristModel> {
public:
    using MNavAbleState::MNavAbleState;

    std::string_view label() const override { return "排队买票去"; }
    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    void DoUpdate() override;
};

/// In the queue, until the population lets it in.
class MTouristWaitingState : public MNavAbleState<MTouristModel> {
public:
    using MNavAbleState::MNavAbleState;

    std::string_view label() const override { return "怎么还不开门?"; }
    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
};

/// On the way to its car or to an exit, where it vanishes.
class MTouristLeaveState : public MNavAbleState<MTouristModel> {
public:
    using MNavAbleState::MNavAbleState;

    std::string_view label() const override { return model().car() ? "上车,回家吧" : "回家吧"; }
    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    void DoUpdate() override;
};

}  // namespace Menagerie
