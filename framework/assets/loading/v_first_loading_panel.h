#pragma once

#include "framework/assets/loading/v_base_loading_panel.h"

namespace Trelix {

/// The panel of the launch, which also counts the launches that complete. It opens before any bundle is loaded, so its
/// object must already stand under the entry's canvas.
class VFirstLoadingPanel : public VBaseLoadingPanel {
public:
    VFirstLoadingPanel() : VBaseLoadingPanel("first_loading_panel") {}

    void Opened() override;

protected:
    void OnWorkDone() override;
};

}  // namespace Trelix
