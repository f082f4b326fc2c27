#include "tests/game/gallery/blemishes.h"

#include <fmt/core.h>

#include <regex>

#include "framework/core/v.h"
#include "framework/ui/v_ui_module.h"
#include "platform/core/text.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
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

/// A figure of four digits or more without the thousands marks that every count and amount of the game has: "8000".
bool IsUnmarkedFigure(const std::string& text) {
    static const std::regex kUnmarked(R"(\d{4})");
    return std::regex_search(text, kUnmarked);
}

std::string_view BlemishOf(const Drive::UiNode& node, std::string_view frontPanel) {
    if (node.overflows) return "overflows";
    if (node.panel != frontPanel) return {};
    if (node.kind == "label" && IsPlaceholder(node.text)) return "is a placeholder";
    if (node.kind == "label" && IsUnmarkedFigure(node.text)) return "has no thousands marks";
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

/// A graphic as it is drawn, in window pixels.
struct Drawn {
    const Graphic* graphic;
    const Camera* camera;
    std::string panel;
    Rect rect;
    float alpha = 1;     ///< With the canvas groups above it.
    bool isCut = false;  ///< By a clip or a mask above it, which lists use.
    float cameraDepth = 0;
    int sortingOrder = 0;
};

/// Only what is drawn over this many of its pixels counts: anti-aliased edges touch.
constexpr float kTouch = 2;
/// A picture's rectangle is not its shape, whose corners are often clear; an overlap as small as this is not seen.
constexpr float kCornerOfShape = 6;
/// Of a picture that is not a framed surface: how far its shape reaches from the middle towards its edges.
constexpr float kRoundShape = 0.85f;
/// What is more transparent than this is not seen well enough to be cut.
constexpr float kSeeThrough = 0.5f;
/// What is more transparent than this does not hide what lies below it.
constexpr float kOpaque = 0.9f;
/// A shade at least this dense over the whole window leaves everything below it out of judgement.
constexpr float kShade = 0.3f;

Rect ToWindow(const Rect& onScreen) {
    const Vec2 topLeft = Screen::ToWindow({onScreen.x, onScreen.max().y});
    const Vec2 bottomRight = Screen::ToWindow({onScreen.max().x, onScreen.y});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min(), b.min());
    const Vec2 high = glm::min(a.max(), b.max());
    return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
}

bool Touches(const Rect& overlap) {
    return overlap.width > kTouch && overlap.height > kTouch;
}

std::string Pixels(const Rect& rect) {
    return fmt::format("[{}, {}, {}, {}]", RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width),
                       RoundToInt(rect.height));
}

/// Where the letters of a label are, in window pixels.
Rect TextRectOf(const Drawn& drawn) {
    const auto* label = static_cast<const Label*>(drawn.graphic);
    const Rect frame = label->rectTransform()->rect();
    const Rect text = label->textRect();
    if (frame.width <= 0 || frame.height <= 0) return {};
    const Vec2 scale = drawn.rect.size() / frame.size();
    // Window pixels run downwards.
    return {drawn.rect.x + (text.x - frame.x) * scale.x, drawn.rect.y + (frame.max().y - text.max().y) * scale.y,
            text.width * scale.x, text.height * scale.y};
}

class DrawingSurvey {
public:
    DrawingSurvey(const Canvas& canvas, std::vector<Drawn>& drawn)
        : _camera(*canvas.camera()), _panel(Drive::PanelNameOf(canvas)), _drawn(drawn) {}

