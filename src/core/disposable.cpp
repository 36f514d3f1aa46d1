/*
 * Ends subscriptions, timers and cleanup functions once, alone or in groups. The disposed flag is
 * set before onDispose runs, so a nested or repeated call does nothing.
 */
#include "core/disposable.h"

#include <utility>

namespace brivo {
namespace {

struct DisposeFunction : Registration {
    explicit DisposeFunction(Callback disposeFunc) : function(std::move(disposeFunc)) {}
    void onDispose() override { function(); }

    Callback function;
};

}  // namespace

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    // The old registration is disposed when this local goes out of scope, after the handle has
    // taken the new one.
    const Disposable previous(std::exchange(registration_, std::move(other.registration_)));
    return *this;
}

void Disposable::dispose() {
    if (isDisposed()) return;
    const auto registration = registration_;  // onDispose may destroy this handle
    registration->disposed = true;
    registration->onDispose();
}

void Disposable::addTo(CompositeDisposable& composite) && {
    composite.addDisposable(std::move(*this));
}

DynamicDisposable::DynamicDisposable(Callback disposeFunc)
    : Disposable(std::make_shared<DisposeFunction>(std::move(disposeFunc))) {}

void CompositeDisposable::addDisposable(Disposable disposable) {
    // The parameter is held by value, so returning destroys it and thereby disposes it.
    if (disposed_) return;
    // Spent timers are swept out before the list would grow, so a long-lived owner stays small.
    if (disposables_.size() == disposables_.capacity()) {
        std::erase_if(disposables_, std::mem_fn(&Disposable::isDisposed));
    }
    disposables_.push_back(std::move(disposable));
}

void CompositeDisposable::dispose() {
    // Set before clearing, so that anything a callback adds meanwhile is ended too.
    disposed_ = true;
    clear();
}

void CompositeDisposable::clear() {
    // Emptying the list first lets a callback add members without disturbing the loop.
    for (Disposable& member : std::exchange(disposables_, {})) member.dispose();
}

}  // namespace brivo
