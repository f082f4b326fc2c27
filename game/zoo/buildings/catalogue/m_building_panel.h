#pragma once

#include "game/foundation/ui/m_guided_panel.h"
#include "platform/anim/tween.h"

namespace Menagerie {

class MBuildingItemGameObject;
class MBuildingListItem;
class MSceneData;
struct MBuildingPanelView;

/// The catalogue, from which buildings are bought, placed from stock and upgraded. Every listed building has a light
/// slot named after its key, and only the slots in view borrow a card.
class MBuildingPanel final : public MGuidedPanel<MBuildingPanelView, EPanelIndex::MBuildingPanel> {
public:
    /// Opens it, with the level strip and both currencies on the bar.
    static void OpenWithCurrencyBar();

    MBuildingPanel();

    bool isScreen() const override { return true; }
    bool IsReady2Guide() const override { return isOpened() && !_checkTween.isPlaying(); }

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;
    void DoDestroy() override;
    void OnPressBack() override { OnClickClose(); }

private:
    using Card = std::shared_ptr<MBuildingItemGameObject>;

    void ListBuildings(const MSceneData& sceneData);
    void OnToggleChange(bool isOn);
    void ShowSelectedTab();
    float scrolledDistance() const;
    void OnScrollValueChanged();
    void RefreshEntitysByScroll();
    void ShowBuildingItenPlayIn();
    Card GetAnItemGameObject();
    void BackAnItemGameObject(MBuildingListItem& entry);
    void OnClickClose();

    std::vector<std::shared_ptr<MBuildingListItem>> _buildingComponentList;
    std::vector<Card> _idelList;
    float _lastScrollPosX = 0;
    Tween _checkTween;  ///< Runs while the cards play in.
};

}  // namespace Menagerie
