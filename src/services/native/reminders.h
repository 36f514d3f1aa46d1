#pragma once

#include <string>

#include "core/disposable.h"
#include "core/time.h"

namespace brivo {

class BuildingCache;
class MjPlayerInfo;
class NimbraSdk;
struct Context;

/// Local notifications that call the player back: set when the game is left, removed on return.
class Reminders {
public:
    Reminders(const Context& context, NimbraSdk& nimbrasdk, const MjPlayerInfo& player,
              const BuildingCache& buildings);

    /// The reminders of the vault and of the sign-in, which a launch removes too.
    void removeDaily();

private:
    void scheduleAll();
    void removeAll();
    EpochSeconds nextSignInReminder() const;
    void schedule(const std::string& id, const std::string& message, EpochSeconds time,
                  std::int64_t repeatSeconds = 0);

    const Context& context_;
    NimbraSdk& nimbrasdk_;
    const MjPlayerInfo& player_;
    const BuildingCache& buildings_;
    CompositeDisposable subscriptions_;
};

}  // namespace brivo
