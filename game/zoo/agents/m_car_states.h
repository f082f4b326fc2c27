#pragma once

#include "game/zoo/agents/m_car_model.h"

namespace Menagerie {

/// Driving to its parking space or the bus stop.
class MCarEntranceState : public MNavAbleState<MCarModel> {
public:
    using MNavAbleState::MNavAbleState;

    std::string_view label() const override { return "抢车位去啊"; }
    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    void DoUpdate() override;
};

/// Standing, and letting its passengers out one by one.
class MCarParkingState : public MNavAbleState<MCarModel> {
public:
    struct Args {
        int passengers = 0;
    };

    using MNavAbleState::MNavAbleState;

    /// Passengers still to let out.
    int requestCount() const { return _requestCount; }
    std::string_view label() const override { return "拉手刹"; }

    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    void DoUpdate() override;
    bool DoLeave(VState* nextState) override;

private:
    int _requestCount = 0;
};

/// Driving off to where it vanishes.
class MCarLeaveState : public MNavAbleState<MCarModel> {
public:
    using MNavAbleState::MNavAbleState;

    std::string_view label() const override { return "溜了溜了"; }
    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    void DoUpdate() override;
};

}  // namespace Menagerie
