/*
 * Draws one daily task as a card with two faces, unclaimed and claimed, and leads a tap to the
 * place where the task can be done. ShowTask ties the card to a table row, draws it once without
 * an effect and then listens for changes, which arrive in Update. Update either sets a resting
 * state through ShowClaimed or plays the sweep that uncovers the claimed face. The card credits
 * nothing: it shows a reward and ends with its flight.
 */
#include "game/progression/task_panel/m_daily_task_ui_comp.h"

#include "game/foundation/ui/panel_kit.h"
#include "game/foundation/widgets/m_progress_image.h"
#include "game/progression/daily_tasks/m_daily_task_module.h"
#include "game/progression/rewards.h"
#include "game/progression/task_panel/m_game_task_panel.h"
#include "game/progression/task_panel/task_icons.h"
#include "platform/ui/coordinates.h"
#include "platform/ui/mask.h"

namespace Menagerie {
namespace {

// The mask's full size. The sweep widens it from 0 to 620 and leaves the height alone.
constexpr Vec2 kMaskSize{620, 600};

// The steps of the reward effect, in their order.
constexpr float kSecondsUntilSweep = 0.27f;
constexpr float kSweepSeconds = 0.6f;
constexpr float kStampSeconds = 0.5f;
// With this last step, the reward flies 0.27 + 0.6 + 0.5 + 0.5 = 1.87 seconds after the effect
// began.
constexpr float kTickSeconds = 0.5f;

}  // namespace

struct MGameTaskCompView : VView {
    Ref<Button> bg_button;
    Ref<Image> itemicon_image;

    Ref<Node> unclaimed_transform;
    Ref<Label> title_label;
    Ref<MProgressImage> progress_image;
    Ref<Label> progress_label;
    Ref<Image> reward_1_image;
    Ref<Label> reward_1_label;

    // The claimed face, which the mask uncovers from the left.
    Ref<Image> gotbgmask_image;
    Ref<RectTransform> flowlight_recttransform;
    Ref<Label> titlecomplete_label;
    Ref<Image> reward_2_image;
    Ref<Label> reward_2_label;
    Ref<Image> complete_image;
    Ref<Image> hook_image;

    VIEW_FIELDS(MGameTaskCompView, bg_button, itemicon_image, unclaimed_transform, title_label, progress_image,
                progress_label, reward_1_image, reward_1_label, gotbgmask_image, flowlight_recttransform,
                titlecomplete_label, reward_2_image, reward_2_label, complete_image, hook_image);

