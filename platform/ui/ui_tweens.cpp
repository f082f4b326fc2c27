/*
 * Builds tweens that drive one property of a UI component. Most functions hand a getter and a
 * setter to TweenMember, which wraps the value as a Tweenable for TweenProperty and turns each
 * blended value back into the type that the setter takes. The scramble tween instead runs a
 * progress from 0 to 1 and builds the whole text anew at each step.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/core/random.h"
#include "platform/ui/text/rich_text.h"

namespace Platform {
namespace {

// The choice is made at compile time from the setter's parameter type. A float is read from x, the
// branch for whatever is neither Color nor Vec2.
template <class Value>
Value ValueOf(Tweenable blended) {
    if constexpr (std::same_as<Value, Color>) {
        return blended.color();
    } else if constexpr (std::same_as<Value, Vec2>) {
        return Vec2(blended);
    } else {
        return blended.x;
    }
}

// Value is deduced from both the setter and `to`, so the two types must match exactly. Thanks to
// std::invoke, `read` may be a member function or a lambda.
template <class Target, class Read, class Value>
Tween TweenMember(const Owner& owner, Target* target, Read read, void (Target::*write)(Value), Value to,
                  float seconds) {
    if (!target) return {};
    return TweenProperty(
        owner, *target, [=] { return Tweenable(std::invoke(read, target)); },
        [=](Tweenable value) { (target->*write)(ValueOf<Value>(value)); }, to, seconds);
}

/// Where the digits of a text are, apart from those in its tags.
std::vector<std::size_t> FindDigits(std::string_view text) {
    std::vector<std::size_t> places;
    // Steps over a whole tag at once, and over one byte where there is none. If a tag fills bytes
    // 0 to 2 and "12" follows, the result is {3, 4}.
    for (std::size_t i = 0; i < text.size(); i += std::max<std::size_t>(1, TagLength(text.substr(i)))) {
        if (text[i] >= '0' && text[i] <= '9') places.push_back(i);
    }
    return places;
}

}  // namespace

Tween TweenAnchoredMove(const Owner& owner, Ref<RectTransform> rect, Vec2 to, float seconds) {
    return TweenMember(owner, rect.get(), &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, to,
                       seconds);
}

// The getter and the setter deal with x alone, so the target is a single float.
Tween TweenAnchoredX(const Owner& owner, Ref<RectTransform> rect, float to, float seconds) {
    const auto read = [](const RectTransform* target) { return target->anchoredPosition().x; };
    return TweenMember(owner, rect.get(), read, &RectTransform::SetAnchoredX, to, seconds);
}

Tween TweenAnchoredY(const Owner& owner, Ref<RectTransform> rect, float to, float seconds) {
    const auto read = [](const RectTransform* target) { return target->anchoredPosition().y; };
    return TweenMember(owner, rect.get(), read, &RectTransform::SetAnchoredY, to, seconds);
}

Tween TweenSizeDelta(const Owner& owner, Ref<RectTransform> rect, Vec2 to, float seconds) {
    return TweenMember(owner, rect.get(), &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

Tween TweenFill(const Owner& owner, Ref<Image> image, float to, float seconds) {
    return TweenMember(owner, image.get(), &Image::fillAmount, &Image::SetFillAmount, to, seconds);
}

Tween TweenFade(const Owner& owner, Ref<Graphic> graphic, float to, float seconds) {
    return TweenMember(owner, graphic.get(), &Graphic::alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenFade(const Owner& owner, Ref<CanvasGroup> group, float to, float seconds) {
    return TweenMember(owner, group.get(), &CanvasGroup::alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenColor(const Owner& owner, Ref<Graphic> graphic, Color to, float seconds) {
    return TweenMember(owner, graphic.get(), &Graphic::color, &Graphic::SetColor, to, seconds);
}

Tween TweenScramble(const Owner& owner, Ref<Label> label, std::string to, float seconds) {
    if (!label) return {};

    // A stream of its own, so that a rolling figure does not change what the game draws from the shared one.
    auto show = [label, digits = FindDigits(to), to, random = RandomStream(label->id())](Tweenable progress) mutable {
        std::string text = to;
        // With 4 digits, a progress of 0.5 settles 2 and leaves the last 2 rolling. At 1 all are
        // settled, and the text equals `to`.
        const int settled = FloorToInt(Clamp01(progress.x) * static_cast<float>(digits.size()));
        for (std::size_t i = settled; i < digits.size(); ++i) text[digits[i]] = "0123456789"[random.Range(0, 10)];
        label->SetText(std::move(text));
    };
    const auto start = [] { return Tweenable(0.0f); };
    // Linear easing settles the digits at an even pace.
    return TweenProperty(owner, *label, start, std::move(show), 1.0f, seconds).SetEase(Ease::Linear);
}

}  // namespace Platform
