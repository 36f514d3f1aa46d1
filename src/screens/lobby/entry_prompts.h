#pragma once

#include "core/disposable.h"
#include "core/lifetime.h"

namespace brivo {

struct Game;

/// What the lobby has to say to a player who enters it, one prompt after the other: the welcome
/// bonus, the daily sign-in, the request for a review.
class EntryPrompts {
public:
    explicit EntryPrompts(const Game& game) : game_(game) {}

    void start();
    /// The open prompt closes with the lobby, and the next start() begins anew.
    void stop();

private:
    void runEntryPrompts();

    bool welcomeBonusIsOpen() const;
    bool signInIsDue() const;
    bool reviewIsDue() const;

    void offerWelcomeBonus();
    void openSignIn();
    void askForReview();

    const Game& game_;
    bool isRunning_ = false;
    /// The welcome ad may outlast a visit, and nothing is offered until it has ended.
    bool isAdPlaying_ = false;
    bool hasOpenedSignIn_ = false;
    Disposable signInClose_;
    Lifetime lifetime_;
};

}  // namespace brivo
