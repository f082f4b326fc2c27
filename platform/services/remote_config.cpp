/*
 * Holds a freshly read configuration apart from the active one. Fetch queues the read of the file
 * for a later frame, ActivateFetched moves the result across, and GetString looks only at the
 * active copy, so values don't change between activations.
 */
#include "platform/services/remote_config.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/io/files.h"

namespace Platform {

RemoteConfig& RemoteConfig::Current() {
    return Runtime::Get<RemoteConfig>();
}

void RemoteConfig::Fetch() {
    AnswerLater({*this, [this] {
                     const auto text = Files::Read(Files::Join(Application::dataFolder(), "remote-config.json"));
                     if (!text || reply != Reply::Succeed) return;
                     try {
                         // A parse that throws leaves the earlier `_fetched` in place.
                         _fetched = Json::Parse(*text, true);
                     } catch (const JsonError& error) {
                         Log::Warning("remote-config.json is unreadable: {}", error.what());
                     }
                 }});
}

void RemoteConfig::ActivateFetched() {
    // The exchange empties `_fetched`, so a second activation without a new fetch keeps the active
    // values.
    if (_fetched) _active = *std::exchange(_fetched, std::nullopt);
}

std::string RemoteConfig::GetString(std::string_view key) const {
    const Json& value = _active[key];
    if (value.isNull()) return "";
    return value.isString() ? value.AsString() : value.Dump();
}

}  // namespace Platform
