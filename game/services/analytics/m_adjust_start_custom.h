#pragma once

#include "game/foundation/menagerie.h"
#include "platform/scene/component.h"
#include "platform/services/attribution.h"

namespace Menagerie {

/// Starts the attribution service from the boot scene, and keeps its answer for the rest of the run.
class MAdjustStartCustom : public Component {
public:
    /// Nothing until the service has answered.
    static std::optional<InstallSource> TryGetAdjustAttribution();

    void Fields(FieldVisitor& field) override;

private:
    void OnAwake() override;
    static void AttributionChangedDelegate(const InstallSource& source);

    Attribution::Config _config{.appToken = "{Your App Token}"};
};

}  // namespace Menagerie
