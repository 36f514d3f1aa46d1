#pragma once

#include "platform/display/group.h"
#include "screens/alliance/alliance_answers.h"
#include "screens/alliance/alliance_tab.h"

namespace brivo {

/// The gold vault: what it holds, when it opens, and its collection.
class VaultTab : AllianceTab {
public:
    VaultTab(const Game& game, AllianceScreen& screen, const Group& view);

    /// Also stores when the vault opens next.
    void show(const AllianceInfo& info);
    void stopCountdown() { countdown_.dispose(); }

private:
    void setCoinAmount(double amount) const;
    void setTimeLeft(std::int64_t seconds);
    void tick();
    void showOpen(bool isOpen) const;

    void collect();
    void congratulate(double coins) const;

    Image box_;
    Text amount_;
    Image collectButton_;
    Group waitingButton_;
    Text timeLeft_;

    double maxCoin_ = 0;
    std::int64_t secondsLeft_ = 0;
    Disposable countdown_;
};

}  // namespace brivo
