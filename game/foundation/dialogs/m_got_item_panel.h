#pragma once

#include "game/foundation/items/e_item.h"
#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MGotItemPanelView;

/// Shows up to five items that have just been granted. It grants nothing itself.
class MGotItemPanel final : public MPanel<MGotItemPanelView> {
public:
    static constexpr int kUsualText = 400106;

    struct Args {
        std::vector<MProductItem> items;
        int textID = kUsualText;
    };

    /// Does nothing for an empty list.
    static void OpenGotItemPanel(std::vector<MProductItem> items, int textID = kUsualText);

    MGotItemPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void OnPressBack() override { CloseSelf(); }

private:
    void ShowItems(const std::vector<MProductItem>& items);
};

}  // namespace Menagerie
