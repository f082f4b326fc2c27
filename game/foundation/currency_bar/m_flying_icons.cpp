/*
 * Sends a burst of pooled icons from one screen point to another and reports when the last has
 * landed. Fly keeps the callback, converts both points to the parent's local space and gives each
 * icon its own tween sequence. Flights that overlap share one drive list, so their callbacks wait
 * together until it is empty; the shared callback follows them.
 */
#include "game/foundation/currency_bar/m_flying_icons.h"

#include "framework/ui/v_pool_ui_component.h"
#include "platform/anim/tween.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/ui/coordinates.h"

namespace Menagerie {
namespace {

constexpr float kBurstSeconds = 0.3f;
constexpr float kFlightSeconds = 0.6f;
// Icon i lands after 0.3 + 0.6 + 0.1 * i seconds: the first at 0.9, the tenth at 1.8.
constexpr float kSecondsBetweenArrivals = 0.1f;

}  // namespace

MFlyingIcons::MFlyingIcons(std::string templatePath, Ref<RectTransform> parent, std::function<void()> onAllArrived)
    : _templatePath(std::move(templatePath)), _parent(std::move(parent)), _onAllArrived(std::move(onAllArrived)) {}

void MFlyingIcons::Fly(Vec2 start, Vec2 end, Callback<> callback, float randomRange, int num) {
    _callbacks.push_back(std::move(callback));
    if (num <= 0) return;

    const Camera& camera = *CanvasCameraOf(_parent->node());
    const Vec3 from{ScreenToLocal(*_parent, start, camera), 0};
    const Vec3 to{ScreenToLocal(*_parent, end, camera), 0};
    for (int i = 0; i < num; ++i) {
        const auto icon = Make<VPoolUIComponent>(_templatePath, _parent->node());
        const Ref<Node> node = icon->gameobject();
        // Tested before the icon joins the drive list, which an icon without a tween would never
        // leave.
        if (!node) break;

        AddToDirveList(icon);
        node->SetLocalEulerAngles({0, 0, Random::Range(0, 360)});
        node->SetLocalScale(Random::Range(0.9f, 1.0f));
        node->SetLocalPosition(from);
        const Vec3 scatter{Random::stream().InsideUnitCircle() * randomRange, 0};
        Sequence(*this)
            .Append(TweenLocalMove(*this, node, from + scatter, kBurstSeconds))
            .Append(TweenLocalMove(*this, node, to, kFlightSeconds + kSecondsBetweenArrivals * static_cast<float>(i)))
            .OnComplete([this, icon] {
                // The icon has to leave the list first, or the last arrival would still find it
                // occupied.
                RemoveFromDirveList(icon, true);
                FinishIfAllArrived();
            });
    }
    // Without its template nothing flies, and the caller must not be left waiting.
    FinishIfAllArrived();
}

void MFlyingIcons::FinishIfAllArrived() {
    if (!dirveList().empty()) return;
    // The list is emptied before the calls, so a callback that starts another flight adds to a
    // fresh list and not to the one being walked.
    for (const Callback<>& callback : std::exchange(_callbacks, {})) callback();
    _onAllArrived();
}

}  // namespace Menagerie
