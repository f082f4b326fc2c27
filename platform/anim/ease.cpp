/*
 * Computes how far a motion has come at a given progress, and finds an ease by its name. Eased
 * answers both ends itself, so the curves need not land exactly on 0 or 1; Spring, for one, would
 * end at about 1.0005. A new ease needs a case in Eased and, to be usable from content, a row in
 * EaseNamed.
 */
#include "platform/anim/ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is written once, as its "in" curve; Out and InOut mirror it.
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quint(float t) {
    return t * t * t * t * t;
}

// Negative while t is below about 0.63, with the lowest point of -0.1 near 0.42, so the motion
// first backs away from its target.
float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// Runs the curve backwards and upside down: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
// Two halves that meet at 0.5, each the curve at half size: Quad gives 0.125 at 0.25 and 0.875 at
// 0.75.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// A swing around 1 that fades by half with each tenth of the time. It is furthest beyond the
// target near t = 0.15, at about 1.35.
float Spring(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

/// A ball dropped from rest, each bounce half as long as the one before. Time is measured in first falls.
float Bounce(float t) {
    // The first fall takes 1, and the three bounces take 1, 0.5 and 0.25.
    constexpr float kWholeMotion = 2.75f;
    float time = t * kWholeMotion;
    float halfFlight = 1;
    // Each pass moves on to the next bounce, and the second condition stops at the last one, so
    // rounding cannot add another. For t = 0.5 the time is 1.375; one pass makes it -0.125 with a
    // half flight of 0.5, and the result is 1 - 0.25 + 0.015625, about 0.77.
    while (time > halfFlight && halfFlight > 0.125f) {
        time -= halfFlight + halfFlight / 2;  // Now measured from the next bounce's top.
        halfFlight /= 2;
    }
    return 1 - halfFlight * halfFlight + time * time;
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;

    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(progress);
        case Ease::OutSine: return Out(Sine, progress);
        case Ease::InOutSine: return InOut(Sine, progress);
        case Ease::InQuad: return Quad(progress);
        case Ease::OutQuad: return Out(Quad, progress);
        case Ease::InOutQuad: return InOut(Quad, progress);
        case Ease::InCubic: return Cubic(progress);
        case Ease::OutCubic: return Out(Cubic, progress);
        case Ease::InOutCubic: return InOut(Cubic, progress);
        case Ease::InQuint: return Quint(progress);
        case Ease::OutQuint: return Out(Quint, progress);
        case Ease::InOutQuint: return InOut(Quint, progress);
        case Ease::InBack: return Back(progress);
        case Ease::OutBack: return Out(Back, progress);
        case Ease::InOutBack: return InOut(Back, progress);
        case Ease::OutElastic: return Spring(progress);
        case Ease::OutBounce: return Bounce(progress);
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn about an
    // ease that the switch lacks.
    return progress;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},           {"step", Ease::Step},
        {"in-sine", Ease::InSine},          {"out-sine", Ease::OutSine},
        {"in-out-sine", Ease::InOutSine},   {"in-quad", Ease::InQuad},
        {"out-quad", Ease::OutQuad},        {"in-out-quad", Ease::InOutQuad},
        {"in-cubic", Ease::InCubic},        {"out-cubic", Ease::OutCubic},
        {"in-out-cubic", Ease::InOutCubic}, {"in-quint", Ease::InQuint},
        {"out-quint", Ease::OutQuint},      {"in-out-quint", Ease::InOutQuint},
        {"in-back", Ease::InBack},          {"out-back", Ease::OutBack},
        {"in-out-back", Ease::InOutBack},   {"out-elastic", Ease::OutElastic},
        {"out-bounce", Ease::OutBounce},
    };
    for (const auto& [known, ease] : kNames) {
        if (known == name) return ease;
    }
    return std::nullopt;
}

}  // namespace Platform
