/*
 * Starts the attribution service when the component awakes and stores each answer it reports in a
 * record shared by the whole run. The static getter reads that record, so callers need no instance
 * of the component.
 */
#include "game/services/analytics/m_adjust_start_custom.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/scene/node.h"

namespace Menagerie {
namespace {

const ComponentType<MAdjustStartCustom> kType("MAdjustStartCustom");

struct Received {
    std::optional<InstallSource> attribution;
};

}  // namespace

std::optional<InstallSource> MAdjustStartCustom::TryGetAdjustAttribution() {
    return Runtime::Get<Received>().attribution;
}

void MAdjustStartCustom::Fields(FieldVisitor& field) {
    field("appToken", _config.appToken);
    field("logLevel", _config.logLevel);
    field("sendInBackground", _config.sendInBackground);
    field("eventBuffering", _config.eventBuffering);
    field("launchDeferredDeeplink", _config.launchDeferredDeeplink);
}

void MAdjustStartCustom::OnAwake() {
    // This component owns the callback registered below, so its node has to stay when the scene
    // changes.
    node().KeepAcrossScenes();
    // A token in the settings wins over the component's own field. Both config changes must come
    // before `Start`, which is handed the config.
    if (std::string token = Application::Setting("attribution_app_token"); !token.empty()) _config.appToken = token;
    _config.allowSuppressLogLevel = _config.logLevel == AttributionLogLevel::Suppress;
    Attribution::Current().Start(_config, {*this, AttributionChangedDelegate});
}

void MAdjustStartCustom::AttributionChangedDelegate(const InstallSource& source) {
    Log::Info("Attribution changed");
    Runtime::Get<Received>().attribution = source;
}

}  // namespace Menagerie
