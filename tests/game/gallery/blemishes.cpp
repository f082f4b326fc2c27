#include "tests/game/gallery/blemishes.h"

#include <fmt/core.h>

#include <regex>

#include "framework/core/v.h"
#include "framework/ui/v_ui_module.h"
#include "platform/core/text.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/coordinates.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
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

/// A text whose arguments were never filled in: "Ends in {0}".
bool IsPlaceholder(const std::string& text) {
    static const std::regex kArgument(R"(\{\d+\})");
    return std::regex_search(text, kArgument);
}

std::string_view BlemishOf(const Drive::UiNode& node, std::string_view frontPanel) {
    if (node.overflows) return "overflows";
    if (node.panel != frontPanel) return {};
    if (node.kind == "label" && IsPlaceholder(node.text)) return "is a placeholder";
    if (node.kind == "label") return LineHeightOf(node) < kSmallestLine ? "is too small to read" : "";
    if (!MustBeInReach(node)) return {};
    if (!IsInWindow(node.rect)) return "leaves the window";
    return node.tappable ? "" : "is covered";
}

const Canvas* CanvasOf(std::string_view panelName) {
    for (const auto& logic : Trelix::V::UIModule().allLogicList()) {
        const auto* panel = dynamic_cast<const Trelix::VPanel*>(logic.get());
        if (panel && Text::ClassName(typeid(*panel)) == panelName) return panel->canvas().get();
    }
    return nullptr;
}

/// An image that lost its sprite is drawn as a bare white box. Shades and masks are meant to be plain.
void FindBarePictures(const Node& node, const Camera& camera, std::string_view panel,
                      std::vector<std::string>& blemishes) {
    const CanvasGroup* group = FindLive<CanvasGroup>(node);
    if (!node.activeInHierarchy() || (group && group->alpha() < 0.01f)) return;
    const Image* image = FindLive<Image>(node);
    const Mask* mask = FindLive<Mask>(node);
    const Color color = image ? image->color() : Color{};
    const bool isWhite = color.r > 0.95f && color.g > 0.95f && color.b > 0.95f && color.a > 0.5f;
    const RectTransform* transform = node.TryGet<RectTransform>();
    if (image && transform && !image->sprite() && isWhite && !(mask && !mask->showsGraphic())) {
        const Rect rect = ScreenRectOf(*transform, camera);
        const bool isBackdrop = rect.width > Screen::size().x / 2;
        if (!isBackdrop && rect.size() != Vec2(0))
            blemishes.push_back(fmt::format("{}/{} has no picture", panel, node.name()));
    }
    for (const Node* child : node.children()) FindBarePictures(*child, camera, panel, blemishes);
}

}  // namespace

std::vector<std::string> FindBlemishes(std::string_view frontPanel) {
    std::vector<std::string> blemishes;
    for (const Drive::UiNode& node : Drive::SurveyUi()) {
        const std::string_view blemish = BlemishOf(node, frontPanel);
        if (!blemish.empty())
            blemishes.push_back(fmt::format("{}/{} \"{}\" {}", node.panel, node.name, node.text, blemish));
    }
    if (const Canvas* canvas = CanvasOf(frontPanel); canvas && canvas->camera())
        FindBarePictures(canvas->node(), *canvas->camera(), frontPanel, blemishes);
    return blemishes;
}

}  // namespace Testing
