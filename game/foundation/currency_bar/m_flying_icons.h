#pragma once

#include "framework/core/v_logic.h"
#include "game/foundation/menagerie.h"
#include "platform/core/callback.h"
#include "platform/ui/rect_transform.h"

namespace Menagerie {

/// The icons of one kind on their way into the currency bar. Flights that overlap end together, with the last icon.
class MFlyingIcons final : public VLogic {
public:
    /// `onAllArrived` runs after the flights' own callbacks.
    MFlyingIcons(std::string templatePath, Ref<RectTransform> parent, std::function<void()> onAllArrived);

    /// Between two screen points. With `num` 0 nothing flies, and the callback waits for the next flight.
    void Fly(Vec2 start, Vec2 end, Callback<> callback, float randomRange, int num);

private:
    void FinishIfAllArrived();

    std::string _templatePath;
    Ref<RectTransform> _parent;
    std::function<void()> _onAllArrived;
    std::vector<Callback<>> _callbacks;
};

}  // namespace Menagerie