    void Visit(const Node& node, float alpha, bool isCut, int sortingOrder) {
        if (!node.activeInHierarchy()) return;
        if (const Canvas* canvas = node.TryGet<Canvas>()) {
            if (!canvas->isEnabled()) return;
            sortingOrder = canvas->sortingOrder();
        }
        if (const CanvasGroup* group = FindLive<CanvasGroup>(node)) alpha *= group->alpha();
        if (alpha < 0.01f) return;
        const Mask* mask = FindLive<Mask>(node);
        const Graphic* graphic = FindLive<Graphic>(node);
        if (graphic && (!mask || mask->showsGraphic())) {
            const Rect onScreen = ScreenRectOf(*graphic->rectTransform(), _camera);
            if (onScreen.size() != Vec2(0)) {
                _drawn.push_back({.graphic = graphic,
                                  .camera = &_camera,
                                  .panel = _panel,
                                  .rect = ToWindow(onScreen),
                                  .alpha = alpha * graphic->alpha() * graphic->tint().a,
                                  .isCut = isCut,
                                  .cameraDepth = _camera.depth(),
                                  .sortingOrder = sortingOrder});
            }
        }
        isCut = isCut || mask || FindLive<RectMask>(node) || FindLive<ScrollRect>(node);
        for (const Node* child : node.children()) Visit(*child, alpha, isCut, sortingOrder);
    }

private:
    const Camera& _camera;
    std::string _panel;
    std::vector<Drawn>& _drawn;
};

/// Every graphic that is seen, in the order of drawing, from the last shade over the whole window on: what lies
/// under a shade is not what the player looks at.
std::vector<Drawn> SeenGraphics() {
    std::vector<Drawn> drawn;
    for (const Canvas* canvas : Drive::SeenCanvases()) DrawingSurvey(*canvas, drawn).Visit(canvas->node(), 1, false, 0);
    std::ranges::stable_sort(drawn, {},
                             [](const Drawn& each) { return std::pair(each.cameraDepth, each.sortingOrder); });

    const Rect window{0, 0, WindowSize().x, WindowSize().y};
    const auto isShade = [&](const Drawn& each) {
        return dynamic_cast<const Image*>(each.graphic) && each.alpha >= kShade && !each.isCut &&
               Overlap(each.rect, window).size() == window.size();
    };
    const auto lastShade = std::ranges::find_if(drawn.rbegin(), drawn.rend(), isShade);
    if (lastShade != drawn.rend()) drawn.erase(drawn.begin(), lastShade.base());
    return drawn;
}

/// Where an image that keeps its sprite's shape draws it.
Rect ShapeOf(const Drawn& drawn) {
    const auto* image = dynamic_cast<const Image*>(drawn.graphic);
    if (!image || !image->preserveAspect() || !image->sprite() || image->type() == ImageType::Sliced) return drawn.rect;
    const Vec2 sprite = image->sprite()->size();
    if (sprite.x <= 0 || sprite.y <= 0) return drawn.rect;
    const float scale = std::min(drawn.rect.width / sprite.x, drawn.rect.height / sprite.y);
    const Vec2 size = sprite * scale;
    return {drawn.rect.center().x - size.x / 2, drawn.rect.center().y - size.y / 2, size.x, size.y};
}

Rect WindowRectOf(const Node& node, const Camera& camera) {
    const RectTransform* transform = node.TryGet<RectTransform>();
    return transform ? ToWindow(ScreenRectOf(*transform, camera)) : Rect{};
}

bool IsSameRect(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.min() - b.min()), Vec2(kTouch))) &&
           glm::all(glm::lessThanEqual(glm::abs(a.max() - b.max()), Vec2(kTouch)));
}

/// A shade or a backdrop that reaches from one edge of the window to the other, over more than half of it.
bool IsBackdrop(const Rect& rect) {
    const Vec2 window = WindowSize();
    const bool isAcross = rect.x <= kTouch && rect.max().x >= window.x - kTouch && rect.height > window.y / 2;
    const bool isUpright = rect.y <= kTouch && rect.max().y >= window.y - kTouch && rect.width > window.x / 2;
    return isAcross || isUpright;
}

/// A line drawn through a text, such as the stroke over a price that no longer holds.
bool IsStrokeAcross(const Drawn& cover, const Rect& letters) {
    const Vec2 size = cover.graphic->rectTransform()->size();
    const Rect local = cover.graphic->rectTransform()->rect();
    const float pixelsPerUnit = std::max(cover.rect.width, cover.rect.height) / std::max(local.width, local.height);
    return std::min(size.x, size.y) * pixelsPerUnit < letters.height / 4;
}

