/*
 * Holds the parts of MGuidedPanel that depend on neither the view nor the index, so they need not
 * be templates.
 */
#include "game/foundation/ui/m_guided_panel.h"

#include "framework/ui/v_ui_fit_tool.h"
#include "platform/core/log.h"

namespace Menagerie {

std::optional<MGuideUITargetArgs> FindTarget(const Node& root, std::string_view name) {
    const Ref<Node> target = root.Find(name);
    if (!target) {
        Log::Error("没找到引导物体: name = {}", name);
        Log::Error("还是找不到引导物体,name = {}", name);
        return std::nullopt;
    }

    Vec2 scale{1};
    // Multiplies the scales from the target up to the root, leaving out the root's own: a target
    // at 0.5 in a parent at 2 gives 1.
    for (const Node* node = target.get(); node && node != &root; node = node->parentPointer()) {
        scale *= Vec2(node->localScale());
    }
    return MGuideUITargetArgs{target, scale};
}

Ref<Node> CopyGuideTargetRemoveUIFit(const Ref<Node>& go) {
    if (!go) return nullptr;
    const Ref<Node> copy = go->Clone();
    // Disabled on the copy only; the original keeps its fitting.
    if (VUIFitTool* fit = copy->TryGet<VUIFitTool>()) fit->SetEnabled(false);
    return copy;
}

}  // namespace Menagerie
