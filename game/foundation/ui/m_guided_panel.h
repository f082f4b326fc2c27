#pragma once

#include "game/foundation/ui/i_panel_guidable.h"
#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

/// The element at a path below a panel's root. A missing one is logged.
std::optional<MGuideUITargetArgs> FindTarget(const Node& root, std::string_view name);

/// A copy that stays where it is put; empty for no object.
Ref<Node> CopyGuideTargetRemoveUIFit(const Ref<Node>& go);

/// A panel on which the guide can show steps: `class MHomePanel : public MGuidedPanel<MHomePanelView,
/// EPanelIndex::MHomePanel>`.
template <class View, EPanelIndex index>
class MGuidedPanel : public MPanel<View>, public IPanelGuidable {
public:
    using MPanel<View>::MPanel;

    EPanelIndex GetEPanelIndex() const final { return index; }
    bool IsReady2Guide() const override { return this->isOpened(); }
    std::optional<MGuideUITargetArgs> FindGuideTarget(std::string_view name) const override {
        return FindTarget(*this->gameobject(), name);
    }
    Ref<Node> CopyGuideTarget(const Ref<Node>& go) const override { return CopyGuideTargetRemoveUIFit(go); }
    Vec2 GetViewPortPoint(const Node& tf) const override { return this->GetViewPortPointByTF(tf); }
};

}  // namespace Menagerie