/// Whether the picture hides part of the letters. A framed surface fills its rectangle; any other picture is taken as
/// the round shape inside it, since icons and badges leave their corners and a clear margin.
bool Hides(const Drawn& cover, const Rect& letters) {
    const Rect shape = ShapeOf(cover);
    const Rect overlap = Overlap(letters, shape);
    if (overlap.width <= kCornerOfShape || overlap.height <= kCornerOfShape) return false;
    const auto* image = static_cast<const Image*>(cover.graphic);
    if (image->type() == ImageType::Sliced || !image->sprite()) return true;
    const Vec2 radii = shape.size() / 2.0f * kRoundShape;
    if (radii.x <= 0 || radii.y <= 0) return false;
    const Vec2 nearest = glm::clamp(shape.center(), overlap.min(), overlap.max());
    const Vec2 reach = (nearest - shape.center()) / radii;
    return glm::dot(reach, reach) < 1;
}

const Node* ControlOf(const Graphic& graphic) {
    const Ref<Selectable> control = graphic.node().GetInParents<Selectable>();
    return control ? &control->node() : nullptr;
}

bool IsBelow(const Node& node, const Node& ancestor) {
    for (const Node* each = &node; each; each = each->parentPointer()) {
        if (each == &ancestor) return true;
    }
    return false;
}

/// A label's letters under an opaque picture that belongs to something else: another control, another panel. A
/// picture of its own control, such as the icon of a button, what hangs below the label, and the likeness of its
/// control that the guide lays over it are its own.
void FindCoveredTexts(const std::vector<Drawn>& seen, std::vector<std::string>& blemishes) {
    const Rect window{0, 0, WindowSize().x, WindowSize().y};
    for (auto label = seen.begin(); label != seen.end(); ++label) {
        const auto* text = dynamic_cast<const Label*>(label->graphic);
        if (!text || text->plainText().empty() || label->alpha < kSeeThrough) continue;
        const Rect letters = Overlap(TextRectOf(*label), window);
        const Node* control = ControlOf(*text);
        const Rect controlRect = control ? WindowRectOf(*control, *label->camera) : Rect{};
        for (auto cover = label + 1; cover != seen.end(); ++cover) {
            if (!dynamic_cast<const Image*>(cover->graphic) || cover->alpha < kOpaque) continue;
            const Node& node = cover->graphic->node();
            if ((control && ControlOf(*cover->graphic) == control) || IsBelow(node, text->node())) continue;
            if (control && IsSameRect(cover->rect, controlRect)) continue;
            if (IsBackdrop(cover->rect) || IsStrokeAcross(*cover, letters) || !Hides(*cover, letters)) continue;
            blemishes.push_back(fmt::format("{}/{} \"{}\" at {} is covered by {}/{} at {}", label->panel,
                                            text->node().name(), text->plainText(), Pixels(letters), cover->panel,
                                            node.name(), Pixels(cover->rect)));
            break;
        }
    }
}

bool IsFramed(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->type() == ImageType::Sliced && image->sprite();
}

/// A card or a window of another panel that lies over one of the panel in front, such as a toast over its corner.
void FindCoveredPanel(const std::vector<Drawn>& seen, std::string_view frontPanel,
                      std::vector<std::string>& blemishes) {
    for (auto under = seen.begin(); under != seen.end(); ++under) {
        if (under->panel != frontPanel || !IsFramed(*under->graphic) || under->alpha < kOpaque) continue;
        if (IsBackdrop(under->rect)) continue;
        for (auto cover = under + 1; cover != seen.end(); ++cover) {
            if (cover->panel == frontPanel || !IsFramed(*cover->graphic) || cover->alpha < kOpaque) continue;
            const Rect overlap = Overlap(under->rect, cover->rect);
            if (overlap.width <= kCornerOfShape || overlap.height <= kCornerOfShape) continue;
            blemishes.push_back(fmt::format("{}/{} at {} covers {}/{} at {}", cover->panel,
                                            cover->graphic->node().name(), Pixels(cover->rect), under->panel,
                                            under->graphic->node().name(), Pixels(under->rect)));
        }
    }
}

