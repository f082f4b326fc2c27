/*
 * Maps the property names that tracks use to getters and setters of nodes and components, all
 * through Vec4. Named finds a row of the table, and the row lists the channels that can serve it,
 * in order of preference. A channel's read and write cast without a check, so they may be given
 * only an object that the same channel's find returned.
 */
#include "platform/anim/clip_property.h"

#include "platform/anim/tween.h"
#include "platform/render/drawable.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Platform {
namespace {

// The way back from the common Vec4: a number or flag is taken from x alone, with any value but 0
// as true, and a shorter vector drops the components it lacks.
template <class Value>
Value Narrowed(Vec4 value) {
    if constexpr (std::same_as<Value, Color>) {
        return Tweenable(value).color();
    } else if constexpr (std::is_arithmetic_v<Value>) {
        return static_cast<Value>(value.x);
    } else {
        return Value(value);
    }
}

template <class T>
SceneObject* FindOn(Node& node) {
    if constexpr (std::same_as<T, Node>) {
        return &node;
    } else {
        return node.TryGet<T>();
    }
}

/// The channel of a getter and its setter.
template <class T, class Value, Value (T::*kGet)() const, auto kSet>
constexpr ClipChannel kChannel{
    // The members are template arguments, so the lambdas capture nothing and convert to the plain
    // function pointers of ClipChannel.
    FindOn<T>,
    [](SceneObject& object) -> Vec4 { return Tweenable((static_cast<T&>(object).*kGet)()); },
    [](SceneObject& object, Vec4 value) { (static_cast<T&>(object).*kSet)(Narrowed<Value>(value)); },
};

// The cast picks the overload that takes a Vec3, since an overloaded name cannot be passed for an
// `auto` template parameter.
constexpr auto kSetScaleVector = static_cast<void (Node::*)(Vec3)>(&Node::SetLocalScale);

constexpr auto kPosition = &kChannel<Node, Vec3, &Node::localPosition, &Node::SetLocalPosition>;
constexpr auto kAngles = &kChannel<Node, Vec3, &Node::localEulerAngles, &Node::SetLocalEulerAngles>;
constexpr auto kScale = &kChannel<Node, Vec3, &Node::localScale, kSetScaleVector>;
constexpr auto kActive = &kChannel<Node, bool, &Node::activeSelf, &Node::SetActive>;
constexpr auto kAnchored =
    &kChannel<RectTransform, Vec2, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition>;
constexpr auto kSize = &kChannel<RectTransform, Vec2, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta>;
constexpr auto kFill = &kChannel<Image, float, &Image::fillAmount, &Image::SetFillAmount>;
constexpr auto kGraphicColor = &kChannel<Graphic, Color, &Graphic::color, &Graphic::SetColor>;
constexpr auto kDrawableColor = &kChannel<Drawable, Color, &Drawable::color, &Drawable::SetColor>;
constexpr auto kGroupAlpha = &kChannel<CanvasGroup, float, &CanvasGroup::alpha, &CanvasGroup::SetAlpha>;
constexpr auto kGraphicAlpha = &kChannel<Graphic, float, &Graphic::alpha, &Graphic::SetAlpha>;

// Alpha is reached through the colour here. Each write reads the present colour first, so it keeps
// the red, green and blue that a colour track may just have set.
constexpr ClipChannel kDrawableAlpha{
    FindOn<Drawable>,
    [](SceneObject& object) { return Vec4(static_cast<Drawable&>(object).color().a); },
    [](SceneObject& object, Vec4 alpha) {
        auto& drawable = static_cast<Drawable&>(object);
        drawable.SetColor(drawable.color().WithAlpha(alpha.x));
    },
};

using Kind = ClipProperty::Kind;
using Mix = ClipProperty::Blend;

// The order of channels matters: "position" on a node with a RectTransform drives the anchored
// position, and on others the local one. Slots that a row leaves out are null, so whoever walks
// them must skip these. Rows can share channels and differ in blend: with a rest value of 4, a key
// of 3 means 3 for "position" but 7 for "move".
constexpr ClipProperty kProperties[] = {
    {"position", Kind::Vector, {kAnchored, kPosition}},
    {"move", Kind::Vector, {kAnchored, kPosition}, Mix::AddToRest},
    {"rotation", Kind::Angles, {kAngles}},
    {"turn", Kind::Angles, {kAngles}, Mix::AddToRest},
    {"scale", Kind::Factors, {kScale}},
    {"stretch", Kind::Factors, {kScale}, Mix::MultiplyRest},
    {"size", Kind::Vector, {kSize}},
    {"fill", Kind::Number, {kFill}},
    {"color", Kind::Color, {kGraphicColor, kDrawableColor}},
    {"alpha", Kind::Number, {kGroupAlpha, kGraphicAlpha, &kDrawableAlpha}},
    {"fade", Kind::Number, {kGroupAlpha, kGraphicAlpha, &kDrawableAlpha}, Mix::MultiplyRest},
    {"active", Kind::Flag, {kActive}},
};

}  // namespace

// The result points into a static table, so tracks can keep it without owning it.
const ClipProperty* ClipProperty::Named(std::string_view name) {
    const auto found = std::ranges::find(kProperties, name, &ClipProperty::name);
    return found == std::end(kProperties) ? nullptr : found;
}

}  // namespace Platform
