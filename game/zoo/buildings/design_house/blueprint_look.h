#pragma once

#include "framework/tables/building_tables.h"
#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {

/// Shows the picture and the name of a blueprint's building. `EAtlas::designhouse_icons` must be loaded.
inline void ShowBlueprint(const WorkshopRowData& blueprint, Image& icon, Label& name) {
    icon.SetSprite(MTools::GetSprite(EAtlas::designhouse_icons, blueprint.shadowicon));
    name.SetText(VTools::GetLanguageText(V::RowData<BuildingRowData>(blueprint.building)->name));
}

}  // namespace Menagerie
