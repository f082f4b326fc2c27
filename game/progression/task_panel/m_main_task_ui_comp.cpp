/*
 * Draws one achievement as a row, from its table row, its first goal and its first reward, and
 * plays its receipt. The receipt is booked in the record first and then shown by two timelines
 * that run side by side: one fills the tick and sends the rewards flying, the other hides the row
 * and at last destroys it.
 */
#include "game/progression/task_panel/m_main_task_ui_comp.h"

#include "framework/tables/building_tables.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/progression/achievements/m_achievement_data.h"
#include "game/progression/rewards.h"
#include "game/progression/task_panel/m_game_task_panel.h"
#include "game/progression/task_panel/task_icons.h"
#include "platform/anim/animator.h"
#include "platform/ui/coordinates.h"

namespace Menagerie {
namespace {

constexpr float kTickSeconds = 0.4f;
// Must stay above kTickSeconds, or the row would begin to hide before its rewards have left.
constexpr float kSecondsUntilHide = 0.6f;
constexpr float kHideSeconds = 1.2f;

}  // namespace

struct MMainTaskCompView : VView {
    Ref<Button> bg_button;
    Ref<Label> goal_label;
    Ref<Label> title_label;
    Ref<Image> itemicon_image;
    Ref<Image> reward_1_image;
    Ref<Label> reward_1_label;
    Ref<Node> shortcut_transform;
    Ref<Image> hook_image;

    VIEW_FIELDS(MMainTaskCompView, bg_button, goal_label, title_label, itemicon_image, reward_1_image, reward_1_label,
                shortcut_transform, hook_image);
};

MMainTaskUIComp::MMainTaskUIComp(MGameTaskPanel& panel, std::shared_ptr<MAchievementData> record,
                                 const Ref<Node>& parent)
    : MComponent(kTemplate, parent), _taskPanel(panel), _achievementData(std::move(record)) {
    gameobject()->SetName(std::to_string(TaskKey()));
    OnClick(MV->bg_button, [this] { OnClickToTask(); });
    UpdateUIState();
}

int MMainTaskUIComp::TaskKey() const {
    return _achievementData->key();
}

bool MMainTaskUIComp::IsPlayEffect() const {
    return _achievementData->completed() && !_achievementData->uiReceived();
}

void MMainTaskUIComp::UpdateUIState() {
    if (V::logEnable()) Log::Info("主线任务数据更新: datakey = {}", TaskKey());

    const AchievementRowData& row = *_achievementData->row();
    MV->goal_label->SetText(row.des > 0 ? VTools::GetLanguageText(row.des) : "");
    MV->itemicon_image->SetSprite(MTools::GetSprite(EAtlas::building_task_icon, row.buildingicon));
    MV->itemicon_image->SetNativeSize();

    const std::vector<AchievementGoal>& goals = _achievementData->goals();
    // The first goal alone names the row. With no goals, or no table row for the building, the
    // title is blank.
    const BuildingRowData* building = goals.empty() ? nullptr : V::RowData<BuildingRowData>(goals.front().buildingKey);
    MV->title_label->SetText(building ? VTools::GetLanguageText(building->name) : "");

    const std::vector<MProductItem> rewards = _achievementData->rewards();
    // Without rewards, the icon and the count stay as the template has them.
    if (!rewards.empty()) ShowTaskReward(*MV->reward_1_image, *MV->reward_1_label, rewards.front());

    // The shortcut and the tick stand for unfinished and received; PlayEffect swaps them.
    MV->shortcut_transform->SetActive(true);
    MV->hook_image->node().SetActive(false);
}

void MMainTaskUIComp::PlayEffect() {
    // If the record refuses the receipt, nothing is shown and the row stays.
    if (!_achievementData->UIReceive()) return;

    MV->shortcut_transform->SetActive(false);
    MV->hook_image->node().SetActive(true);
    // Rewards fly once the tick is full, at 0.4 seconds. All of them fly from the one icon, though
    // the row shows just the first.
    TweenFill(*this, MV->hook_image, 1, kTickSeconds).From(0).OnComplete([this] {
        const Vec2 from = ScreenPointOf(MV->reward_1_image->node());
        for (const MProductItem& reward : _achievementData->rewards()) FlyReward(from, reward);
    });
    // Counted from the same start as the tick: the hide animation begins at 0.6 seconds and the
    // row is destroyed at 1.8.
    Sequence(*this)
        .AppendInterval(kSecondsUntilHide)
        .AppendCallback([this] { gameobject()->Get<Animator>()->SetTrigger("hide"); })
        .AppendInterval(kHideSeconds)
        .AppendCallback([this] { Destroy(); });
}

void MMainTaskUIComp::OnClickToTask() {
    // The test for empty goals also guards the front() below.
    if (_achievementData->completed() || _achievementData->goals().empty()) return;
    _taskPanel->GoToBuilding(_achievementData->goals().front().buildingKey);
}

}  // namespace Menagerie
