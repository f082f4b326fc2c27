/*
 * Checks once per run whether the analytics service can be used, and fetches its instance id on
 * request. The two steps are separate: a passed check only sets a flag, and the caller then asks
 * for the id.
 */
#include "game/services/analytics/m_analytics_service.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"

namespace Menagerie {

MAnalyticsService& MAnalyticsService::Current() {
    return Runtime::Get<MAnalyticsService>();
}

bool MAnalyticsService::SetUpOnce() {
    // The flag is set before the check has an answer, so a second call returns false even while
    // the first check is pending or after it has failed.
    if (std::exchange(IsServiceInited, true)) return false;
    const auto onChecked = [this](std::string_view status) {
        if (status == "Available") return SetIsBegingGetAnalysisID();
        Log::Error("Could not resolve all analytics dependencies: {}", status);
    };
    Analytics::Current().CheckDependencies({*this, onChecked});
    return true;
}

void MAnalyticsService::Begin2GetAnalysisID() {
    Analytics::Current().FetchInstanceId({*this, [this](const std::string& id) { AnalysisID = id; }});
}

void MAnalyticsUserProperty::SetUserProperty(const std::string& name, const std::string& value) {
    Analytics::Current().SetUserProperty(name, value);
}

std::string MRemoteConfig::GetStringValue(const std::string& key) {
    // Activating first lets values fetched since the last read count in this one.
    RemoteConfig::Current().ActivateFetched();
    return RemoteConfig::Current().GetString(key);
}

}  // namespace Menagerie
