/*
 * Shows two saves side by side as cards and carries out the player's choice.
 * `MAccountComparisonArgs::Of` reduces a save to the figures on its card plus the account to bind,
 * and `Open` builds one card for the cloud and one for the device. Keeping the device's save binds
 * it, marks the login reward as due and runs the login's callback. Taking the cloud's save clears
 * that mark and applies the downloaded text.
 */
#include "game/home/account/m_archive_comparison_panel.h"

#include "game/foundation/items/m_item_data.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/m_base_ui_comp.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/account/m_account_login.h"

namespace Menagerie {
namespace {

constexpr char kCardTemplate[] = "fbconparisom_item";

constexpr int kKeepDeviceSaveText = 100411;
constexpr int kTakeCloudSaveText = 100412;

}  // namespace

enum class EArchiveLocation { Cloud, Local };

struct MFBComparisonPanelView : VView {
    Ref<RectTransform> group_recttransform;

    VIEW_FIELDS(MFBComparisonPanelView, group_recttransform);
};

struct MFBComparisonItemView : VView {
    Ref<Label> level_label;
    Ref<Label> lvnum_label;
    Ref<Label> dollar_label;
    Ref<Label> gold_label;
    Ref<Image> up_image;
    Ref<Image> down_image;
    Ref<Button> load_button;
    Ref<Label> load_label;

    VIEW_FIELDS(MFBComparisonItemView, level_label, lvnum_label, dollar_label, gold_label, up_image, down_image,
                load_button, load_label);
};

/// The card of one save.
class MArchiveComparisonItem final : public MComponent<MFBComparisonItemView> {
public:
    // Both cards share one template and differ only in arrow and button text: down for fetching
    // the cloud's save, up for keeping the device's. The click handler is supplied by the panel,
    // so the card knows nothing of binding.
    MArchiveComparisonItem(const Ref<Node>& parent, EArchiveLocation archiveLocation,
                           const MAccountComparisonArgs& save, std::function<void()> onChosen)
        : MComponent(kCardTemplate, parent) {
        MV->level_label->SetText(std::to_string(save.gameStage));
        MV->lvnum_label->SetText(std::to_string(save.playerLV));
        MV->dollar_label->SetText(MTools::FormatMoney(save.dollar));
        MV->gold_label->SetText(MTools::FormatMoney(save.gold));

        const bool isCloud = archiveLocation == EArchiveLocation::Cloud;
        MV->down_image->node().SetActive(isCloud);
        MV->up_image->node().SetActive(!isCloud);
        MV->load_label->SetText(VTools::GetLanguageText(isCloud ? kTakeCloudSaveText : kKeepDeviceSaveText));
        OnClick(MV->load_button, std::move(onChosen));
    }
};

// Level and stage are read from the item dictionary just like the currencies. An item without a
// record counts as 0, so a new save shows zeros.
MAccountComparisonArgs MAccountComparisonArgs::Of(const MArchive& save, std::string archiveJson, std::string platform,
                                                  std::string userid) {
    const auto count = [&](EItem item) {
        const auto record = save.itemDict().GetData(static_cast<int>(item));
        return record ? record->num : 0;
    };
    return {.playerLV = count(EItem::LEVEL),
            .gameStage = count(EItem::GAMESTAGE),
            .dollar = count(EItem::DOLLAR),
            .gold = count(EItem::GOLD),
            .archiveJson = std::move(archiveJson),
            .platform = std::move(platform),
            .userid = std::move(userid)};
}

MArchiveComparisonPanel::MArchiveComparisonPanel() : MPanel("fbconparisom_panel", EFixDepthPanel::FBCompare) {
    // The cards are built directly in `Open`, so their template is declared as a need of the panel
    // beforehand.
    Needs({MTools::GetComponentPath(kCardTemplate)});
}

void MArchiveComparisonPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    const Args& choice = args.Get<Args>();
    _selectCallBack = choice.selectCallBack;

    // Cards left from an earlier opening go first, or the group would hold four.
    DestroyCards();
    const Ref<Node> group = MV->group_recttransform->node();
    _comparisonItems = {MakeChild<MArchiveComparisonItem>(group, EArchiveLocation::Cloud, choice.cloud,
                                                          [this, save = choice.cloud] { TakeCloudSave(save); }),
                        MakeChild<MArchiveComparisonItem>(group, EArchiveLocation::Local, choice.local,
                                                          [this, save = choice.local] { KeepDeviceSave(save); })};
}

void MArchiveComparisonPanel::Closed() {
    DestroyCards();
    MPanel::Closed();
}

void MArchiveComparisonPanel::DestroyCards() {
    // The list is emptied before the first removal, so a repeated call, such as `Open` after
    // `Closed`, finds nothing left to remove.
    for (const auto& card : std::exchange(_comparisonItems, {})) RemoveFromDirveList(card, true);
}

void MArchiveComparisonPanel::KeepDeviceSave(const MAccountComparisonArgs& save) {
    CloseSelf();
    // Taken out of the member, so the panel stops holding the login, which the callback keeps
    // alive, and a later choice cannot run it again.
    const Callback<> afterChoice = std::exchange(_selectCallBack, {});

    Log::Info("存档绑定");
    // A failed binding ends here with the failure message: no reward becomes due and the login is
    // not called back.
    if (!M::Archive().BindAccountInfo(save.platform, save.userid)) return MAccountLogin::PopLoginFailTips();

    // Has to precede the callback, because the Facebook login looks for this mark there and pays
    // only if it finds it.
    M::Archive().SetFbLoginReward(MArchive::kLoginRewardDue);
    afterChoice();
}

void MArchiveComparisonPanel::TakeCloudSave(const MAccountComparisonArgs& save) {
    // Cleared before the save is applied, since that restarts the game and the login's callback
    // does not run on this path.
    M::Archive().SetFbLoginReward(MArchive::kNoLoginRewardDue);
    M::Archive().ApplyCloudArchive(save.platform, save.userid, save.archiveJson);
}

}  // namespace Menagerie
