// The five kinds of card. Beside the view that all share, each template carries one for its contents.

#include "game/shop/sales/ui/m_sale_pack_panel_factory.h"

#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {

// Builds the card that belongs to a sale group and writes the contents of the pack's Sales row on
// it. PackCard does the common work: it picks the template by group, fetches the contents view
// from the card's object and, once the base card is set up, calls FillContents, where a subclass
// fills its labels. The two switches at the end cover the same groups, so a new group needs a case
// in both, besides a view and a card of its own.
struct MBeginnerpackCompView : VView {
    Ref<Label> dollar_label;
    Ref<Label> find_label;
    Ref<Label> shuffle_label;
    Ref<Label> newprice_label;
    Ref<Label> oldprice_label;

    VIEW_FIELDS(MBeginnerpackCompView, dollar_label, find_label, shuffle_label, newprice_label, oldprice_label);
};

struct MVaultPackCompView : VView {
    Ref<Label> dollar_text;
    Ref<Label> hint_label;
    Ref<Label> shuffle_label;
    Ref<Label> firework_label;
    Ref<Label> clean_label;

    VIEW_FIELDS(MVaultPackCompView, dollar_text, hint_label, shuffle_label, firework_label, clean_label);
};

struct MSupportPackCompView : VView {
    Ref<Label> shuffle_label;
    Ref<Label> clean_label;

    VIEW_FIELDS(MSupportPackCompView, shuffle_label, clean_label);
};

struct MWickmoorPackCompView : VView {
    Ref<Label> shuffle_label;
    Ref<Label> firework_label;
    Ref<Label> clean_label;

    VIEW_FIELDS(MWickmoorPackCompView, shuffle_label, firework_label, clean_label);
};

struct MTreehousePackView : VView {
    Ref<Label> prop_1_label;

    VIEW_FIELDS(MTreehousePackView, prop_1_label);
};

namespace {

void ShowCount(const Ref<Label>& label, int count) {
    label->SetText(MTools::FormatMoney(count));
}

// Fixes the order in which a card is set up. OnCreate is final, so a subclass adds its part
// through FillContents and, where it needs to, the two price methods.
template <class View>
class PackCard : public MSalePackComp {
public:
    // The template goes by the same name that the panel uses to load the bundles, so the two
    // cannot drift apart.
    PackCard(const MSalePackMsg& pack, const Ref<Node>& parent)
        : MSalePackComp(MSalePackPanelFactory::AssetNameOf(pack.saleGroup->GetESaleGroup()), pack, parent) {}

protected:
    void OnCreate() final {
        // The base already fills in a price here, and a subclass may write that price to its
        // contents view. This works because _contents is set during construction, before OnCreate
        // runs.
        MSalePackComp::OnCreate();
        FillContents(*_contents, _salesRowData);
    }
    virtual void FillContents(View& view, const SalesRowData& row) = 0;

    // Initialised after the base constructor, which is given the template's name and has to supply
    // the object that the view is taken from.
    const Ref<View> _contents = gameobject()->template Get<View>();
};

class MBeginnerPackComp final : public PackCard<MBeginnerpackCompView> {
public:
    using PackCard::PackCard;

private:
    void FillContents(MBeginnerpackCompView& view, const SalesRowData& row) override {
        // The row's name is the id of a text, not the text itself. The other cards in this file do
        // not set a title.
        SetTitle(row.name);
        view.dollar_label->SetText(MTools::FormatMoney(row.dollar));
        view.find_label->SetText("+" + MTools::FormatMoney(row.FindCount));
        view.shuffle_label->SetText("+" + MTools::FormatMoney(row.ReAssignCount));
    }

    // This card shows the price twice and the old price beside it, so it replaces both price
    // methods of the base. Until the store answers, both prices come from the table.
    void FillPriceNotIAP() override { ShowPrices("$ " + _salesRowData.price, "$ " + _salesRowData.oldprice); }

