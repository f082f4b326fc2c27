#pragma once

#include <map>

#include "framework/core/v_module.h"
#include "game/foundation/events/game_event_args.h"
#include "game/foundation/events/reference_pool.h"
#include "platform/core/event.h"

namespace Menagerie {

/// The event bus, for senders and listeners that should not know each other. Handlers run in subscription order.
class MEventModule : public VModule {
public:
    /// `Subscribe<SomeEventArgs>(*this, [this](const SomeEventArgs& args) { … })`.
    template <class Args>
    void Subscribe(const Owner& owner, std::function<void(const Args&)> handler) {
        m_EventPool[Args::EventId].Subscribe(owner, [handler = std::move(handler)](const GameEventArgs& args) {
            handler(static_cast<const Args&>(args));
        });
    }

    /// Removes that owner's handlers of the event. An owner that is destroyed need not.
    template <class Args>
    void Unsbcribe(const Owner& owner) {
        m_EventPool[Args::EventId].Unsubscribe(owner);
    }

    void FireNow(const GameEventArgs& args) const;

    /// Delivers a copy at the bus's next update, in the order of queueing.
    template <class Args>
    void FireDelay(const Args& args) {
        std::shared_ptr<Args> copy = EventReferencePool<Args>::Get();
        *copy = args;
        m_DelayEventQueue.push_back({std::move(copy), &ReleaseAs<Args>});
    }

    void DoUpdate() override;

private:
    /// An event that waits for the next update.
    struct SendEventHandler {
        std::shared_ptr<GameEventArgs> args;
        void (*release)(const std::shared_ptr<GameEventArgs>&);
    };

    template <class Args>
    static void ReleaseAs(const std::shared_ptr<GameEventArgs>& args) {
        EventReferencePool<Args>::Release(std::static_pointer_cast<Args>(args));
    }

    std::map<EBaseEventArgsIdEnum, Event<const GameEventArgs&>> m_EventPool;
    std::vector<SendEventHandler> m_DelayEventQueue;
    std::vector<SendEventHandler> m_DelayEventQueueCache;
};

}  // namespace Menagerie
