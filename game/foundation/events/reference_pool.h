/*
 * Recycles shared objects through a stack of idle ones, creating a new one when the stack is
 * empty. The two static pools at the end each wrap such a stack and reach it through the running
 * instance, so callers need no pool object of their own. Whoever takes an object hands it back
 * with Release, and its contents are wiped at that moment, not at the next Get.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/foundation/menagerie.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace Menagerie {

/// Keeps released objects for reuse, newest first.
template <class T>
class ReferencePool {
public:
    using Action = std::function<void(T&)>;

    explicit ReferencePool(Action onGet = {}, Action onRelease = {})
        : _onGet(std::move(onGet)), _onRelease(std::move(onRelease)) {}

    int countAll() const { return _countAll; }
    int countInactive() const { return static_cast<int>(_idle.size()); }
    // An object that is taken and not handed back goes on counting as active.
    int countActive() const { return countAll() - countInactive(); }

    std::shared_ptr<T> Get() {
        // A new object passes through the idle stack too, so one path below serves both cases. The
        // first Get leaves countAll at 1, countInactive at 0 and countActive at 1.
        if (_idle.empty()) {
            _idle.push_back(std::make_shared<T>());
            ++_countAll;
        }
        std::shared_ptr<T> object = std::move(_idle.back());
        _idle.pop_back();
        if (_onGet) _onGet(*object);
        return object;
    }

    void Release(std::shared_ptr<T> object) {
        if (!_idle.empty() && _idle.back() == object) {
            Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        // Runs before the object joins the idle stack, so what waits there has already been reset.
        // The object is dereferenced here and must not be null.
        if (_onRelease) _onRelease(*object);
        _idle.push_back(std::move(object));
    }

private:
    Action _onGet;
    Action _onRelease;
    std::vector<std::shared_ptr<T>> _idle;
    int _countAll = 0;
};

/// The running instance's pool of one class of event arguments, which come back cleared.
template <class T>
class EventReferencePool {
public:
    static std::shared_ptr<T> Get() { return pool().Get(); }
    static void Release(std::shared_ptr<T> args) { pool().Release(std::move(args)); }

private:
    static ReferencePool<T>& pool() { return Runtime::Get<EventReferencePool>()._pool; }

    // Clearing on release means that a listener must read the arguments before they are handed
    // back. T has to offer Clear().
    ReferencePool<T> _pool{{}, [](T& args) { args.Clear(); }};
};

/// The running instance's pool of scratch lists, which come back empty but keep their memory.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    static std::shared_ptr<List> Get() { return pool().Get(); }
    static void Release(std::shared_ptr<List> list) { pool().Release(std::move(list)); }

private:
    static ReferencePool<List>& pool() { return Runtime::Get<ListPool>()._pool; }

    ReferencePool<List> _pool{{}, [](List& list) { list.clear(); }};
};

}  // namespace Menagerie
