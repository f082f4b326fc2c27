/*
 * Keeps the list of sale groups and passes game events on to them. Init makes the groups that the
 * game stage allows, then hooks the item, heartbeat and scene events; a later change of stage can
 * add further groups. TryPopSalePack asks the groups in turn for a due pack and starts it. The
 * attention mark has two sources, a pack chosen for each scarce item and a pack close to its end,
 * which IsMarkable merges into one key.
 */
#include "game/shop/sales/m_sale_pack_module.h"

#include "framework/assets/loading/v_scene_module.h"
#include "framework/tables/shop_tables.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/constants/e_constance_id.h"
#include "game/foundation/events/m_heart_beat_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/tools/m_extand.h"
#include "game/shop/sales/m_sale_group_factory.h"
#include "game/zoo/buildings/m_building_data.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "platform/core/log.h"

namespace Menagerie {
namespace {

constexpr int kNoPack = MSaleGroupArgs::kNoPack;

constexpr std::pair<EItem, EConstanceID> kScarcityBounds[] = {
    {EItem::DOLLAR, EConstanceID::CashPackAttention},
    {EItem::HINT_FUN, EConstanceID::HintPackAttention},
    {EItem::SHUFFLE_FUN, EConstanceID::ShufflePackAttention},
    {EItem::FIREWORK_FUN, EConstanceID::FireworkPackAttention},
    {EItem::CLEAN_FUN, EConstanceID::CleanPackAttention},
};

// Indexes by distance from BeginnerPack, so the names must follow the order of the enum. The
// assert compares only the number of names, not their order.
const char* NameOf(ESaleGroup group) {
    constexpr std::array kNames{"BeginnerPack", "CashVaultPack", "SupportPack", "Wickmoor", "Building"};
    static_assert(
        std::ssize(kNames) == static_cast<int>(kLastSaleGroup) - static_cast<int>(ESaleGroup::BeginnerPack) + 1,
        "a name for each group");
    return kNames.at(static_cast<int>(group) - static_cast<int>(ESaleGroup::BeginnerPack));
}

/// The stage above which the group exists; negative for never.
int GetLimitGameStage(int groupId) {
    const auto rows = V::Rows<SalesRowData>();
    // Only the group's first row in table order decides; openLevel in its other rows is not read
    // here.
    const auto first = std::ranges::find(rows, groupId, &SalesRowData::saleGroup);
    return first != rows.end() ? first->openLevel : -1;
}

}  // namespace

MSalePackModule& M::SalePackModule() {
    return V::RequiredModule<MSalePackModule>();
}

void MSalePackModule::Init() {
    if (std::exchange(_inited, true)) return;

    // The groups come first, since their constructors take up saved packs again and
    // InitAttentionMarks below searches the packs on show.
    InitSaleGroupMGRS(M::ItemModule().GetGameStage());
    M::ItemModule().onItemChange.Subscribe(*this, [this](EItem item, int, int count) { OnItemChange(item, count); });
    M::HeartBeatModule().onTimeHeartbeat.Subscribe(*this, [this](DateTime) { MSalePackModuleTimebeat(); });
    InitAttentionMarks();

    V::SceneMudule().onEnterScene.Subscribe(*this, [this](VScene& scene) { OnEnterScene(&scene); });
    // The subscription serves later scenes, and the current one is hooked by hand. The cast in
    // OnEnterScene lets null or a scene of another kind pass without effect.
    OnEnterScene(MBussinessScene::Current());
}

void MSalePackModule::InitSaleGroupMGRS(int stage) {
    MSaleGroupArgsDict& records = M::Archive().saleGroupArgsDict();
    for (int id = static_cast<int>(ESaleGroup::BeginnerPack); IsSaleGroup(id); ++id) {
        const auto kind = static_cast<ESaleGroup>(id);
        if (!records.HasGroupArgs(id)) {
            records.AddGroupArgs({.groupId = id});
            if (LOGOPEN) Log::Info("添加 ESaleGroup = {}", NameOf(kind));
        }

        // A group joins strictly above the limit: with openLevel 5 it is kept out at stage 5 and
        // made at stage 6. Its saved record is added either way.
        const int limit = GetLimitGameStage(id);
        // This runs again at each change of stage, and a second group of the same kind would
        // answer the same trigger on the same record.
        if (std::ranges::count(mSaleGroupList, kind, &MSaleGroup::GetESaleGroup) > 0) {
            if (LOGOPEN) Log::Info("已经    添加 ESaleGroup = {}管理器", NameOf(kind));
        } else if (limit < 0 || stage <= limit) {
            if (LOGOPEN) Log::Info("因为等级限制，阻止添加 ESaleGroup = {}管理器", NameOf(kind));
        } else {
            mSaleGroupList.push_back(MSaleGroupFactory::CreateSaleGroup(*this, records.GetSaleGroupArgs(id)));
            if (LOGOPEN) Log::Info("添加 ESaleGroup = {}管理器", NameOf(kind));
        }
    }
}

void MSalePackModule::InitAttentionMarks() {
    for (const auto& [item, row] : kScarcityBounds) {
        if (const std::optional<int> bound = ConstanceValue(row)) _eItemToAttentionMark[item] = *bound;
        OnCheckItemResource(item, M::ItemModule().GetItemNum(item), true);
    }
    limitMinutes = ConstanceValue(EConstanceID::TimePackAttention).value_or(limitMinutes);
}

void MSalePackModule::OnEnterScene(VScene* scene) {
    auto* zoo = dynamic_cast<MBussinessScene*>(scene);
    if (!zoo) return;

    zoo->onUpgradeBuildingModel.Subscribe(*this, [this](MBuildingModel& model) { NotifyBuildingLevelChange(model); });
}

void MSalePackModule::NotifyBuildingLevelChange(const MBuildingModel& model) {
    onBuildingLevelChange.Raise(model.data()->key(), model.data()->uiLevel());
}

void MSalePackModule::OnItemChange(EItem item, int count) {
    if (item == EItem::GAMESTAGE) {
        // New groups subscribe to the stage trigger in their constructors, so they must exist
        // before it is raised, or the stage that unlocks a group could not queue its packs.
        InitSaleGroupMGRS(count);
        onTriggerGameStage.Raise(count);
    }
    OnCheckItemResource(item, count, false);
}

std::optional<int> MSalePackModule::TryPopSalePack() {
    for (const auto& group : mSaleGroupList) {
        const std::optional<int> key = group->TryGetPopablePack();
        if (!key) continue;

        // One pack per call: groups further down the list are not asked and keep their queues.
        group->SetCurrentPackArgs(*key, MArchive::now());
        UpdateWhenSalePackCountChanged();
        return key;
    }
    return {};
}

std::vector<MSalePackMsg> MSalePackModule::GetAllShowingSalePackMsgList() const {
    std::vector<MSalePackMsg> packs;
    for (const auto& group : mSaleGroupList) {
        if (const auto pack = group->GetShowingSalePackMsg()) packs.push_back(*pack);
    }
    return packs;
}

void MSalePackModule::UpdateWhenSalePackCountChanged() {
    onShowingSalePackCountChange.Raise(!GetAllShowingSalePackMsgList().empty());
}

int MSalePackModule::IsMarkable() const {
    for (const auto& [item, key] : _eItemToKey) {
        if (key > 0) return key;
    }
    return _timeoutKey;
}

void MSalePackModule::OnCheckItemResource(EItem item, int count, bool isStart) {
    const int* bound = _eItemToAttentionMark.Find(item);
    // At start the marks are worked out even with nobody listening; later changes are passed over
    // until somebody does.
    if (!bound || (!isStart && !onSalepackMarkChanged.hasSubscribers())) return;

    // With a bound of 3, a count of 4 clears the item's pack and a count of 3 looks for one. When
    // no pack on show suits, the earlier choice stays.
    _eItemToKey[item] = count > *bound ? kNoPack : BestPackFor(item).value_or(_eItemToKey.ValueOr(item, kNoPack));
    onSalepackMarkChanged.Raise(IsMarkable() > 0);
}

// The first pack that recommends the item wins at once, even over an earlier one that holds more.
// Otherwise the largest single count wins and a tie keeps the earlier pack: of 5, 8 and 8 the
// second is chosen.
std::optional<int> MSalePackModule::BestPackFor(EItem item) const {
    std::optional<int> best;
    int most = 0;
    for (const MSalePackMsg& pack : GetAllShowingSalePackMsgList()) {
        const SalesRowData& row = *V::RowData<SalesRowData>(pack.salePackKey);
        if (std::ranges::count(row.recommend, static_cast<int>(item)) > 0) return row.key;

        for (const MProductItem& content : MExtand::GetItemListFromSalesData(row)) {
            if (content.item != item || content.count <= most) continue;
            most = content.count;
            best = row.key;
        }
    }
    return best;
}

void MSalePackModule::MSalePackModuleTimebeat() {
    if (!onSalepackMarkChanged.hasSubscribers()) return;

    _timeoutKey = TryToGetSalePackThatIsNearToEnd().value_or(kNoPack);
    onSalepackMarkChanged.Raise(IsMarkable() > 0);
}

std::optional<int> MSalePackModule::TryToGetSalePackThatIsNearToEnd() const {
    std::optional<int> last;
    for (const MSalePackMsg& pack : GetAllShowingSalePackMsgList()) {
        const std::optional<TimeSpan> left = pack.saleGroup->TryToGetRemainTime();
        // Groups with no time running give no value and are skipped. Later finds replace earlier
        // ones, so of two packs under the limit the one whose group was made later is returned.
        if (left && left->totalMinutes() < limitMinutes) last = pack.salePackKey;
    }
    return last;
}

void MSalePackModule::DoDestroy() {
    for (const auto& group : mSaleGroupList) group->EndLife();
    onShowingSalePackCountChange.Clear();
    onSalepackMarkChanged.Clear();
    VModule::DoDestroy();
}

}  // namespace Menagerie
