#pragma once

#include <string>

#include "game/foundation/menagerie.h"
#include "platform/core/owner.h"

namespace Menagerie {

/// What the game knows of the analytics service. It outlives soft restarts. The service answers on the main thread.
class MAnalyticsService : public Owner {
public:
    static MAnalyticsService& Current();

    /// Starts the dependency check. False when an earlier entry of this run has done so.
    bool SetUpOnce();

    /// Whether the service has reported that it can be used.
    bool GetisBeginGetAnalysisID() const { return _isBeginGetAnalysisID; }
    void SetIsBegingGetAnalysisID() { _isBeginGetAnalysisID = true; }

    void Begin2GetAnalysisID();
    /// Empty until the fetch has succeeded.
    const std::string& GetAnalysisID() const { return AnalysisID; }

private:
    bool IsServiceInited = false;
    bool _isBeginGetAnalysisID = false;
    std::string AnalysisID;
};

namespace MAnalyticsUserProperty {
void SetUserProperty(const std::string& name, const std::string& value);
}

namespace MRemoteConfig {
/// Among the values fetched so far; empty when there is none.
std::string GetStringValue(const std::string& key);
}  // namespace MRemoteConfig

}  // namespace Menagerie
