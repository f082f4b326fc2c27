/*
 * Settles what a watched video brings. Either outcome first closes the waiting panel, and success
 * is also counted under the player's own key. One player opens the zoo at once; the other shortens
 * the wait, then lets the scene catch up beneath the day and night panel.
 */
#include "game/zoo/ui/open_zoo_video_players.h"

#include "framework/ui/v_ui_module.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/m.h"
#include "game/services/ads/m_show_ad_module.h"
#include "game/services/statistics/m_statistics_module.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "game/zoo/ui/m_day_and_night_panel.h"
#include "game/zoo/ui/m_open_zoo_panel.h"
#include "platform/core/log.h"

namespace Menagerie {

void MVipBusVideoPlayer::OnAdUseSuccessed() {
    V::UIModule().ClosePanel<MDoingPanel>();

    MBussinessScene* zoo = MBussinessScene::Current();
    // If the zoo cannot be opened, the open zoo panel stays and only an error is logged, yet the
    // video still counts as played.
    if (zoo && zoo->OpenZoo(true)) {
        // The video's share is the second half.
        MStatisticsModule::ModuleInstance().SendResourceData(EResourcePointKey::reward_video,
                                                             static_cast<int>(VideoADKey()), EItem::DOLLAR,
                                                             zoo->sceneData().currentIncomings());
        V::UIModule().ClosePanel<MOpenZooPanel>();
        M::FloatPanel().ChangeCurrency(true, true, true);
    } else {
        Log::Error("广告看完,不能开园?");
    }
    M::ShowADModule().AddPlayVideoADCount(VideoADKey());
}

void MVipBusVideoPlayer::OnAdUseFail() {
    V::UIModule().ClosePanel<MDoingPanel>();
}

void MOpenImmdiatelyVideoPlayer::OnAdUseSuccessed() {
    V::UIModule().ClosePanel<MDoingPanel>();
    // Comes before fillQueue, so that the scene adjusts to the new time.
    MSceneData::Zoo()->ReduceNextBussinessDT();
    M::ShowADModule().AddPlayVideoADCount(VideoADKey());

    M::FloatPanel().ChangeLvTitle(false, false);
    M::FloatPanel().ChangeCurrency(false, false, false);
    // Takes the panel as its argument, so the jump waits for the cover.
    const auto fillQueue = [](MDayAndNightPanel&) {
        if (MBussinessScene* zoo = MBussinessScene::Current()) zoo->InitOrAdjustBusiness();
    };
    const auto finish = [] {
        V::UIModule().ClosePanel<MDayAndNightPanel>();
        M::FloatPanel().ChangeCurrency(true, true, true);
    };
    // The days must be above zero: for none the panel never calls finish, and nothing here would
    // close it or bring the currency bar back. Both callbacks are tied to this player as their
    // owner.
    V::UIModule().OpenPanel<MDayAndNightPanel>(false, {*this, fillQueue}, {.days = 1, .onComplete = {*this, finish}});
}

void MOpenImmdiatelyVideoPlayer::OnAdUseFail() {
    V::UIModule().ClosePanel<MDoingPanel>();
}

}  // namespace Menagerie
