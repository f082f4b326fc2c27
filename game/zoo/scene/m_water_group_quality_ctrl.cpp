/*
 * On waking, compares the host's quality level with the highest one and activates the children of
 * its node that bear the name chosen for that level, deactivating the others. Both names pass
 * through Fields and start from defaults.
 */
#include "game/foundation/menagerie.h"
#include "platform/core/fields.h"
#include "platform/host/application.h"
#include "platform/scene/node.h"

namespace Menagerie {
namespace {

/// Of its node's children, shows the one whose water suits the device.
class MWaterGroupQualityCtrl final : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("HighWaterName", HighWaterName);
        field("LowWaterName", LowWaterName);
    }

private:
    void OnAwake() override {
        // Levels count from zero: of six, only level 5 takes HighWaterName.
        const bool isBest = Application::qualityLevel() >= Application::kQualityLevelCount - 1;
        for (Node* water : node().children())
            water->SetActive(water->name() == (isBest ? HighWaterName : LowWaterName));
    }

    std::string HighWaterName = "High";
    std::string LowWaterName = "Medium";
};

const ComponentType<MWaterGroupQualityCtrl> kWaterGroupType("MWaterGroupQualityCtrl");

}  // namespace
}  // namespace Menagerie
