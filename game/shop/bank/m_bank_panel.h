#pragma once

#include <map>

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

class IBaseBankItem;
class PiggyBankPage;
struct MBankPanelView;

/// The shop's tabs. The first three are also the values of the Product table's `category`.
enum class EBankToggle { no1, no2, no3, safebox };

/// The shop: three tabs of product cards, and the piggy bank. A level is paused while it is open.
class MBankPanel final : public MPanel<MBankPanelView> {
public:
    struct MBankPanelOpenArgs {
        EBankToggle _openBankToggle = EBankToggle::no1;
        bool IsContactFloatPanel = false;  ///< Whether the caller sets the currency bar afterwards; else it is hidden.
        Callback<> CloseCallBack = {};
    };
    /// May be left out.
    using Args = MBankPanelOpenArgs;

    /// Opens it in place of the home screen, which comes back with the full currency bar.
    static void OpenThenReturnHome(EBankToggle tab = EBankToggle::no1);
    /// Asked for but not yet there, or handing over to the piggy-bank help and back. The screen below shows then, but
    /// the shop is about to cover it.
    static bool IsOnItsWay();
    /// Closes at once the shop, the piggy-bank help and the way from either to the other, for a change of screen that
    /// neither may outlive.
    static void CloseWithItsHelp();

    MBankPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Opened() override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;
    void Closed() override;
    void OnPressBack() override { CloseSelf(); }

private:
    ButtonList AddButtonAudioListener() const override;
    ToggleList tabToggles() const;

    template <class Card>
    void CreateCards(int boxtype, RectTransform& parent);
    void ForEachCard(const std::function<void(IBaseBankItem&)>& action) const;
    void ShowTab(EBankToggle tab);
    void OpenPiggyBankHelp();

    std::multimap<EBankToggle, std::shared_ptr<IBaseBankItem>> _bankItemDict;  ///< Made at the first opening.
    std::shared_ptr<PiggyBankPage> _piggyPage;
    EBankToggle _preBank = EBankToggle::no1;
    Args _constumPanelOpenArgs;
    bool _isClosingForHelp = false;
    Owner _toHelp;  ///< Owns the opening of the help once the shop has closed for it.
};

}  // namespace Menagerie
