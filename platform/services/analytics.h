#pragma once

#include <string>

#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/services/stand_in.h"

namespace Platform {

/// The platform's own count of users and sessions. A session is one run; a pause suspends it.
class SessionAnalytics : public Owner {
public:
    static SessionAnalytics& Current();

    SessionAnalytics();

    const std::string& userId() const;
    std::int64_t sessionId() const { return _started.ticks() / TimeSpan::kTicksPerSecond; }
    std::string_view sessionState() const { return _isPaused ? "Paused" : "Started"; }
    TimeSpan elapsed() const { return Clock::Now() - _started; }

    void CustomEvent(const std::string& name);

    /// Told whether a new session has begun, which never happens within a run.
    Event<bool> onSessionStateChanged;

private:
    void SetPaused(bool paused);

    DateTime _started = Clock::Now();
    bool _isPaused = false;
};

/// The analytics service: an instance id and user properties.
class Analytics : public Owner {
public:
    static Analytics& Current();

    /// Answers "Available" when the service can be used, and otherwise the reason.
    void CheckDependencies(Callback<std::string_view> done);
    /// A fetch that fails never answers.
    void FetchInstanceId(Callback<const std::string&> done);
    void SetUserProperty(const std::string& name, const std::string& value);

    Reply reply = Reply::Succeed;  ///< For tests.
};

/// The game-analytics service. Events before `Initialize` are dropped.
class DesignAnalytics {
public:
    struct BusinessEvent {
        std::string currency;
        int amountInCents = 0;
        std::string itemType, itemId, cartType;
        std::string receipt, signature;
    };

    static DesignAnalytics& Current();

    void Initialize() { _isInitialized = true; }
    /// The path's steps are joined by colons.
    void SendDesignEvent(const std::string& path);
    void SendBusinessEvent(const BusinessEvent& event);

private:
    bool _isInitialized = false;
};

}  // namespace Platform
