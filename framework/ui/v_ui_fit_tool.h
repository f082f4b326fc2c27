#pragma once

#include <array>

#include "framework/core/trelix.h"
#include "platform/host/screen.h"
#include "platform/ui/rect_transform.h"

namespace Trelix {

/// Moves an element at an edge of the screen out of the unsafe border, after every change of orientation.
class VUIFitTool : public Behaviour {
public:
    enum class Side { Top, Right, Bottom, Left };
    friend constexpr auto EnumNames(Side) { return std::array{"Top", "Right", "Bottom", "Left"}; }

    /// How far an element at that side has to move, in screen units.
    static Vec2 OffsetFor(Side side, const Rect& safeArea, Vec2 screenSize);

    Side fitSide = Side::Top;

    void Fields(FieldVisitor& field) override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void Adjust();

    Ref<RectTransform> _rectTransform;
    Vec2 _appliedOffset{0};
    Screen::Orientation _currentOrientation = Screen::Orientation::Unknown;
    int _adjustCount = 0;
    int _adjustStartFrame = 0;
};

}  // namespace Trelix
