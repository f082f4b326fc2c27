/*
 * Plays a passage of days as a chain of tweens. DoStart notes where the clouds rest; Open then
 * fades in the planets, draws the clouds together and turns the disc upright, and only after that
 * turn does PassDays run the nights and report back. The tweens belong to _transition, which is
 * renewed on each opening.
 */
#include "game/zoo/ui/m_day_and_night_panel.h"

#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {
namespace {

constexpr float kSunriseSeconds = 0.8f;
constexpr float kSunriseDegrees = 40;
constexpr float kDaySeconds = 2;
constexpr float kCloudWay = 2000;

}  // namespace

struct DayAndNightView : VView {
    Ref<RectTransform> planets_transform;
    Ref<CanvasGroup> planets_canvasgroup;
    Ref<RectTransform> clounds_transform;
    Ref<Image> night_image;

    VIEW_FIELDS(DayAndNightView, planets_transform, planets_canvasgroup, clounds_transform, night_image);
};

MDayAndNightPanel::MDayAndNightPanel() : MPanel("day_and_night_panel", EFixDepthPanel::DayAndNight) {}

void MDayAndNightPanel::DoStart() {
    MPanel::DoStart();
    // Has to happen before the first GatherClouds, which moves the clouds away from these places.
    // The index in the list is the child's index.
    for (const Node* cloud : MV->clounds_transform->node().children()) {
        _cloundPoss.push_back(cloud->Get<RectTransform>()->anchoredPosition());
    }
}

void MDayAndNightPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    _transition.Renew();

    TweenFade(_transition, MV->planets_canvasgroup, 1, kSunriseSeconds).From(0);
    GatherClouds();

    Node& disc = MV->planets_transform->node();
    disc.SetLocalEulerAngles({0, 0, kSunriseDegrees});
    // The request is captured by value because it is needed after Open has returned.
    TweenLocalRotate(_transition, disc, kZero, kSunriseSeconds).OnComplete([this, request = args.Get<Args>()] {
        PassDays(request);
    });
}

void MDayAndNightPanel::GatherClouds() {
    for (int i = 0; i < std::ssize(_cloundPoss); ++i) {
        const Ref<Node> cloud = MV->clounds_transform->node().Child(i);
        const Vec2 place = _cloundPoss[i];
        // Each cloud comes from its own side: one resting at 300 starts at 2300, one at -300
        // starts at -2300.
        cloud->Get<RectTransform>()->SetAnchoredPosition({place.x + (place.x > 0 ? kCloudWay : -kCloudWay), place.y});
        TweenAnchoredX(_transition, cloud->Get<RectTransform>(), place.x, 1).SetDelay(0.05f * static_cast<float>(i));
        TweenFade(_transition, cloud->Get<Image>(), 1, 0.6f).From(0);
    }
}

void MDayAndNightPanel::PassDays(const Args& request) {
    if (request.days <= 0) return;

    const auto days = static_cast<float>(request.days);
    // Two loops, there and back, make one night, so the fades last as long as the turn below: two
    // days are four loops of one second, against a full turn in four.
    TweenFade(_transition, MV->night_image, 1, kDaySeconds / 2).From(0).SetLoops(2 * request.days, Loop::Yoyo);
    TweenLocalRotateBy(_transition, MV->planets_transform->node(), {0, 0, -180 * days}, kDaySeconds * days)
        .OnComplete([onComplete = request.onComplete] { onComplete(); });
}

}  // namespace Menagerie
