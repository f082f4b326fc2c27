#include "framework/tables/v_sheet_data.h"

#include "framework/core/v.h"
#include "platform/core/log.h"

namespace Trelix {

const VRowData* VSheetData::GetRow(int key, bool tryGet) const {
    const VRowData* row = FindRow(key);
    if (!row && !tryGet && V::logEnable()) WarnOfMissingRow(key);
    return row;
}

const VRowData* VSheetData::GetRowByIndex(int index, bool tryGet) const {
    if (index >= 0 && index < rowCount()) return _rowsInOrder[index];
    if (!tryGet && V::logEnable()) Log::Warning("配置表{} 找不到第 {} 行", typeName(), index);
    return nullptr;
}

std::string VSheetData::typeName() const {
    return fmt::format("Trelix.{}SheetData", _table);
}

const VRowData* VSheetData::FindRow(int key) const {
    if (_keyIndex.empty()) {
        for (const VRowData* row : _rowsInOrder) {
            if (!_keyIndex.emplace(row->key, row).second)
                Log::Error("{},数据表包含重复ID项目,ID {}", typeName(), row->key);
        }
    }
    const auto found = _keyIndex.find(key);
    return found == _keyIndex.end() ? nullptr : found->second;
}

void VSheetData::WarnOfMissingRow(int key) const {
    Log::Warning("配置表{} 无法找到配置行 {}", typeName(), key);
}

}  // namespace Trelix
