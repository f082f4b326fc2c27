#pragma once

#include "framework/assets/loading/v_base_loading_panel.h"

namespace Trelix {

/// The panel of every scene change after the launch.
class VOtherLoadingPanel : public VBaseLoadingPanel {
public:
    explicit VOtherLoadingPanel(std::string prefabPath = "other_loading_panel")
        : VBaseLoadingPanel(std::move(prefabPath)) {}

protected:
    void OnWorkDone() override { LogCost("Loading to "); }
};

}  // namespace Trelix
