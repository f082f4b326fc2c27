/*
 * Covers and uncovers the screen with tweens owned by this component, so a new play can stop the
 * old one. OnAwake has to come before either play: it records where the template put the leaves,
 * and how near the middle the innermost leaf and flower stand, while nothing has moved yet.
 * Opening brings leaves, flowers and background in overlapping waves; closing starts with the
 * background and flowers, and the leaves follow.
 */
#include "game/foundation/transition/m_transition_animation.h"

#include "platform/core/random.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/scene/ref_fields.h"
#include "platform/ui/ui_tweens.h"

namespace Menagerie {
namespace {

const ComponentType<MTransitionAnimation> kTransitionAnimationType("MTransitionAnimation");

constexpr float kBackgroundSeconds = 0.4f;
/// The flowers go faster than they came.
constexpr float kWiltShare = 0.6f;

float ScreenWidth() {
    return Screen::size().x;
}

float XOf(const Ref<Image>& image) {
    return image->rectTransform()->anchoredPosition().x;
}

float RandomPace() {
    return Random::Range(0.6f, 1.2f);
}

}  // namespace

// Half the screen plus half the leaf: 600 for a 200 wide leaf on a 1000 wide screen. A leaf at
// exactly 0 goes to the right.
float MTransitionAnimation::Leaf::offScreenX() const {
    const float distance = (ScreenWidth() + rect->width()) / 2;
    return coverX < 0 ? -distance : distance;
}

void MTransitionAnimation::PlayOpen() {
    KillTweensOwnedBy(*this);

    for (const Leaf& leaf : _leaves) {
        const float seconds = SlideSeconds(leaf);
        TweenAnchoredX(*this, leaf.rect, leaf.coverX, seconds)
            .From(leaf.offScreenX())
            .SetDelay(_leafsTime - seconds)
            .Unscaled();
    }
    for (const Ref<Image>& flower : _flowersList) {
        // 0 at the screen's edge and 1 in the middle, so flowers open from the edges inwards. On a
        // 1000 wide screen, one at 250 gets 0.5.
        const float inwards = 1 - std::abs(XOf(flower)) / (ScreenWidth() / 2);
        const float delay = inwards * _flowerTime + _leafsTime * 0.7f;
        TweenScale(*this, flower->node(), 1, RandomPace() * _flowerTime).From(0).SetDelay(delay).Unscaled();
    }
    TweenFade(*this, _bgImg, 1, kBackgroundSeconds).From(0).SetDelay(_leafsTime).Unscaled();
}

void MTransitionAnimation::PlayClose() {
    KillTweensOwnedBy(*this);

    for (const Leaf& leaf : _leaves) {
        const float delay =
            std::abs(leaf.coverX - _nearestLeaf) / ScreenWidth() * _leafsTime * 0.3f + _flowerTime * kWiltShare;
        TweenAnchoredX(*this, leaf.rect, leaf.offScreenX(), SlideSeconds(leaf)).SetDelay(delay).Unscaled();
    }
    for (const Ref<Image>& flower : _flowersList) {
        const float delay = std::abs(XOf(flower) - _nearestFlower) / (ScreenWidth() / 2) * _flowerTime * kWiltShare;
        TweenScale(*this, flower->node(), 0, RandomPace() * _flowerTime * kWiltShare).SetDelay(delay).Unscaled();
    }
    TweenFade(*this, _bgImg, 0, kBackgroundSeconds).Unscaled();
}

void MTransitionAnimation::Fields(FieldVisitor& field) {
    field("_leafsTime", _leafsTime);
    field("_flowerTime", _flowerTime);
    field("_bgImg", _bgImg);
    field("_leafsList", _leafsList);
    field("_flowersList", _flowersList);
}

void MTransitionAnimation::OnAwake() {
    for (const Ref<Image>& leaf : _leafsList) {
        _leaves.push_back({leaf->rectTransform(), XOf(leaf)});
        _nearestLeaf = std::min(_nearestLeaf, std::abs(XOf(leaf)));
    }
    for (const Ref<Image>& flower : _flowersList) _nearestFlower = std::min(_nearestFlower, std::abs(XOf(flower)));
}

void MTransitionAnimation::OnUpdate() {
    if (Input::WasKeyPressed(Key::O)) PlayOpen();
    if (Input::WasKeyPressed(Key::C)) PlayClose();
}

float MTransitionAnimation::SlideSeconds(const Leaf& leaf) const {
    // The cap keeps the delay in PlayOpen from going negative when a leaf travels further than the
    // screen's width.
    return std::min(1.0f, std::abs(leaf.offScreenX() - leaf.coverX) / ScreenWidth()) * _leafsTime;
}

}  // namespace Menagerie
