#pragma once

#include "framework/core/trelix.h"
#include "platform/scene/component.h"

namespace Trelix {

/// Shows the one child that is named after the device's quality level ("Low", "Medium", "High" or "Ultra"), or else
/// after the nearest lower level, or else after the nearest higher one. With fewer than two children it does nothing.
class VQualityFinder : public Component {
protected:
    void OnAwake() override;
};

}  // namespace Trelix
