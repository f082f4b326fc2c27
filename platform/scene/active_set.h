#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/runtime.h"

namespace Platform {

/// The active components of one kind, in the order in which they became so. A component joins in `OnEnable` and leaves
/// in `OnDisable`; its system walks the set.
template <class T>
class ActiveSet {
public:
    static ActiveSet& Get() { return Runtime::Get<ActiveSet>(); }

    void Add(T& member) { _members.push_back(&member); }

    void Remove(T& member) {
        const auto found = std::find(_members.rbegin(), _members.rend(), &member);
        if (found == _members.rend()) return;
        *found = nullptr;
        _hasGaps = true;
        // Without a walk to close them, the gaps of a set that is never drawn would pile up.
        if (_walks == 0) CloseGaps();
    }

    /// Calls `visit(T&)` for each member. Those that leave meanwhile are skipped; those that join wait for the next
    /// walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]) visit(*member);
        }
    }

    std::size_t size() const { return _members.size() - std::count(_members.begin(), _members.end(), nullptr); }

private:
    struct Walk {
        explicit Walk(ActiveSet& walked) : set(walked) { ++set._walks; }
        ~Walk() {
            if (--set._walks == 0) set.CloseGaps();
        }
        ActiveSet& set;
    };

    void CloseGaps() {
        if (std::exchange(_hasGaps, false)) std::erase(_members, nullptr);
    }

    std::vector<T*> _members;
    int _walks = 0;
    bool _hasGaps = false;
};

}  // namespace Platform
