/*
 * Keeps one saved record for each feature in the Open table and opens it when its condition is
 * met. Stage changes arrive through the item module's event, while building levels are passed in
 * by a direct call. Both go through PendingOn, which picks out the records still locked behind the
 * condition in question. At launch the saved stage is applied once more without events, which
 * catches up with rows added to the table since the save.
 */
#include "game/foundation/items/m_open_module.h"

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_data.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"

namespace Menagerie {

MOpenModule& M::OpenModule() {
    return V::RequiredModule<MOpenModule>();
}

void MOpenModule::Initialize() {
    M::ItemModule().onItemChange.Subscribe(*this, [this](EItem item, int, int count) {
        if (item == EItem::GAMESTAGE) OnGameStage(count, true);
    });
}

void MOpenModule::DoStart() {
    const OpenSheetData* sheet = V::SheetData<OpenSheetData>();
    if (!sheet) return;

    MOpenDataDict& records = M::Archive().openDict();
    for (const OpenRowData& row : sheet->rows()) {
        if (!records.HasData(row.key)) records.AddData(std::make_shared<MOpenData>(row.key));
    }
    // Records whose feature is no longer in the table have no row, and are dropped from the save.
    for (const auto& record : records.GetDatas()) {
        if (!record->row()) records.DelData(record);
    }
    // Has to follow the loop above, or features new to the table would have no record to open yet.
    OnGameStage(M::ItemModule().GetGameStage(), false);
}

bool MOpenModule::HasFunction(EFunction feature) const {
    const auto record = M::Archive().openDict().GetData(static_cast<int>(feature));
    return record && record->opened();
}

void MOpenModule::OnBuildingLevel(int buildingKey, int level) {
    for (const auto& record : PendingOn(EOpenCondition::BUILDING_AT_LEVEL)) {
        const std::vector<int>& needed = record->row()->parameter;
        // PendingOn has made sure of two parameters. With 12 and 3, the feature opens when
        // building 12 reaches level 3 or is already beyond it.
        if (buildingKey == needed[0] && level >= needed[1]) record->Open();
    }
}

void MOpenModule::OnGameStage(int stage, bool announce) {
    for (const auto& record : PendingOn(EOpenCondition::GAMESTAGE)) {
        // A listener may have raised the stage again, and so opened later ones already.
        if (record->opened() || stage < record->row()->parameter[0]) continue;
        // Opened before the event, so a listener that calls HasFunction gets true, and a nested
        // stage change skips this record.
        record->Open();
        if (announce) onFunctionChange2Open.Raise(static_cast<EFunction>(record->key()), true);
    }
}

std::vector<std::shared_ptr<MOpenData>> MOpenModule::PendingOn(EOpenCondition condition) {
    const std::size_t parameterCount = condition == EOpenCondition::GAMESTAGE ? 1 : 2;
    // A copy of the list, so erasing from it leaves the archive whole. The records themselves are
    // shared, so Open() on one of them changes the save.
    auto records = M::Archive().openDict().GetDatas();
    std::erase_if(records, [&](const auto& record) {
        const OpenRowData* row = record->row();
        return record->opened() || !row || row->condition != static_cast<int>(condition) ||
               row->parameter.size() < parameterCount;
    });
    return records;
}

}  // namespace Menagerie
