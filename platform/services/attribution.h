/*
 * Declares an attribution service that must be started before it tracks events or gives a device
 * id, with settings for tests to choose its answer.
 */
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/callback.h"
#include "platform/core/ordered_map.h"
#include "platform/services/stand_in.h"

namespace Platform {

/// What brought the player to the game.
struct InstallSource {
    // What the answer reports unless a test sets another source.
    std::string network = "Organic";
    std::string campaign;
};

enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Suppress };
// Names go by position: Info has the value 2 and so takes the third entry, "info". A new level
// needs its name at the same place in this list.
constexpr auto EnumNames(AttributionLogLevel) {
    return std::array{"verbose", "debug", "info", "warn", "error", "suppress"};
}

/// The attribution service. Events before `Start` are dropped.
class Attribution : public Owner {
public:
    struct Config {
        std::string appToken;
        bool isProduction = true;
        bool allowSuppressLogLevel = false;
        AttributionLogLevel logLevel = AttributionLogLevel::Info;
        bool sendInBackground = false;
        bool eventBuffering = false;
        bool launchDeferredDeeplink = true;
    };

    struct TrackedEvent {
        std::string token;
        // Empty means that the event has no revenue, which differs from a revenue of 0; `currency`
        // matters only when this is set.
        std::optional<float> revenue;
        std::string currency;
        OrderedMap<std::string, std::string> callbackParameters;
    };

    static Attribution& Current();

    void Start(const Config& config, Callback<const InstallSource&> onAttribution);
    void Track(const TrackedEvent& event);
    /// Empty before `Start`.
    std::string deviceId() const;

    // For tests; read when the service answers.
    Reply reply = Reply::Succeed;
    InstallSource installSource;

private:
    // Set by Start and not cleared again.
    bool _isStarted = false;
};

}  // namespace Platform
