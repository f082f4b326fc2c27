#pragma once

#include "game/zoo/buildings/design_house/m_blue_print_data.h"
#include "platform/scene/ref.h"

namespace Platform {
class Node;
}

namespace Menagerie {

class MDesignHousePanel;
struct MBluePrintModelView;

/// One slot of the design house's panel: shows its record, and runs what the player does to the research in it.
class MBluePrintModel final : public Shared {
public:
    /// The slot's view lies below `lockPattern`.
    MBluePrintModel(MDesignHousePanel& panel, std::shared_ptr<MBluePrintData> record, Node& lockPattern);

    const MBluePrintData& record() const { return *_bluePrintData; }
    bool IsEmpty() const { return _bluePrintData->isEmpty(); }
    int GetGameDollarForFinishBP() const { return _bluePrintData->finishPrice(); }
    int GetPreResearchSpeed() const { return _bluePrintData->Speed(); }

    // None of these three pays anything.
    /// False when the slot is taken.
    bool BeginWorkShop(const WorkshopRowData& row);
    void AddResearchSpeed();
    void SetFinish();

    /// Shows the record as it is now, and counts down for as long as its research runs.
    void ReLinkBluePrintData();
    /// Stops counting down.
    void DoClose() { _inHeart.Renew(); }

private:
    enum class AnimState { idel, working, completed, translate };

    void OnClickAddSpeed();
    void OnClickComplete();
    void OnCancelWorkShop();
    void OnRealCancelWorkShop();
    void FinishPreBluePrintImmediately();

    void Refresh();
    void ChangeState(AnimState state);
    void UpdateSpeed();
    void UpdateProgress();
    void ChangeProgressFillAmount(float fill);
    void UpdateTime();

    Ref<MDesignHousePanel> _panel;
    std::shared_ptr<MBluePrintData> _bluePrintData;
    Ref<MBluePrintModelView> _view;
    Owner _inHeart;
    int _freshFillAmout = 0;  ///< Heartbeats since the bar last moved.
};

}  // namespace Menagerie
