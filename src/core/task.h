#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/console.h"

namespace brivo {

/// An asynchronous step that is settled once: resolved with a value, or rejected with a reason.
template <typename Value = std::monostate>
class Task {
public:
    using Resolve = std::function<void(const Value&)>;
    using Reject = std::function<void(const std::string& reason)>;

    /// Runs `executor` at once. Only its first call of either function counts.
    explicit Task(const std::function<void(Resolve, Reject)>& executor) {
        executor([state = state_](const Value& value) { state->settle(value, {}); },
                 [state = state_](const std::string& reason) { state->settle({}, reason); });
    }

    /// On a task that is already settled, the matching handler runs at once.
    const Task& next(Resolve onResolved, Reject onRejected = {}) const {
        state_->handlers.emplace_back(std::move(onResolved), std::move(onRejected));
        if (state_->settled) state_->notify();
        return *this;
    }

    const Task& catchError(Reject onRejected) const { return next({}, std::move(onRejected)); }

    /// Resolves with every task's value, by position, or rejects with the first reason.
    static Task<std::vector<Value>> all(const std::vector<Task>& tasks) {
        return Task<std::vector<Value>>([&](auto resolve, auto reject) {
            const auto values = std::make_shared<std::vector<Value>>(tasks.size());
            const auto open = std::make_shared<std::size_t>(tasks.size());
            if (tasks.empty()) resolve(*values);
            for (std::size_t i = 0; i < tasks.size(); ++i) {
                const auto store = [=](const Value& value) {
                    (*values)[i] = value;
                    if (--*open == 0) resolve(*values);
                };
                tasks[i].next(store, reject);
            }
        });
    }

private:
    struct State {
        void settle(std::optional<Value> result, const std::string& failure) {
            if (std::exchange(settled, true)) return;
            value = std::move(result);
            reason = failure;
            notify();
        }

        void notify() {
            for (const auto& [onResolved, onRejected] : std::exchange(handlers, {})) {
                try {
                    if (value && onResolved) onResolved(*value);
                    if (!value && onRejected) onRejected(reason);
                } catch (const std::exception& error) {
                    print_f(std::string("task handler failed: ") + error.what());
                }
            }
        }

        bool settled = false;
        std::optional<Value> value;
        std::string reason;
        std::vector<std::pair<Resolve, Reject>> handlers;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace brivo
