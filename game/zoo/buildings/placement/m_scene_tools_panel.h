#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

class MArea;
class MBuildingModel;
class MBussinessScene;
struct SceneToolsView;

/// Lies over the park for the whole game. It names the selected building, rings a long press, shows the card of a
/// locked area, and holds the edit bar, whose buttons end every placement.
class MSceneToolsPanel final : public MPanel<SceneToolsView> {
public:
    // The edit bar opens, and closes.
    Event<> OnEditInAction;
    Event<> OnEditOutAction;

    MSceneToolsPanel();

    /// Whether the edit bar is open. From the moment that one of its buttons is accepted it is not, though it takes a
    /// while to slide away, and neither the buttons nor the drag answer.
    bool inEdit() const { return _inEdit; }
    void EditOut();

    /// Puts a direct child of this panel, anchored to its middle, over a point of the park.
    void PlaceOver(RectTransform& element, Vec3 worldPoint) const;

    void DoStart() override;
    void DoDestroy() override;
    void Open(bool direct, const VArgs& args) override;
    void Closed() override;

private:
    ButtonList AddButtonAudioListener() const override;

    void WatchCurrentScene();
    void FollowSelection();
    void OnActiveBuilding(MBuildingModel* model);
    void OnBuildingModelPressing(const MBuildingModel& model, float progress);
    void OnBuildingModelUpgrade(const MBuildingModel& model);
    void OnActiveArea(MArea* area);

    void EditIn();
    void ShowOptionalButton(const Button& button, bool isAllowed);
    void ShowPrice(bool isUpgradeAllowed);
    void ShowWhetherBlocked();

    bool acceptsButtons() const;
    void OnClickConfim();
    void OnClickUpgrade();
    void OnClickCancel();
    void OnClickTakeback();
    void SavePosAndSet(MBuildingModel& model);
    void BuyAndSet(MBuildingModel& model);

    Owner _whileOpen;
    Ref<MBussinessScene> _bussinessScene;
    Ref<MBuildingModel> _activeBuilding;
    Ref<MArea> _activeArea;
    bool _inEdit = false;
};

}  // namespace Menagerie
