#pragma once

#include <optional>

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "tools/drive/session.h"

namespace Drive {

/// A button, toggle or label that a player can see.
struct UiNode {
    Ref<Node> node;
    std::string panel;  ///< The panel's class, or "system" outside any panel.
    std::string name;
    std::string kind;
    std::string text;  ///< For a control, the texts of the labels on it.
    Rect rect;         ///< In window pixels from the top left.
    bool tappable = false;
    bool overflows = false;

    void Fields(FieldVisitor& field);
};

/// In the order of drawing, bottom first.
std::vector<UiNode> SurveyUi();

/// The root canvases that a camera shows, by the cameras' depth.
std::vector<const Canvas*> SeenCanvases();
/// The class of the panel whose canvas that is, or "system" outside any panel.
std::string PanelNameOf(const Canvas& canvas);

/// The topmost node of that name that a tap would reach. The name may start with the names of ancestors or of the
/// panel: "slot_2/buy", "MShopPanel/close".
std::optional<UiNode> FindTappable(std::string_view name);

}  // namespace Drive
