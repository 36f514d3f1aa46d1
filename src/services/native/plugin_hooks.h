#pragma once

#include "core/disposable.h"

namespace brivo {

class MjPlayerInfo;
class NimbraSdk;

/// What the native services may ask of the player record, and the offer wall's way to pay into it.
class PluginHooks {
public:
    PluginHooks(NimbraSdk& nimbrasdk, MjPlayerInfo& player)
        : nimbrasdk_(nimbrasdk), player_(player) {}

    /// Installing them again replaces them, so a reward is never credited twice.
    void install();

private:
    void creditReward(double diamonds);
    double winRate() const;

    NimbraSdk& nimbrasdk_;
    MjPlayerInfo& player_;
    Disposable rewards_;
};

}  // namespace brivo