/// A text, a control, or a framed surface such as a card, a tray or a window that the window's edge cuts. A list's
/// entries may be scrolled past it; backdrops, and plain pictures such as clouds or a figure that stands on the
/// bottom edge, reach beyond it on purpose.
void FindCutElements(const std::vector<Drawn>& seen, std::vector<std::string>& blemishes) {
    const Rect window{0, 0, WindowSize().x, WindowSize().y};
    for (const Drawn& each : seen) {
        if (each.isCut || each.alpha < kSeeThrough || each.rect.width > window.width / 2) continue;
        const auto* label = dynamic_cast<const Label*>(each.graphic);
        if (label && label->plainText().empty()) continue;
        if (!label && !IsFramed(*each.graphic) && !ControlOf(*each.graphic)) continue;
        const Rect rect = label ? TextRectOf(each) : each.rect;
        const Rect inside = Overlap(rect, window);
        const bool isCut = rect.width - inside.width > kTouch || rect.height - inside.height > kTouch;
        if (isCut && Touches(inside))
            blemishes.push_back(fmt::format("{}/{} at {} is cut by the window's edge", each.panel,
                                            each.graphic->node().name(), Pixels(rect)));
    }
}

/// A label that the window shows, below one child of a node.
struct Caption {
    const Node* sibling;
    const Label* label;
};

/// Two labels below two siblings are alike when they have one font size in boxes of one size: the same caption of two
/// tabs, cards or buttons, and a tab's caption when it is on beside another's when off.
bool AreAlike(const Caption& a, const Caption& b) {
    const Vec2 boxes = glm::abs(a.label->rectTransform()->size() - b.label->rectTransform()->size());
    return a.sibling != b.sibling && a.label->fontSize() == b.label->fontSize() &&
           glm::all(glm::lessThan(boxes, Vec2(0.5f)));
}

/// Siblings such as the tabs of a row or the cards of a list show their alike captions at one size, the size at which
/// all of them fit. What the window does not show, such as a page of a strip that is not turned to, is left out.
void FindUnevenSiblings(const Node& parent, const Camera& camera, std::string_view panel,
                        std::vector<std::string>& blemishes) {
    const Rect window{0, 0, WindowSize().x, WindowSize().y};
    std::vector<Caption> captions;
    for (const Node* child : parent.children()) {
        if (!child->activeInHierarchy()) continue;
        child->ForEachInTree(
            [&](const Node& each) {
                const Label* label = FindLive<Label>(each);
                if (!label || label->plainText().empty() || !Touches(Overlap(WindowRectOf(each, camera), window)))
                    return;
                captions.push_back({child, label});
            },
            Search::ActiveOnly);
    }
    for (auto smaller = captions.begin(); smaller != captions.end(); ++smaller) {
        const float size = smaller->label->fittedFontSize();
        const auto larger = std::ranges::find_if(captions, [&](const Caption& other) {
            return AreAlike(*smaller, other) && other.label->fittedFontSize() > size + 0.5f;
        });
        if (larger == captions.end()) continue;
        blemishes.push_back(fmt::format("{}/{}: \"{}\" reads at {:.1f} beside \"{}\" at {:.1f}", panel, parent.name(),
                                        smaller->label->plainText(), size, larger->label->plainText(),
                                        larger->label->fittedFontSize()));
    }
    for (const Node* child : parent.children()) {
        if (child->activeInHierarchy()) FindUnevenSiblings(*child, camera, panel, blemishes);
    }
}

}  // namespace

std::vector<std::string> FindBlemishes(std::string_view frontPanel) {
    std::vector<std::string> blemishes;
    for (const Drive::UiNode& node : Drive::SurveyUi()) {
        const std::string_view blemish = BlemishOf(node, frontPanel);
        if (!blemish.empty())
            blemishes.push_back(fmt::format("{}/{} \"{}\" {}", node.panel, node.name, node.text, blemish));
    }
    if (const Canvas* canvas = CanvasOf(frontPanel); canvas && canvas->camera()) {
        FindBarePictures(canvas->node(), *canvas->camera(), frontPanel, blemishes);
        FindUnevenSiblings(canvas->node(), *canvas->camera(), frontPanel, blemishes);
    }
    const std::vector<Drawn> seen = SeenGraphics();
    FindCoveredTexts(seen, blemishes);
    FindCoveredPanel(seen, frontPanel, blemishes);
    FindCutElements(seen, blemishes);
    return blemishes;
}

}  // namespace Testing
