/*
 * Chooses the zoo area that a level is played for and turns its table row into a target. The rows
 * of the open areas are gathered first, then one is drawn, and its texts are copied, so the target
 * does not depend on the row afterwards.
 */
#include "game/mahjong/level/m_target_card_data.h"

#include "framework/tables/zoo_tables.h"
#include "game/foundation/m.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/random.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

MTargetCardData TargetOf(const AreaRowData& area) {
    // The row key is cast straight to the enum, so the keys of the Area table must agree with the
    // values of EAnimalArea.
    return {.PicName = area.targetPicName,
            .UV_ID = area.targetUVID,
            .eTargetType = static_cast<EAnimalArea>(area.key),
            .EntergameBGName = area.entergameBG};
}

std::vector<const AreaRowData*> OpenAreas() {
    std::vector<const AreaRowData*> areas;
    const std::shared_ptr<MSceneData> zoo = MSceneData::Zoo();
    // Without a zoo the list stays empty, and the caller falls back to the first row.
    if (!zoo) return areas;
    for (const auto& area : zoo->areaDict().GetDatas()) {
        if (area->dataOpen() && area->row()) areas.push_back(area->row());
    }
    return areas;
}

}  // namespace

std::optional<MTargetCardData> MTargetCardData::CreateMTargetCardMsg() {
    const std::vector<const AreaRowData*> open = OpenAreas();
    const AreaRowData* area =
        open.empty() ? V::RowDataByIndex<AreaRowData>(0) : open[Random::Range(0, static_cast<int>(open.size()))];
    if (!area) return std::nullopt;
    return TargetOf(*area);
}

}  // namespace Menagerie::MahjPlayGameLogic
