#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/disposable.h"

namespace brivo {

/// An ordered list of handlers.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Disposable listen(Handler handler) { return add(std::move(handler), false); }
    Disposable once(Handler handler) { return add(std::move(handler), true); }

    /// Calls the handlers that are registered at this moment, each once, oldest first. One that is
    /// disposed meanwhile still gets this emit, unless its Disposable is gone: then so is its
    /// owner. A handler may destroy the event.
    void emit(Args... args) {
        dropDisposed();
        if (slots_.empty()) return;
        for (const auto& watched : std::vector(slots_)) {
            const auto slot = watched.lock();
            if (!slot || slot->spent) continue;
            if (slot->once) slot->spent = slot->disposed = true;
            slot->handler(args...);
        }
    }

private:
    struct Slot : Registration {
        Handler handler;
        bool once = false;
        bool spent = false;
    };

    Disposable add(Handler handler, bool once) {
        dropDisposed();
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slot->once = once;
        slots_.push_back(slot);
        return Disposable(std::move(slot));
    }

    void dropDisposed() {
        std::erase_if(slots_, [](const std::weak_ptr<Slot>& watched) {
            const auto slot = watched.lock();
            return !slot || slot->disposed;
        });
    }

    std::vector<std::weak_ptr<Slot>> slots_;
};

/// One Event for each name.
template <typename... Args>
class EventManager {
public:
    using Handler = typename Event<Args...>::Handler;

    Disposable listen(const std::string& name, Handler handler) {
        return eventEmitters_[name].listen(std::move(handler));
    }

    Disposable once(const std::string& name, Handler handler) {
        return eventEmitters_[name].once(std::move(handler));
    }

    void emit(const std::string& name, Args... args) {
        const auto found = eventEmitters_.find(name);
        if (found != eventEmitters_.end()) found->second.emit(args...);
    }

private:
    std::map<std::string, Event<Args...>> eventEmitters_;
};

}  // namespace brivo
