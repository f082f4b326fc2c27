/*
 * Records the start and the tracked events in the service journal, and answers with a preset
 * install source.
 */
#include "platform/services/attribution.h"

#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/io/md5.h"
#include "platform/services/service_journal.h"

namespace Platform {

Attribution& Attribution::Current() {
    return Runtime::Get<Attribution>();
}

void Attribution::Start(const Config& config, Callback<const InstallSource&> onAttribution) {
    _isStarted = true;
    ServiceJournal::Current().Record("attribution", "start",
                                     {{"production", config.isProduction}, {"log_level", ToJson(config.logLevel)}});
    // Both `reply` and the source are read when the answer is due, so they may still be set after
    // Start. Anything but success gives no answer.
    AnswerLater({*this, [this, onAttribution] {
                     if (reply == Reply::Succeed) onAttribution(installSource);
                 }});
}

void Attribution::Track(const TrackedEvent& event) {
    if (!_isStarted) return;
    Json::Object members{{"token", event.token}};
    // Currency is written only along with revenue. A revenue of 0 still counts as present, and
    // empty parameters are left out.
    if (event.revenue) members.insert(members.end(), {{"revenue", *event.revenue}, {"currency", event.currency}});
    if (!event.callbackParameters.empty()) members.emplace_back("parameters", ToJson(event.callbackParameters));
    ServiceJournal::Current().Record("attribution", "event", std::move(members));
}

// Hashed from the installation id, so it is the same on each call after Start.
std::string Attribution::deviceId() const {
    return _isStarted ? Md5Hex("attribution " + Application::installationId()) : "";
}

}  // namespace Platform
