#pragma once

#include "monkey/chance.h"
#include "support/game_driver.h"

namespace brivo {

/// Answers for the driver's plug-in, if it has one: always in the end, but late and as it likes.
class MoodyPlugin {
public:
    MoodyPlugin(GameDriver& driver, Chance& chance) : driver_(driver), chance_(chance) {}

    /// Before each start. What the run before has asked is never answered.
    void reset();
    /// Sets the answers to the new calls on their way.
    void answerCalls();

private:
    std::vector<PluginEvent> answerTo(const std::string& call);

    GameDriver& driver_;
    Chance& chance_;
    CompositeDisposable answers_;
};

}  // namespace brivo