    /// Without the mask, all of the claimed face is seen, and more cheaply.
    void EnableMask(bool isEnabled) const {
        gotbgmask_image->SetEnabled(isEnabled);
        gotbgmask_image->node().Get<Mask>()->SetEnabled(isEnabled);
        flowlight_recttransform->node().SetActive(isEnabled);
    }
};

MDailyTaskUIComp::MDailyTaskUIComp(MGameTaskPanel& panel, const Ref<Node>& parent)
    : MComponent(kTemplate, parent), _taskPanel(panel) {
    // Bound once for the card's whole life. The handler looks up the task type at the tap, so it
    // stays right when ShowTask gives the card another row.
    OnClick(MV->bg_button, [this] { OnClickToTask(); });
}

void MDailyTaskUIComp::ShowTask(int rowKey) {
    // A card can be given one row after another, and changes to the former one must not be drawn
    // on it any more.
    StopListening();
    _rowKey = rowKey;
    // Reset before the early return, so a card hidden for want of a task does not count as full.
    _isFull = false;

    const MDailyTaskData* task = M::DailyTaskModule().TryGetTaskEventArgs(rowKey);
    gameobject()->SetActive(task != nullptr);
    if (!task) return;

    _taskTypeEnum = task->dailyTaskTypeEnum;
    MV->bg_button->node().SetName(EnumNames(_taskTypeEnum).at(static_cast<std::size_t>(_taskTypeEnum)));
    ShowTaskIcon(*MV->itemicon_image, task->iconName);
    ShowTaskReward(*MV->reward_1_image, *MV->reward_1_label, task->reward());
    // Both faces carry the same reward and title, so the sweep changes the look and not the
    // content.
    ShowTaskReward(*MV->reward_2_image, *MV->reward_2_label, task->reward());
    MV->title_label->SetText(VTools::GetLanguageText(task->titleDesc));
    MV->titlecomplete_label->SetText(MV->title_label->text());

    // Drawn before listening begins and without the effect, so a reward claimed earlier appears at
    // once as claimed.
    Update(*task, false);
    M::DailyTaskModule().AddUICompListener(rowKey, _listener, std::bind_front(&MDailyTaskUIComp::Update, this));
}

void MDailyTaskUIComp::DoDestroy() {
    StopListening();
    MComponent::DoDestroy();
}

void MDailyTaskUIComp::Update(const MDailyTaskData& task, bool withRewardEffect) {
    // Full means that the goal is reached and the reward still waits; a claimed task is finished
    // but no longer full.
    _isFull = task.isFinished() && !task.IsGotReward;
    MV->bg_button->SetInteractable(!task.isFinished());
    MV->progress_image->SetFillAmount(task.ShareOf(task.CurrentProgress));
    MV->progress_label->SetText(fmt::format("{0}/{1}", task.CurrentProgress, task.MaxProgress));

    // A running effect would go on changing the mask and the stamp under the new state. Killing it
    // also drops its flight if that has not started yet.
    _rewardEffect.Kill();
    withRewardEffect ? PlayRewardEffect(task.reward()) : ShowClaimed(task.IsGotReward);
}

void MDailyTaskUIComp::ShowClaimed(bool isClaimed) {
    MV->unclaimed_transform->SetActive(!isClaimed);
    MV->gotbgmask_image->node().SetActive(isClaimed);
    // The size here, and the scale and fill below, are the values that the effect animates.
    // Setting them again clears away what an effect killed halfway has left.
    MV->gotbgmask_image->rectTransform()->SetSizeDelta(kMaskSize);
    MV->EnableMask(false);

    MV->complete_image->node().SetActive(isClaimed);
    MV->complete_image->node().SetLocalScale(1);
    MV->hook_image->SetFillAmount(1);
}

// The unclaimed face stays on, since the mask starts with no width and covers it bit by bit.
void MDailyTaskUIComp::PlayRewardEffect(MProductItem reward) {
    Node& stamp = MV->complete_image->node();
    MV->gotbgmask_image->node().SetActive(true);
    MV->EnableMask(true);
    stamp.SetActive(false);

    // Taken now and copied into the last callback, so the flight starts from where the reward
    // stood when the effect began.
    const Vec2 from = ScreenPointOf(MV->reward_2_image->node());
    _rewardEffect =
        Sequence(*this)
            .AppendInterval(kSecondsUntilSweep)
            .Append(TweenSizeDelta(*this, MV->gotbgmask_image->rectTransform(), kMaskSize, kSweepSeconds)
                        .From(Vec2(0, kMaskSize.y)))
            .AppendCallback([this] { MV->complete_image->node().SetActive(true); })
            .Append(TweenScale(*this, stamp, 1, kStampSeconds).From(Vec3(2, 2, 0.5f)).SetEase(Ease::InOutQuint))
            .Append(TweenFill(*this, MV->hook_image, 1, kTickSeconds).From(0))
            .AppendCallback([from, reward] { FlyReward(from, reward); });
}

// Update switches the button off once the task is finished, so a tap leads on only while there is
// something left to do. Three of the types are all served by playing a level.
void MDailyTaskUIComp::OnClickToTask() {
    switch (_taskTypeEnum) {
        case MDailyTaskTypeEnum::open_zoo: return _taskPanel->GoToOpenZoo();
        case MDailyTaskTypeEnum::build: return _taskPanel->GoToCatalogue();
        case MDailyTaskTypeEnum::item_use:
        case MDailyTaskTypeEnum::level_win:
        case MDailyTaskTypeEnum::mahjong_clear: return _taskPanel->GoToLevel();
    }
}

}  // namespace Menagerie
