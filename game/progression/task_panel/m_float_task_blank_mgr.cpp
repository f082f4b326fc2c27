/*
 * Shows, after a level, a toast for each daily task that the level has moved forward. ShowEffect
 * gives every task its own toast and lets Update judge whether there is something to tell. Those
 * that say yes are started one after the other, while the rest stay hidden. Each toast remembers
 * the task as last seen, and that memory decides what counts as new.
 */
#include "game/progression/task_panel/m_float_task_blank_mgr.h"

#include "game/foundation/ui/panel_kit.h"
#include "game/foundation/widgets/m_progress_image.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/progression/daily_tasks/m_daily_task_module.h"
#include "game/progression/task_panel/task_icons.h"
#include "platform/anim/animator.h"

namespace Menagerie {
namespace {

constexpr Vec2 kOffScreen{-500, 0};
constexpr float kSecondsUntilFirst = 0.1f;
constexpr float kSecondsBetween = 1.3f;
constexpr float kFillSeconds = 0.25f;

// The share of the task's progress that came from the last level. Types without a case here yield
// 0, so they get no toast.
int AddedByLastLevel(const MDailyTaskData& task) {
    const auto& level = MahjPlayGameLogic::MGamePlaySingle::Current().levelAnalyData();
    switch (task.dailyTaskTypeEnum) {
        case MDailyTaskTypeEnum::mahjong_clear: return level.GetClearMahjong();
        case MDailyTaskTypeEnum::level_win: return level.win_lost == 0 ? 1 : 0;
        case MDailyTaskTypeEnum::item_use: return level.GetItemCount(static_cast<EItem>(task.taskParamerter));
        default: return 0;
    }
}

}  // namespace

struct MFloatTaskBlankUICompView : VView {
    Ref<Image> itemicon_image;
    Ref<Label> title_label;
    Ref<MProgressImage> progress_image;
    Ref<Image> reward_1_image;
    Ref<Label> reward_1_label;

    VIEW_FIELDS(MFloatTaskBlankUICompView, itemicon_image, title_label, progress_image, reward_1_image, reward_1_label);
};

MFloatTaskUIComp::MFloatTaskUIComp(const Ref<Node>& parent) : MComponent(kTemplate, parent) {
    recttransform()->SetAnchoredPosition(kOffScreen);
}

bool MFloatTaskUIComp::Update(const MDailyTaskData& task) {
    Hide();
    // Stored before the tests below can return, so that a toast which stays hidden also remembers
    // the progress it has seen.
    const MDailyTaskData last = std::exchange(_taskEventArgs, task);
    const bool isSameTask = last.rowKey == task.rowKey && last.daylyTag == task.daylyTag;
    // Another task, or the same one on another day, is measured against 0. If 3 was seen and it is
    // still 3, there is no toast; a new task at 3 goes on to the next tests.
    if (task.CurrentProgress == (isSameTask ? last.CurrentProgress : 0)) return false;
    // What was claimed before this launch has not been seen here, but no level has added to it since.
    if (task.IsGotReward) return false;
    const int fakeProgress = AddedByLastLevel(task);
    if (fakeProgress == 0) return false;

    gameobject()->SetActive(true);
    ShowTaskIcon(*MV->itemicon_image, task.iconName);
    ShowTaskReward(*MV->reward_1_image, *MV->reward_1_label, task.reward());
    MV->title_label->SetText(VTools::GetLanguageText(task.titleDesc));
    // The bar starts where it stood before the level: at progress 5, of which the level added 2,
    // it shows the share of 3. PlayCircle then fills it to the share of 5.
    MV->progress_image->SetFillAmount(task.ShareOf(task.CurrentProgress - fakeProgress));
    return true;
}

void MFloatTaskUIComp::PlayCircle() {
    gameobject()->Get<Animator>()->SetTrigger("circle");

    const Ref<MProgressImage> bar = MV->progress_image;
    const float share = _taskEventArgs.ShareOf(_taskEventArgs.CurrentProgress);
    TweenValue(*this, bar->FillAmount(), share, kFillSeconds, [bar](float amount) { bar->SetFillAmount(amount); })
        .SetDelay(kFillSeconds)
        .Unscaled();
}

// When it is shown again, its animator starts over in "emptymove".
void MFloatTaskUIComp::Hide() {
    // A fill still running would go on writing its amounts over the start value that Update sets
    // next.
    KillTweensOwnedBy(*this);
    gameobject()->SetActive(false);
}

void MFloatTaskBlankMgr::ShowEffect() {
    HideFloatTaskBlank();

    const std::vector<int> keys = M::DailyTaskModule().GetAllDailyTaskRowKey();
    while (_complist.size() < keys.size()) _complist.push_back(MakeChild<MFloatTaskUIComp>(_rect));

    float delay = kSecondsUntilFirst;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        MFloatTaskUIComp& toast = *_complist[i];
        if (!toast.Update(*M::DailyTaskModule().TryGetTaskEventArgs(keys[i]))) continue;

        // The reference stays good when the list grows, since the list holds pointers and drops
        // none.
        Delay(toast, delay, [&toast] { toast.PlayCircle(); });
        // Only shown toasts move the delay on, so they start at 0.1, 1.4 and 2.7 seconds, with no
        // gaps for hidden ones.
        delay += kSecondsBetween;
    }
}

void MFloatTaskBlankMgr::HideFloatTaskBlank() {
    for (const auto& toast : _complist) toast->Hide();
}

}  // namespace Menagerie
