#include "game/foundation/events/m_event_module.h"

#include "game/foundation/m.h"

namespace Menagerie {

MEventModule& M::EventModule() {
    return V::RequiredModule<MEventModule>();
}

void MEventModule::FireNow(const GameEventArgs& args) const {
    const auto handlers = m_EventPool.find(args.Id());
    if (handlers != m_EventPool.end()) handlers->second.Raise(args);
}

void MEventModule::DoUpdate() {
    VModule::DoUpdate();

    // What the handlers queue lands in the other list and so waits for the next update.
    m_DelayEventQueueCache.clear();
    m_DelayEventQueueCache.swap(m_DelayEventQueue);
    for (const SendEventHandler& event : m_DelayEventQueueCache) {
        Guarded([&] { FireNow(*event.args); });
        event.release(event.args);
    }
}

}  // namespace Menagerie