    void FillPriceWithIAP(const StoreProduct& product) override {
        // Uses the currency code and not the store's ready-made string, so that the two prices
        // read alike: 4.99 at a discount of 50 gives "USD 4.99" beside "USD 9.99". The table's old
        // price is not used here, since it need not be in the player's currency.
        ShowPrices(fmt::format("{} {}", product.isoCurrencyCode, product.localizedPrice),
                   GetOriginalPrice(product, _salesRowData.discount));
    }

    // An empty old price, as for a discount of 100 or more, simply leaves its label blank.
    void ShowPrices(const std::string& price, std::string oldPrice) {
        SetBuyText(price);
        _contents->newprice_label->SetText(price);
        _contents->oldprice_label->SetText(std::move(oldPrice));
    }
};

// The amounts stand here without the plus sign that the beginner card puts before its counts.
class MVaultPackComp final : public PackCard<MVaultPackCompView> {
public:
    using PackCard::PackCard;

private:
    void FillContents(MVaultPackCompView& view, const SalesRowData& row) override {
        ShowCount(view.dollar_text, row.dollar);
        ShowCount(view.hint_label, row.FindCount);
        ShowCount(view.shuffle_label, row.ReAssignCount);
        ShowCount(view.firework_label, row.FireCount);
        ShowCount(view.clean_label, row.CleanCount);
    }
};

// Shows two of the row's counts. If a row of this group grants anything else, the card does not
// say so.
class MSupportPackComp final : public PackCard<MSupportPackCompView> {
public:
    using PackCard::PackCard;

private:
    void FillContents(MSupportPackCompView& view, const SalesRowData& row) override {
        ShowCount(view.shuffle_label, row.ReAssignCount);
        ShowCount(view.clean_label, row.CleanCount);
    }
};

class MWickmoorPackComp final : public PackCard<MWickmoorPackCompView> {
public:
    using PackCard::PackCard;

private:
    void FillContents(MWickmoorPackCompView& view, const SalesRowData& row) override {
        ShowCount(view.shuffle_label, row.ReAssignCount);
        ShowCount(view.firework_label, row.FireCount);
        ShowCount(view.clean_label, row.CleanCount);
    }
};

// The label's name does not tell which count it holds: it is the row's ReAssignCount.
class MTreeHousePackComp final : public PackCard<MTreehousePackView> {
public:
    using PackCard::PackCard;

private:
    void FillContents(MTreehousePackView& view, const SalesRowData& row) override {
        ShowCount(view.prop_1_label, row.ReAssignCount);
    }
};

}  // namespace

std::string_view MSalePackPanelFactory::AssetNameOf(ESaleGroup group) {
    switch (group) {
        case ESaleGroup::BeginnerPack: return "pack_beginner";
        case ESaleGroup::CashVaultPack: return "pack_vault";
        case ESaleGroup::SupportPack: return "pack_support";
        case ESaleGroup::Wickmoor: return "pack_wickmoor";
        case ESaleGroup::Building: return "pack_treehouse";
    }
    // Reached by a value that is none of the enum's names. With no default case above, a compiler
    // can warn when a group is added and forgotten.
    return {};
}

std::shared_ptr<MSalePackComp> MSalePackPanelFactory::CreateSalePackCompByKey(const MSalePackMsg& pack,
                                                                              const Ref<Node>& parent) {
    switch (pack.saleGroup->GetESaleGroup()) {
        case ESaleGroup::BeginnerPack: return Make<MBeginnerPackComp>(pack, parent);
        case ESaleGroup::CashVaultPack: return Make<MVaultPackComp>(pack, parent);
        case ESaleGroup::SupportPack: return Make<MSupportPackComp>(pack, parent);
        case ESaleGroup::Wickmoor: return Make<MWickmoorPackComp>(pack, parent);
        case ESaleGroup::Building: return Make<MTreeHousePackComp>(pack, parent);
    }
    // The panel uses the card without a null test, so a group that can show a pack must have its
    // case above.
    return nullptr;
}

}  // namespace Menagerie
