/*
 * Only the first of several overlapping waits sets the timers, and only the last stop clears the
 * screen. The icon is due after 3 s, the blocker after 5 s and the alert after 30 s, each held in
 * `whileBusy_` so that one clear cancels what is still pending.
 */
#include "services/server/busy_indicator.h"

#include <cassert>

#include "ui/context.h"

namespace brivo {

void BusyIndicator::start() {
    if (count_++ > 0) return;
    context_.scheduler.after(3s, [this] { context_.overlay.showPoorNetworkIcon(); })
        .addTo(whileBusy_);
    context_.scheduler.after(5s, [this] { context_.overlay.showBlocking(); }).addTo(whileBusy_);
    armAlert();
}

void BusyIndicator::stop() {
    assert(count_ > 0);
    if (--count_ > 0) return;
    // Must come before the alert is closed, or `onClose` would arm another one with nothing left
    // to wait for.
    whileBusy_.clear();
    if (const auto alert = alert_.lock()) alert->close();
    context_.overlay.hideBlocking();
    context_.overlay.hidePoorNetworkIcon();
}

void BusyIndicator::armAlert() {
    context_.scheduler.after(30s, [this] { showAlert(); }).addTo(whileBusy_);
}

void BusyIndicator::showAlert() {
    // In the scene it would lie under the touch blocker, where its button cannot be pressed.
    const auto alert = context_.overlay.showAlert(
        "Unable to connect to the server, please make sure you have a stable internet connection "
        "and try again.",
        {"Confirm"}, {}, {.parent = context_.overlay.view()});
    // While the wait goes on, a dismissed alert returns 30 s later.
    alert->onClose.once([this] { armAlert(); }).addTo(whileBusy_);
    alert_ = alert;
}

}  // namespace brivo
