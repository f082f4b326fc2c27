#pragma once

#include "framework/tables/shop_tables.h"
#include "game/foundation/items/e_item.h"
#include "game/foundation/ui/m_base_ui_comp.h"
#include "platform/anim/tween.h"

namespace Menagerie {

struct MBankItemView;
struct MBankMinItemView;

/// A product's card in the shop: its picture, and the button that buys it.
class IBaseBankItem : public MComponent<MBankItemView> {
public:
    IBaseBankItem(std::string_view templateName, const Ref<Node>& parent, const ProductRowData& row);

    /// Takes the picture from the shop's atlas, which is loaded anew for each opening.
    void DoRecoverSprites(const std::shared_ptr<SpriteAtlas>& atlas);
    /// Shows the card, and its picture springs into place.
    void PlayIn();
    void Hide();
    void ShowEffect();
    void HideEffect();

private:
    void Buy();

    const ProductRowData& _productRowData;
    Tween _inTweener;
};

/// A bundle of dollars and boosters.
class MBankLongItem final : public IBaseBankItem {
public:
    static constexpr char kTemplate[] = "bank_long_item";
    MBankLongItem(const Ref<Node>& parent, const ProductRowData& row);
};

/// Dollars alone.
class MBankMiddleItem final : public IBaseBankItem {
public:
    static constexpr char kTemplate[] = "bank_middle_item";
    MBankMiddleItem(const Ref<Node>& parent, const ProductRowData& row);
};

/// One booster of a bundle.
class MBankMinItem final : public MComponent<MBankMinItemView> {
public:
    static constexpr char kTemplate[] = "bank_min_item";
    MBankMinItem(const MProductItem& content, const Ref<Node>& parent);
};

}  // namespace Menagerie
