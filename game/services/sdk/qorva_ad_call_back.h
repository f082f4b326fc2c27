#pragma once

#include "game/services/sdk/qv_ad_args.h"
#include "platform/core/event.h"

namespace Menagerie {

/// The kit's messages as events, and the two pending actions of the video being shown. It outlives soft restarts.
class QorvaAdCallBack {
public:
    using AdEvent = Event<const QvADArgs&>;

    static QorvaAdCallBack& Current();

    AdEvent OnLoadSucceedVideoADCallBack;
    AdEvent OnShowVideoADCallBack;
    AdEvent OnClickVideoADCallBack;
    AdEvent OnRewardVideoADCallBack;
    AdEvent OnCloseVideoADCallBack;
    AdEvent OnLoadSucceedInterstitialADCallBack;
    AdEvent OnShowInterstitialADCallBack;
    AdEvent OnClickInterstitialADCallBack;
    AdEvent OnCloseInterstitialADCallBack;
    Event<const std::string&, int> OnGetTaskRewardsCallBack;

    /// Each action runs at most once. A reward rules out the failure, but may still follow it: some networks report the
    /// reward after the close.
    void SetVideoCallBack(Callback<> reward, Callback<> failure);
    void VideoCallBackSuccess();
    void VideoCallBackFail();

    /// Raises the event of that ad type and callback name, if there is one.
    void Dispatch(const QvADArgs& ad);

private:
    Callback<> _reward;
    Callback<> _failure;
};

}  // namespace Menagerie
