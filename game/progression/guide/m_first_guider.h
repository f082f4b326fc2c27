#pragma once

#include <optional>

#include "game/foundation/ui/i_panel_guidable.h"

namespace Menagerie {

/// Stands in for a panel while a step is shown over the bare park.
class MFirstGuider final : public IPanelGuidable {
public:
    EPanelIndex GetEPanelIndex() const override { return EPanelIndex::MFirstOpenState; }
    bool IsReady2Guide() const override { return true; }
    std::optional<MGuideUITargetArgs> FindGuideTarget(std::string_view) const override { return std::nullopt; }
    Ref<Node> CopyGuideTarget(const Ref<Node>& go) const override { return go ? go->Clone() : nullptr; }
    Vec2 GetViewPortPoint(const Node&) const override { return Vec2(0); }
};

}  // namespace Menagerie
