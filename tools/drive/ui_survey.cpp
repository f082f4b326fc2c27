/*
 * Flattens the canvases on show into one list of visible controls and labels, and finds a tap
 * target in it by name. SurveyUi takes the root canvases from SeenCanvases, sorted by camera
 * depth, and has one CanvasSurvey per canvas walk the tree and append to a shared vector.
 * FindTappable relies on that order: it searches from the back, so the node drawn last wins. No
 * survey is kept between calls.
 */
#include "tools/drive/ui_survey.h"

#include "framework/core/v.h"
#include "framework/ui/v_ui_module.h"
#include "platform/core/fields.h"
#include "platform/core/text.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/coordinates.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace Drive {
namespace {

constexpr float kFaintest = 0.01f;

// Looks at the node alone, not at its ancestors. That is enough because Visit stops at a hidden
// node, which drops the whole subtree below it.
bool IsHidden(const Node& node) {
    const Canvas* canvas = node.TryGet<Canvas>();
    const CanvasGroup* group = FindLive<CanvasGroup>(node);
    return !node.activeInHierarchy() || (canvas && !canvas->isEnabled()) || (group && group->alpha() < kFaintest);
}

const Label* VisibleLabel(const Node& node) {
    const Label* label = FindLive<Label>(node);
    return label && !label->text().empty() && label->alpha() >= kFaintest ? label : nullptr;
}

// Joins the labels of the whole subtree: "Buy" and "100" on one button give "Buy 100". Without a
// visible label the result is empty.
std::string TextsOn(const Node& control) {
    std::vector<std::string> texts;
    const auto collect = [&](const Node& node) {
        if (const Label* label = VisibleLabel(node)) texts.push_back(label->plainText());
    };
    control.ForEachInTree(collect, Search::ActiveOnly);
    return Text::Join(texts, " ");
}

/// A label counts as tappable when the control that it lies on is.
bool IsTappable(const Node& node, Vec2 screenPoint) {
    const Ref<Selectable> control = node.GetInParents<Selectable>();
    if (!control || !control->IsInteractable() || !Screen::safeArea().Contains(screenPoint)) return false;
    const Ref<Graphic> hit = EventSystem::Raycast(screenPoint);
    // The ray may hit an image or label inside the control, so the handler found from the hit is
    // compared, not the hit itself. A popup on top leads to another handler and gives false.
    return hit && EventSystem::FindHandler(hit->node()) == &control->node();
}

class CanvasSurvey {
public:
    // The canvas must have a camera, as it is dereferenced here; SeenCanvases lets no other
    // through. The vector must outlive this object.
    CanvasSurvey(const Canvas& canvas, std::vector<UiNode>& nodes)
        : _camera(*canvas.camera()), _panel(PanelNameOf(canvas)), _nodes(nodes) {}

    // Parents are added before their children, which keeps the list in drawing order. A caption
    // under a button appears twice: in the button's text and as a label of its own.
    void Visit(Node& node) {
        if (IsHidden(node)) return;
        if (FindLive<Button>(node)) Add(node, "button", TextsOn(node));
        if (FindLive<Toggle>(node)) Add(node, "toggle", TextsOn(node));
        if (FindLive<Slider>(node)) Add(node, "slider", "");
        if (const Label* label = VisibleLabel(node)) Add(node, "label", label->plainText(), label->overflows());
        for (Node* child : node.children()) Visit(*child);
    }

private:
    void Add(Node& node, std::string kind, std::string text, bool overflows = false) {
        const RectTransform* transform = node.TryGet<RectTransform>();
        const Rect onScreen = transform ? ScreenRectOf(*transform, _camera) : Rect{};
        const bool isOnScreen = onScreen.max().x > 0 && onScreen.max().y > 0 && onScreen.x < Screen::size().x &&
                                onScreen.y < Screen::size().y;
        if (onScreen.size() == Vec2(0) || !isOnScreen) return;

        // Screen y grows upwards and window y downwards, hence the corner with the largest y.
        // Rounding the corners before subtracting keeps the edges exact: 10.4 to 20.6 becomes 10
        // to 21, width 11.
        const Vec2 topLeft = glm::round(Screen::ToWindow({onScreen.x, onScreen.max().y}));
        const Vec2 size = glm::round(Screen::ToWindow({onScreen.max().x, onScreen.y})) - topLeft;
        _nodes.push_back({.node = node,
                          .panel = _panel,
                          .name = node.name(),
                          .kind = std::move(kind),
                          .text = std::move(text),
                          .rect = {topLeft.x, topLeft.y, size.x, size.y},
                          .tappable = IsTappable(node, onScreen.center()),
                          .overflows = overflows});
    }

    const Camera& _camera;
    std::string _panel;
    std::vector<UiNode>& _nodes;
};

// Steps are used up from right to left while climbing, and ancestors in between may be skipped:
// "slot_2/buy" also fits a "buy" in a "row" in "slot_2". The steps must not be empty.
bool Matches(const UiNode& candidate, const std::vector<std::string>& steps) {
    if (candidate.name != steps.back()) return false;
    auto wanted = steps.rbegin() + 1;
    for (const Node* node = candidate.node->parentPointer(); node && wanted != steps.rend();
         node = node->parentPointer()) {
        if (node->name() == *wanted) ++wanted;
    }
    // The panel can only stand for the leftmost step, after the ancestors have used up the others.
    if (wanted != steps.rend() && candidate.panel == *wanted) ++wanted;
    return wanted == steps.rend();
}

}  // namespace

void UiNode::Fields(FieldVisitor& field) {
    std::vector<int> pixels{RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
    field("panel", panel);
    field("name", name);
    field("kind", kind);
    field("text", text);
    field("rect", pixels);
    field("tappable", tappable);
    field("overflows", overflows);
}

std::string PanelNameOf(const Canvas& canvas) {
    if (const auto* ui = Trelix::V::Module<Trelix::VUIModule>()) {
        for (const auto& logic : ui->allLogicList()) {
            const auto* panel = dynamic_cast<const Trelix::VPanel*>(logic.get());
            if (panel && panel->canvas() == &canvas) return Text::ClassName(typeid(*panel));
        }
    }
    return "system";
}

std::vector<const Canvas*> SeenCanvases() {
    std::vector<const Canvas*> canvases;
    for (const Node* root : Scene::Current().roots()) {
        for (const Ref<Canvas>& canvas : root->GetAllInChildren<Canvas>()) {
            const bool isSeen =
                canvas->isActiveAndEnabled() && canvas->camera() && canvas->camera()->isActiveAndEnabled();
            // Nested canvases are reached by the walk from their root, so listing them too would
            // report their nodes twice.
            if (isSeen && canvas->isRoot()) canvases.push_back(canvas.get());
        }
    }
    // Stable, so canvases of equal depth keep their scene order: depths 0, 5, 0 for A, B, C give
    // A, C, B.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) { return canvas->camera()->depth(); });
    return canvases;
}

std::vector<UiNode> SurveyUi() {
    std::vector<UiNode> nodes;
    for (const Canvas* canvas : SeenCanvases()) CanvasSurvey(*canvas, nodes).Visit(canvas->node());
    return nodes;
}

std::optional<UiNode> FindTappable(std::string_view name) {
    const std::vector<std::string> steps = Text::Split(name, '/');
    const std::vector<UiNode> nodes = SurveyUi();
    // Untappable matches are passed over, so a covered namesake does not hide one that can be
    // tapped.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(),
                                    [&](const UiNode& node) { return node.tappable && Matches(node, steps); });
    return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace Drive
