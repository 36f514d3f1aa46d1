#pragma once

#include <memory>
#include <utility>

namespace brivo {

/// Ties callbacks that are handed away for good (to a request, an ad, a prompt) to their owner.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// `function`, made to do nothing once this lifetime has been destroyed or renewed.
    template <typename Function>
    auto guard(Function function) const {
        return [ token = std::weak_ptr(token_), function = std::move(function) ]<typename... Args>(
            Args && ... args) requires std::is_invocable_v<const Function&, Args...> {
            if (!token.expired()) function(std::forward<Args>(args)...);
        };
    }

    /// Silences everything guarded so far.
    void renew() { token_ = std::make_shared<bool>(); }

private:
    std::shared_ptr<bool> token_ = std::make_shared<bool>();
};

}  // namespace brivo
