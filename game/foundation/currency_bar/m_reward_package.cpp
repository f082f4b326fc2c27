/*
 * Makes reward items jump from a screen point into a bag image that is active only around their
 * flights. Receive takes a pooled flyer, fades the bag in and starts the jump; when the jump
 * completes the flyer is removed, and if no other is under way the bag fades out and is
 * deactivated. The jumps are also kept in a list, so that CompleteAll can end them early.
 */
#include "game/foundation/currency_bar/m_reward_package.h"

#include "framework/ui/v_pool_ui_component.h"
#include "game/foundation/ui/panel_kit.h"
#include "platform/render/camera.h"
#include "platform/ui/coordinates.h"

namespace Menagerie {
namespace {

constexpr Vec3 kMouthOffset{0, 20, 0};
constexpr float kJumpHeight = 300;
constexpr float kJumpSeconds = 1.5f;

}  // namespace

struct AchievementRewardFlyView : VView {
    Ref<CanvasGroup> item_canvasgroup;
    Ref<Image> icon_image;
    Ref<Label> count_label;

    VIEW_FIELDS(AchievementRewardFlyView, item_canvasgroup, icon_image, count_label);
};

std::string MRewardPackage::itemPath() {
    return MTools::GetComponentPath("achievement_reward_fly_item");
}

MRewardPackage::MRewardPackage(Ref<Image> package) : _package(std::move(package)) {
    _package->SetAlpha(0);
    _package->node().SetActive(false);
}

void MRewardPackage::Receive(Vec2 screenPos, EItem item, int num) {
    Node& package = _package->node();
    const auto flyer = Make<VPoolUIComponent>(itemPath(), package.parent());
    const Ref<AchievementRewardFlyView> view = flyer->GetView<AchievementRewardFlyView>();
    if (!view) return;

    AddToDirveList(flyer);
    view->icon_image->SetSprite(MTools::GetItemIcon(item));
    // A single item gets no number; the count appears from 2 up.
    view->count_label->SetText(num >= 2 ? MTools::FormatMoney(num) : "");
    view->item_canvasgroup->SetAlpha(1);
    // The flyer hangs under the bag's parent, so its start and the bag's mouth are measured in the
    // same local space.
    const Vec2 start = ScreenToLocal(*_package->rectTransform()->parent(), screenPos, *CanvasCameraOf(package));
    view->node().SetLocalPosition({start, 0});

    // Stops a fade-out left from earlier items, whose completion would deactivate the bag while
    // this one is in the air.
    KillTweens(package);
    package.SetActive(true);
    package.SetAsLastSibling();
    TweenFade(*this, _package, 1, 0.5f);

    const Vec3 mouth = package.localPosition() + kMouthOffset;
    // Finished jumps are dropped here, so the list does not grow with every item received.
    std::erase_if(_jumps, [](const Tween& jump) { return !jump.isAlive(); });
    // The jump lasts 1.5 seconds, but the item fades from 1.2 to 1.4 and is gone before it lands.
    // The bag then shrinks to 0.8 and recovers, so the completion runs at about 1.7 seconds.
    _jumps.push_back(Sequence(*this)
                         .Append(TweenLocalJump(*this, view->node(), mouth, kJumpHeight, 1, kJumpSeconds).Snapped())
                         .Append(TweenScale(*this, package, 0.8f, 0.1f))
                         .Append(TweenScale(*this, package, 1, 0.1f))
                         .Insert(1.2f, TweenFade(*this, view->item_canvasgroup, 0, 0.2f))
                         .OnComplete([this, flyer] {
                             RemoveFromDirveList(flyer, true);
                             if (dirveList().empty()) FadeOut();
                         }));
}

void MRewardPackage::CompleteAll() {
    // The list is moved out first, so that a Receive during the loop cannot change what is being
    // walked.
    for (const Tween& jump : std::exchange(_jumps, {})) jump.Complete();
}

void MRewardPackage::FadeOut() {
    KillTweens(_package->node());
    TweenFade(*this, _package, 0, 0.4f).OnComplete([this] { _package->node().SetActive(false); });
}

}  // namespace Menagerie
