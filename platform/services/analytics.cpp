/*
 * Answers for three analytics services from local state and writes their events to the service
 * journal. Session state follows the frame phases, and the instance id derives from the
 * installation id. Answers that take a callback come later, through AnswerLater, and how they turn
 * out depends on `reply`.
 */
#include "platform/services/analytics.h"

#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/io/md5.h"
#include "platform/services/service_journal.h"

namespace Platform {

SessionAnalytics& SessionAnalytics::Current() {
    return Runtime::Get<SessionAnalytics>();
}

SessionAnalytics::SessionAnalytics() {
    // Both hooks repeat for as long as their phase runs; SetPaused makes a single event out of
    // each change.
    Runtime::Current().EachFrame(Phase::Io, *this, [this] { SetPaused(false); });
    Runtime::Current().EachFrame(Phase::Paused, *this, [this] { SetPaused(true); });
}

const std::string& SessionAnalytics::userId() const {
    return Application::installationId();
}

void SessionAnalytics::CustomEvent(const std::string& name) {
    ServiceJournal::Current().Record("sessions", "custom", {{"name", name}});
}

void SessionAnalytics::SetPaused(bool paused) {
    // Listeners are told that no new session began, not whether the game is paused; they read that
    // from sessionState, which is already up to date here.
    if (std::exchange(_isPaused, paused) != paused) onSessionStateChanged.Raise(false);
}

Analytics& Analytics::Current() {
    return Runtime::Get<Analytics>();
}

// Silence is decided at the call, but success or failure only when the answer is given, so a
// `reply` changed in between counts.
void Analytics::CheckDependencies(Callback<std::string_view> done) {
    if (reply == Reply::StaySilent) return;
    AnswerLater({*this, [this, done] { done(reply == Reply::Succeed ? "Available" : "UnavailableOther"); }});
}

// Here `reply` is read at the call alone. The fixed prefix makes the hash differ from other ids
// made from the same installation, yet it stays the same from call to call.
void Analytics::FetchInstanceId(Callback<const std::string&> done) {
    if (reply != Reply::Succeed) return;
    AnswerLater({*this, [done] { done(Md5Hex("analytics " + Application::installationId())); }});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    ServiceJournal::Current().Record("analytics", "user_property", {{"name", name}, {"value", value}});
}

DesignAnalytics& DesignAnalytics::Current() {
    return Runtime::Get<DesignAnalytics>();
}

void DesignAnalytics::SendDesignEvent(const std::string& path) {
    if (_isInitialized) ServiceJournal::Current().Record("game_analytics", "design", {{"path", path}});
}

// The amount is recorded as whole cents, so 499 stays 499.
void DesignAnalytics::SendBusinessEvent(const BusinessEvent& event) {
    if (!_isInitialized) return;
    // The receipt and its signature prove a purchase, so they stay out of the journal.
    ServiceJournal::Current().Record("game_analytics", "business",
                                     {{"currency", event.currency},
                                      {"amount", event.amountInCents},
                                      {"item_type", event.itemType},
                                      {"item_id", event.itemId},
                                      {"cart_type", event.cartType}});
}

}  // namespace Platform
