#include "tests/game/gallery/blemishes.h"

#include <fmt/core.h>

#include "platform/host/screen.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "tools/drive/ui_survey.h"

namespace Testing {
namespace {

using namespace Platform;

/// Of the window's height: 17 pixels in a window 720 high.
constexpr float kSmallestLine = 0.0236f;

Vec2 WindowSize() {
    return glm::round(Screen::ToWindow({Screen::size().x, 0}));
}

float LineHeightOf(const Drive::UiNode& label) {
    const float pixelsPerUnit = label.rect.height / label.node->Get<RectTransform>()->rect().height;
    return label.node->Get<Label>()->fittedFontSize() * pixelsPerUnit / WindowSize().y;
}

bool IsInWindow(const Rect& rect) {
    return rect.x >= 0 && rect.y >= 0 && rect.max().x <= WindowSize().x && rect.max().y <= WindowSize().y;
}

/// Backdrops lie under their panel's other controls, a list's entries may be scrolled out of sight, and the guide shows
/// only likenesses of the controls that it points at.
bool MustBeInReach(const Drive::UiNode& control) {
    if (control.panel == "MGuidePanel") return false;
    const bool isBackdrop = control.rect.width > WindowSize().x / 2;
    return !isBackdrop && !control.node->GetInParents<ScrollRect>() &&
           control.node->Get<Selectable>()->IsInteractable();
}

std::string_view BlemishOf(const Drive::UiNode& node, std::string_view frontPanel) {
    if (node.overflows) return "overflows";
    if (node.panel != frontPanel) return {};
    if (node.kind == "label") return LineHeightOf(node) < kSmallestLine ? "is too small to read" : "";
    if (!MustBeInReach(node)) return {};
    if (!IsInWindow(node.rect)) return "leaves the window";
    return node.tappable ? "" : "is covered";
}

}  // namespace

std::vector<std::string> FindBlemishes(std::string_view frontPanel) {
    std::vector<std::string> blemishes;
    for (const Drive::UiNode& node : Drive::SurveyUi()) {
        const std::string_view blemish = BlemishOf(node, frontPanel);
        if (!blemish.empty())
            blemishes.push_back(fmt::format("{}/{} \"{}\" {}", node.panel, node.name, node.text, blemish));
    }
    return blemishes;
}

}  // namespace Testing
