#pragma once

#include "framework/core/trelix.h"
#include "platform/scene/component.h"

namespace Trelix {

/// Shows the frames per second of game time in the bottom left corner, while it is enabled.
class VFPSTool final : public Behaviour {
public:
    /// It keeps its value while game time stands still.
    int currentRate = 0;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnGui() override;

private:
    void StartSample();

    std::int64_t _pre_frame_index = 0;
    double _lastTime = 0;
};

}  // namespace Trelix
