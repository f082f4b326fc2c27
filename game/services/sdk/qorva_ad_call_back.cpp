/*
 * Routes each ad message to the event for its ad type and callback name, and settles the pair of
 * actions kept for a video. Dispatch is the entry: a video's reward goes through
 * VideoCallBackSuccess and its close through VideoCallBackFail, in both cases before the matching
 * event is raised. These two share the pair stored by SetVideoCallBack.
 */
#include "game/services/sdk/qorva_ad_call_back.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace Menagerie {

QorvaAdCallBack& QorvaAdCallBack::Current() {
    return Runtime::Get<QorvaAdCallBack>();
}

void QorvaAdCallBack::SetVideoCallBack(Callback<> reward, Callback<> failure) {
    _reward = std::move(reward);
    _failure = std::move(failure);
}

void QorvaAdCallBack::VideoCallBackSuccess() {
    if (!_reward) return;
    _failure = nullptr;
    // The exchange empties the field before the action runs, so an action that calls
    // SetVideoCallBack for the next video does not have its new pair wiped afterwards.
    Guarded(std::exchange(_reward, nullptr));
    Log::Info("广告视频回调，成功获取奖励");
}

void QorvaAdCallBack::VideoCallBackFail() {
    if (!_failure) return;
    Guarded(std::exchange(_failure, nullptr));
    Log::Info("广告视频回调，中途关闭视频");
}

void QorvaAdCallBack::Dispatch(const QvADArgs& ad) {
    const bool isVideo = ad.ad_adtype == QvADType::TYPE_VIDEO;
    if (!isVideo && ad.ad_adtype != QvADType::TYPE_INTERSTITIAL) return;

    const std::string& method = ad.ad_eventMethod;
    if (method == QvADMethod::onAdLoadSucceeded) {
        (isVideo ? OnLoadSucceedVideoADCallBack : OnLoadSucceedInterstitialADCallBack).Raise(ad);
    } else if (method == QvADMethod::onAdShow) {
        (isVideo ? OnShowVideoADCallBack : OnShowInterstitialADCallBack).Raise(ad);
    } else if (method == QvADMethod::onAdClicked) {
        (isVideo ? OnClickVideoADCallBack : OnClickInterstitialADCallBack).Raise(ad);
    } else if (method == QvADMethod::onAdClosed) {
        if (isVideo) VideoCallBackFail();
        (isVideo ? OnCloseVideoADCallBack : OnCloseInterstitialADCallBack).Raise(ad);
    } else if (method == QvADMethod::onRewarded && isVideo) {
        VideoCallBackSuccess();
        OnRewardVideoADCallBack.Raise(ad);
    }
}

}  // namespace Menagerie
