#pragma once

#include <string>

#include "framework/core/v_module.h"
#include "game/services/ads/i_video_ad_player.h"

namespace Menagerie {

enum class EItem;
enum class EALADEvent;
struct QvADArgs;

/// Turns ad events, stage changes and logins into events for the outside services, and times play.
class MAnalysisModule : public VModule {
public:
    void Initialize() override;

    void BeginTimer();
    /// The unscaled seconds since `BeginTimer`.
    float EndTimer() const;

    // What is being shown is remembered until it closes, also over a soft restart.
    static void SetAliAdVideoEvent(EVideoADKey placement);
    static void SetAliAdInsertScreenEvent(int insertScreenKey);
    static void LogGAVideoEventTryShow(const std::string& name);

    static void Video_FillingReady(const std::string& name);
    static void Video_FillingFail(const std::string& name);

    static void OnLoginFbSuccess();

private:
    static void OnShowVideoCallBack(const QvADArgs& ad);
    static void OnClickVideoCallBack(const QvADArgs& ad);
    static void OnCloseVideoCallBack(const QvADArgs& ad);
    static void OnShowInsertScreenCallBack(const QvADArgs& ad);
    static void OnClickInsertScreenCallBack(const QvADArgs& ad);
    static void OnCloseInsertScreenCallBack(const QvADArgs& ad);
    static void OnItemChange(EItem item, int oldCount, int newCount);

    float _counter = 0;
};

}  // namespace Menagerie
