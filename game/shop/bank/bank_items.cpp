/*
 * Builds the cards of the bank, one for each product row. The shared base shows the picture and
 * the price, plays the entrance and starts the purchase, while the long and middle cards fill in
 * their own view from the same row. A long card also makes a small child card for each item other
 * than dollars. Tapping a card only requests the purchase and logs the click; nothing is granted
 * here.
 */
#include "game/shop/bank/bank_items.h"

#include "framework/core/v_extends.h"
#include "framework/store/v_iap_module.h"
#include "framework/tables/common_tables.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/tools/m_extand.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/services/analytics/m_adjust_analysis.h"
#include "game/services/analytics/m_ga_analysis.h"
#include "game/shop/store/m_game_iap_helper.h"

namespace Menagerie {
namespace {

constexpr float kPictureStartY = -60;
constexpr float kPictureSpringSeconds = 0.8f;
/// The rosette's "{0}% off", worded as on the sale packs.
constexpr int kDiscountText = 900003;

/// Shows the holder with that text, or hides it for an id that names none.
void ShowCaption(const Image& holder, Label& label, int textID) {
    holder.node().SetActive(textID > 0);
    if (textID > 0) label.SetText(VTools::GetLanguageText(textID));
}

}  // namespace

/// What both kinds of card have. Each template also carries its kind's own view.
struct MBankItemView : VView {
    Ref<Image> icon_image;
    Ref<Button> buy_button;
    Ref<Label> buy_label;
    Ref<Node> effect_glow_transform;

    VIEW_FIELDS(MBankItemView, icon_image, buy_button, buy_label, effect_glow_transform);
};

struct MBankLongItemView : VView {
    Ref<Label> dollar_text;
    Ref<RectTransform> itemfather_recttransform;
    Ref<Image> banner_image;
    Ref<Label> banner_label;
    Ref<Image> tag_image;
    Ref<Label> tag_label;

    VIEW_FIELDS(MBankLongItemView, dollar_text, itemfather_recttransform, banner_image, banner_label, tag_image,
                tag_label);
};

struct MBankMiddleItemView : VView {
    Ref<Label> dollar_text;
    Ref<RectTransform> off_recttransform;
    Ref<Label> off_label;
    Ref<Label> oldprice_label;

    VIEW_FIELDS(MBankMiddleItemView, dollar_text, off_recttransform, off_label, oldprice_label);
};

struct MBankMinItemView : VView {
    Ref<Label> count_label;
    Ref<Image> item_image;

    VIEW_FIELDS(MBankMinItemView, count_label, item_image);
};

// The price starts as the table's USD figure, so the button has text before the store answers. The
// store's localized price replaces it if the product is known there; otherwise the USD price
// stays.
IBaseBankItem::IBaseBankItem(std::string_view templateName, const Ref<Node>& parent, const ProductRowData& row)
    : MComponent(templateName, parent), _productRowData(row) {
    HideEffect();
    OnClick(MV->buy_button, [this] { Buy(); });

    MV->buy_label->SetText(fmt::format("${}", row.USDPrice));
    MGameIAPHelper::WhenStoreAnswers(*this, [this](bool) {
        const StoreProduct* product = V::IAP().GetStoreProduct(_productRowData.key);
        if (product) MV->buy_label->SetText(product->localizedPriceString);
    });
}

// The sprite must be set before SetNativeSize, which takes the size from the current sprite.
void IBaseBankItem::DoRecoverSprites(const std::shared_ptr<SpriteAtlas>& atlas) {
    MV->icon_image->SetSprite(VExtends::GetSpriteOptimize(atlas, _productRowData.picname));
    MV->icon_image->SetNativeSize();
}

// Springs the picture's parent, not the picture itself, from -60 up to 0, overshooting before it
// settles. The earlier tween is killed first, since two running at once would both write the same
// y. Unscaled time lets it play while the game's time scale is stopped.
void IBaseBankItem::PlayIn() {
    gameobject()->SetActive(true);
    const Ref<RectTransform> holder = MV->icon_image->node().Get<RectTransform>()->parent();
    _inTweener.Kill();
    _inTweener = TweenAnchoredY(*this, holder, 0, kPictureSpringSeconds)
                     .From(kPictureStartY)
                     .SetEase(Ease::OutElastic)
                     .Unscaled();
}

void IBaseBankItem::Hide() {
    gameobject()->SetActive(false);
}

void IBaseBankItem::ShowEffect() {
    MV->effect_glow_transform->SetActive(true);
}

void IBaseBankItem::HideEffect() {
    MV->effect_glow_transform->SetActive(false);
}

// The click is logged whatever becomes of the request, and again on each tap. A completed purchase
// is reported by ReportPurchase, under ":Purchased" instead of ":Click".
void IBaseBankItem::Buy() {
    MGameIAPHelper::RequestPurchase(_productRowData.key);
    MAdjustAnalysis::LogAdjustLogToken(_productRowData.adjustclick);
    MGAAnalysis::LogGADesignEvent("Shop:" + _productRowData.gaEventName + ":Click");
}

MBankLongItem::MBankLongItem(const Ref<Node>& parent, const ProductRowData& row)
    : IBaseBankItem(kTemplate, parent, row) {
    // The base constructor has already built the template, so the view of this kind can be fetched
    // from the same object.
    const Ref<MBankLongItemView> view = gameobject()->Get<MBankLongItemView>();
    view->dollar_text->SetText(MTools::FormatMoney(row.dollar));
    for (const MProductItem& content : MExtand::GetItemListFromProductData(row)) {
        // Dollars are left out because the large label above already shows them. A product with
        // dollars and two other items gets two small cards.
        if (content.item != EItem::DOLLAR) MakeChild<MBankMinItem>(content, &view->itemfather_recttransform->node());
    }
    ShowCaption(*view->banner_image, *view->banner_label, row.bigboxnameid);
    ShowCaption(*view->tag_image, *view->tag_label, row.tagnameid);
}

MBankMiddleItem::MBankMiddleItem(const Ref<Node>& parent, const ProductRowData& row)
    : IBaseBankItem(kTemplate, parent, row) {
    const Ref<MBankMiddleItemView> view = gameobject()->Get<MBankMiddleItemView>();
    view->dollar_text->SetText(MTools::FormatMoney(row.dollar));
    // The sign of tagnameid chooses its meaning: a positive value is a text id, as on the long
    // card, and a negative one is a discount. A value of -30 shows the rosette and is negated to
    // read "30% off"; zero or more hides it.
    view->off_recttransform->node().SetActive(row.tagnameid < 0);
    view->off_label->SetText(VTools::GetLanguageText(kDiscountText, -row.tagnameid));
    // The old amount is shown only when the row has one above zero. Its text is set either way,
    // which does no harm on a hidden label.
    view->oldprice_label->node().SetActive(row.oldDollar > 0);
    view->oldprice_label->SetText(MTools::FormatMoney(row.oldDollar));
}

MBankMinItem::MBankMinItem(const MProductItem& content, const Ref<Node>& parent) : MComponent(kTemplate, parent) {
    MV->count_label->SetText("x" + MTools::FormatMoney(content.count));
    const ItemRowData* row = MItemModule::RowOf(content.item);
    // An item without a row still shows its count, and its sprite is set to null instead of
    // reading icon2 through a null row.
    MV->item_image->SetSprite(row ? MTools::GetSprite(EAtlas::item_icons, row->icon2) : nullptr);
}

}  // namespace Menagerie
