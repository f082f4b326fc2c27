/*
 * Stands for one building in the catalogue and carries out what its card's buttons ask for. The
 * entry keeps the latest BuildingOffer whether or not it holds a card, and a card lent to it is
 * drawn from that offer. Linking subscribes to the card's events and unlinking undoes this, so the
 * two must stay paired. Each click handler looks up the current scene afresh, makes its checks
 * first, and closes the catalogue before handing over to placement or upgrade.
 */
#include "game/zoo/buildings/catalogue/m_building_list_item.h"

#include "framework/ui/v_ui_module.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/m.h"
#include "game/progression/achievements/m_achievement_data.h"
#include "game/progression/achievements/m_achievement_module.h"
#include "game/shop/prompts/m_request_coin_panel.h"
#include "game/zoo/buildings/catalogue/m_building_panel.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"

namespace Menagerie {
namespace {

void CloseCatalogue(bool showGold) {
    V::UIModule().ClosePanel<MBuildingPanel>();
    M::FloatPanel().ChangeCurrency(false, showGold, false);
}

}  // namespace

MBuildingListItem::MBuildingListItem(const BuildingRowData& row, const Ref<Node>& parent)
    : MBaseUIComp(kTemplate, parent), _row(row) {
    gameobject()->SetName(std::to_string(row.key));
    M::AchievementModule().onTrigger.Subscribe(*this, [this](const MAchievementData& achievement) {
        if (achievement.AsksFor(_row.key)) UpdateAchievementTriggerState();
    });
}

void MBuildingListItem::UpdateState(const MSceneData& sceneData) {
    // Done without a card too, because the panel sorts and filters its entries by their offers.
    _offer = BuildingOffer(sceneData, _row);
    if (card()) card()->Show(_row, _offer);
    UpdateAchievementTriggerState();
}

void MBuildingListItem::UpdateAchievementTriggerState() {
    if (card()) card()->ShowAchievement(M::AchievementModule().FindTaskFor(_row.key));
}

// UpdateState should have run before, or the card shows a default offer. The badge comes last
// because it is set through card(), which is null until the move.
void MBuildingListItem::LinkMBuildingItemGameObject(std::shared_ptr<MBuildingItemGameObject> card) {
    card->MoveTo(gameobject());
    card->onBuy.Subscribe(*this, [this] { OnClickBuy(); });
    card->onUpgrade.Subscribe(*this, [this] { OnClickUpgrade(); });
    card->onPlace.Subscribe(*this, [this] { OnClickPlace(); });
    card->Show(_row, _offer);
    mBuildingItemGameObject = std::move(card);
    UpdateAchievementTriggerState();
}

// Needs a linked card. If the subscriptions stayed, a click on the card in its next slot would
// also act on this building.
std::shared_ptr<MBuildingItemGameObject> MBuildingListItem::UnLinkMBuildingItemGameObject() {
    card()->onBuy.Unsubscribe(*this);
    card()->onUpgrade.Unsubscribe(*this);
    card()->onPlace.Unsubscribe(*this);
    return std::exchange(mBuildingItemGameObject, nullptr);
}

bool MBuildingListItem::CheckGold(int level) const {
    if (CanAfford(_row, level)) return true;

    CloseCatalogue(false);
    MRequestCoinPanel::OpenInPlaceOfCurrencyBar(MRequestCoinPanel::BackTo::Catalogue);
    return false;
}

void MBuildingListItem::OnClickBuy() {
    MBussinessScene* scene = MBussinessScene::Current();
    // Gold is checked before a record is created, so a refusal leaves no record behind.
    if (!scene || !CheckGold(0)) return;
    const std::shared_ptr<MBuildingData> record = scene->sceneData().CreatBuildingData(_row.key);
    if (!record) return;

    record->MarkProvisional();
    CloseCatalogue(true);
    BeginPlacement(*scene, record, false);
}

void MBuildingListItem::OnClickUpgrade() {
    MBussinessScene* scene = MBussinessScene::Current();
    MBuildingModel* model = scene ? scene->GetBuildingModel(_row.key) : nullptr;
    // The price is that of the level to be reached: a building at level 2 is checked against level
    // 3.
    if (!model || !CheckGold(model->data()->dataLevel() + 1)) return;

    CloseCatalogue(true);
    UpgradeThenReturnHome(*scene, *model, true);
}

void MBuildingListItem::OnClickPlace() {
    MBussinessScene* scene = MBussinessScene::Current();
    if (!scene) return;
    const auto records = scene->sceneData().buildingDict().GetDatas(_row.key);
    // Any copy not yet placed will do. It already has its record, so no gold is asked for.
    const auto inStock = std::ranges::find_if(records, [](const auto& record) { return !record->dataPlacement(); });
    if (inStock == records.end()) return;

    CloseCatalogue(false);
    BeginPlacement(*scene, *inStock, false);
}

}  // namespace Menagerie
