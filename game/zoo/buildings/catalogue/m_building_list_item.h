#pragma once

#include "game/zoo/buildings/catalogue/m_building_item_game_object.h"

namespace Menagerie {

/// One building of the catalogue: an empty slot of the list, which holds a card while it is in view.
class MBuildingListItem final : public MBaseUIComp {
public:
    static constexpr char kTemplate[] = "building_empty";

    MBuildingListItem(const BuildingRowData& row, const Ref<Node>& parent);

    const BuildingRowData& row() const { return _row; }
    const BuildingOffer& offer() const { return _offer; }
    bool isShown() const { return gameobject()->activeSelf(); }
    /// Null out of view.
    MBuildingItemGameObject* card() const { return mBuildingItemGameObject.get(); }

    void UpdateState(const MSceneData& sceneData);
    void LinkMBuildingItemGameObject(std::shared_ptr<MBuildingItemGameObject> card);
    std::shared_ptr<MBuildingItemGameObject> UnLinkMBuildingItemGameObject();

private:
    void UpdateAchievementTriggerState();
    /// Closes the catalogue for the not-enough-coins prompt when the player cannot pay for that level.
    bool CheckGold(int level) const;
    void OnClickBuy();
    void OnClickUpgrade();
    void OnClickPlace();

    const BuildingRowData& _row;
    BuildingOffer _offer;
    std::shared_ptr<MBuildingItemGameObject> mBuildingItemGameObject;
};

}  // namespace Menagerie
