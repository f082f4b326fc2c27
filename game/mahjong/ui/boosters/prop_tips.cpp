/*
 * Collects signs that the player is stuck and then highlights the booster that the level
 * recommends. Both watchers share one cycle: matches raise matchCardCount until isWatching()
 * holds, ShowTip() lights a button, and Break() puts it out and starts over. They differ in the
 * sign they collect, idle time or taps, which each clears in its own Begin().
 */
#include "game/mahjong/ui/boosters/prop_tips.h"

#include "framework/core/v.h"
#include "game/foundation/constants/e_constance_id.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/ui/m_gaming_panel.h"
#include "platform/core/time.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

namespace {

constexpr int kUsualPairsBeforeTips = 1;

constexpr float kIdleSeconds = 10;
constexpr int kFruitlessClicks = 5;

int PairsBeforeTips() {
    if (const std::optional<int> pairs = ConstanceValue(EConstanceID::PairsBeforeTips)) return *pairs;
    Log::Error("The Constance table has no value {}.", static_cast<int>(EConstanceID::PairsBeforeTips));
    return kUsualPairsBeforeTips;
}

}  // namespace

// The limit is read once, at construction. With a limit of 1, isWatching() needs a count above 1,
// so the second match starts the watch.
IPropTipFunc::IPropTipFunc(MGamingPanel& panel) : m_GamingPanel(panel), LimitCount(PairsBeforeTips()) {}

void IPropTipFunc::OnCreate() {
    VLogic::OnCreate();
    MGamePlaySingle& driver = MGamePlaySingle::Current();
    driver.onNotifyGameResult.Subscribe(*this, [this](EGameProgresss) { Stop(); });
    driver.onMatchedCard.Subscribe(*this, [this](int, int) { ++matchCardCount; });
    driver.onUsefulOperate.Subscribe(*this, [this] { Break(); });
}

void IPropTipFunc::Break() {
    Begin();
    if (const auto shown = std::exchange(_lastItem, std::nullopt))
        m_GamingPanel.ShowPropBtnHighLight(*shown, false, false);
}

void IPropTipFunc::Stop() {
    matchCardCount = 0;
    Break();
}

void IPropTipFunc::ShowTip() {
    const EItem item = MGamePlaySingle::Current().GetRecommondPropItem();
    // The panel calls Break() on the tips before it lights a button, so _lastItem may be set only
    // after it returns. False means that a booster is lit already; then only the signs are
    // cleared.
    if (m_GamingPanel.ShowPropBtnHighLight(item, true, false)) _lastItem = item;
    Begin();
}

void MPropTipFuncByTime::OnCreate() {
    IPropTipFunc::OnCreate();
    MGamePlaySingle::Current().onClickCard.Subscribe(*this, [this] { Break(); });
}

void MPropTipFuncByTime::DoUpdate() {
    IPropTipFunc::DoUpdate();
    if (!isWatching()) return;

    // A frame that long is the game standing still, not the player.
    if (Time::unscaledDeltaTime() < 1) _time += Time::unscaledDeltaTime();
    // _time keeps growing while the level is not in play, so a tip that is due then comes with the
    // first frame of play.
    if (_time >= kIdleSeconds && MGamePlaySingle::Current().IsGaming()) ShowTip();
}

void MPropTipFuncByClick::OnCreate() {
    IPropTipFunc::OnCreate();
    // A tap only counts here, so a tip from this watcher stays lit until a useful move; one from
    // the idle watcher goes with the next tap.
    MGamePlaySingle::Current().onClickCard.Subscribe(*this, [this] { CountClick(); });
}

void MPropTipFuncByClick::CountClick() {
    // Taps before the watch starts are not counted. After that, taps 1 to 4 return here and the
    // fifth shows the tip.
    if (!isWatching() || ++clickCount < kFruitlessClicks) return;
    if (V::logEnable()) Log::Info("MPropTipFuncByClick , clickCount = {0}", clickCount);
    ShowTip();
}

}  // namespace Menagerie
