/*
 * Plays a burst of rays that fly out from a centre while they stretch, shrink and fade. Show pairs
 * each ray with the angle at the same index, ignoring what the longer list has left over, and
 * Shoot resets the ray before animating it.
 */
#include "game/progression/login_rewards/m_daily_reward_animation.h"

#include "platform/core/random.h"
#include "platform/scene/ref_fields.h"
#include "platform/ui/ui_tweens.h"

namespace Menagerie {
namespace {

const ComponentType<MDailyRewardAnimation> kAnimationType("MDailyRewardAnimation");

float ExtraReach() {
    return static_cast<float>(Random::Range(0, 3)) * 150;
}

// Each write reads the current scale and replaces one axis only, so the vertical and horizontal
// tweens can overlap without undoing each other. `node` is held by reference and must outlive the
// tween.
Tween TweenScaleAxis(const Owner& owner, Node& node, Axis axis, float to, float seconds) {
    const auto read = [&node, axis] { return Tweenable(node.localScale()[axis]); };
    const auto write = [&node, axis](Tweenable value) {
        Vec3 scale = node.localScale();
        scale[axis] = value.x;
        node.SetLocalScale(scale);
    };
    return TweenProperty(owner, node, read, write, to, seconds);
}

}  // namespace

void MDailyRewardAnimation::Show() {
    for (std::size_t i = 0; i < std::min(rectList.size(), angleList.size()); ++i) {
        if (rectList[i]) Shoot(*rectList[i], angleList[i]);
    }
}

void MDailyRewardAnimation::Shoot(RectTransform& ray, float degrees) {
    Node& node = ray.node();
    node.SetLocalScale({1, 0, 1});
    // The ray stretches along its own vertical axis, so a flight at 90 degrees, straight up, needs
    // no turn.
    node.SetLocalEulerAngles({0, 0, degrees - 90});
    ray.SetAnchoredPosition({0, 0});

    const float angle = glm::radians(degrees);
    const Vec2 end{std::cos(angle) * (radius + ExtraReach()), std::sin(angle) * (radius + ExtraReach())};
    // The height grows until 0.3 seconds and is gone by 0.7; the width shrinks from 0.4 to 0.7,
    // after the start of the height's decline.
    Sequence(*this)
        .Append(TweenAnchoredMove(*this, ray, end, 0.5f))
        .Insert(0, TweenScaleAxis(*this, node, kVertical, 1, 0.3f))
        .Insert(0.3f, TweenScaleAxis(*this, node, kVertical, 0, 0.4f))
        .Insert(0.4f, TweenScaleAxis(*this, node, kHorizontal, 0, 0.3f));

    const Ref<Image> image = node.GetInChildren<Image>();
    // Brings back the alpha that the fade below took away in an earlier run.
    image->SetColor(kWhite);
    TweenFade(*this, Ref<Graphic>(image), 0, 0.3f).SetDelay(0.7f);
}

void MDailyRewardAnimation::Fields(FieldVisitor& field) {
    field("rectList", rectList);
    field("angleList", angleList);
    field("radius", radius);
}

}  // namespace Menagerie
