#pragma once

#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/ui/m_base_ui_panel.h"
#include "game/zoo/buildings/design_house/m_blue_print_data.h"
#include "platform/core/ordered_map.h"

namespace Menagerie {

class MBluePrintModel;
class MBPModel;
struct MDesignHousePanelView;

/// The design house's screen: three research slots above the cards of the blueprints that are still on offer.
class MDesignHousePanel final : public MPanel<MDesignHousePanelView>, public IFloatClickable {
public:
    /// The building in the park is to bring its look up to date.
    Event<> onDesignHouseUpdateStateImmediately;

    /// Opens it with the dollars and the shop button on the currency bar. The caller closes the home screen.
    static void OpenWithCurrencyBar();

    MDesignHousePanel();

    /// Starts and pays for that research in the first free slot. The caller has checked the balance.
    void AddNewWorkShopInBluePrint(const MBPModel& card, const WorkshopRowData& row);
    /// Puts back the card of a cancelled research.
    void AddBPModels(const WorkshopRowData& row);
    /// Shows a slot that has been bought. While the panel is closed, that waits for the next opening.
    void UnlockBluePrint(MBluePrintID id);
    void UpdateDesignHouseImmediately() { onDesignHouseUpdateStateImmediately.Raise(); }

    /// Also the way to the shop whenever dollars are short.
    void FloatPanelClickForOpenBankPanel() override;

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Closed() override;
    void DoDestroy() override;

private:
    void OnClickClose();

    void AddCard(const WorkshopRowData& row);
    void SortCards();
    void UpdateToggleActive();
    int GetToggleID() const;
    void ShowToggleState(int id);

    void Click2UnlockTheSecondBluePrint();
    void Click2UnlickTheThirdBluePrint();
    void UnlockBluePrintPattern(MBluePrintID id);
    void UnlockBluePrintModel(MBluePrintID id);
    void HighlightNextLockedSlot();

    std::vector<std::shared_ptr<MBPModel>> _allBPModels;  ///< By key; made anew at each opening.
    OrderedMap<MBluePrintID, std::shared_ptr<MBluePrintModel>> _key2BluePrintModels;  ///< In the order of unlocking.
};

}  // namespace Menagerie
