#pragma once

#include "framework/assets/objects/v_async_game_object.h"
#include "game/zoo/buildings/m_building_data.h"

namespace Menagerie {

class MBuildingPreviewUIComp;
class MBussinessScene;

/// One hint: a lit floor and a price bubble, with the ghost of a building to buy or sparks over one to upgrade.
class MBuildingPreviewModel final : public VAsyncGameObject {
public:
    MBuildingPreviewModel(MBussinessScene& scene, const BuildingRowData& row, Vec3 position, bool isCreate);

    Vec3 Position() const { return gameobject()->position(); }
    /// A new ghost takes up its cells, so that the next one looks elsewhere. This ends that.
    void HideCollider();

    void DoDestroy() override;

private:
    bool isDirty() const override { return true; }
    void OnCreate() override;
    void AddGhost();
    /// The name must outlive the request.
    void LoadOtherObject(std::string_view name);
    void LoadOtherObjCallBack(const std::string& path, const Ref<Node>& effect, std::string_view name);

    /// The level that a tap would pay for; 0 is the purchase.
    int offeredLevel() const;
    void UiComponent_onClick();
    static void OpenRequseCoinPanel();
    void Buy();
    void Upgrade();

    Ref<MBussinessScene> _scene;
    const BuildingRowData& _row;
    bool _isCreate;
    Ref<Node> _blocker;
    std::shared_ptr<MBuildingPreviewUIComp> uiComponent;
    std::vector<Ref<Node>> _contactObject;
};

}  // namespace Menagerie
