#pragma once

#include <vector>

#include "game/foundation/menagerie.h"
#include "platform/scene/node.h"
#include "platform/ui/pointer_handler.h"

namespace Menagerie {

class MGuidePanel;

/// On the guide's full-screen blocker: it takes every tap, and passes on only the one that the shown step asks for.
class MGuideInput final : public Component, public PointerHandler {
public:
    explicit MGuideInput(MGuidePanel& guidePanel) : _guidePanel(guidePanel) {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    /// Also turns the bubble's page.
    bool CheckCanContinue() const;
    void PassClickEvent(const PointerEvent& event) const;
    /// What should look pressed; empty for nothing.
    Ref<Node> GetObjectOfClickEffect(const PointerEvent& event) const;
    /// What the pointer would reach without the blocker.
    Ref<Node> HitBelow(const PointerEvent& event) const;

    Ref<MGuidePanel> _guidePanel;
    std::vector<Ref<Node>> _downingSelectList;
};

}  // namespace Menagerie
