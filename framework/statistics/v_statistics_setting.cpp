/*
 * Keeps the statistics target in one component that outlives its scene. The first to awake
 * registers itself in Live and then takes the application's settings; instance() is null until
 * then.
 */
#include "framework/statistics/v_statistics_setting.h"

#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/scene/node.h"

namespace Trelix {
namespace {

const ComponentType<VStatisticsSetting> kType("VStatisticsSetting");

struct Live {
    Ref<VStatisticsSetting> setting;
};

void TakeSetting(std::string_view key, std::string& value) {
    // An empty setting leaves the template's value in place.
    if (std::string configured = Application::Setting(key); !configured.empty()) value = std::move(configured);
}

}  // namespace

VStatisticsSetting* VStatisticsSetting::instance() {
    return Runtime::Get<Live>().setting.get();
}

void VStatisticsSetting::Fields(FieldVisitor& field) {
    field("projectName", _projectName);
    field("logStore", _logStore);
    field("serverAddress", _serverAddress);
}

void VStatisticsSetting::OnAwake() {
    // A second component, as when the boot scene loads again, removes itself before it can replace
    // the first.
    if (instance()) return Destroy();
    Runtime::Get<Live>().setting = this;
    node().KeepAcrossScenes();
    TakeSetting("statistics_project", _projectName);
    TakeSetting("statistics_endpoint", _serverAddress);
}

}  // namespace Trelix
