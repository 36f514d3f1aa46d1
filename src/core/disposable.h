#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brivo {

using Callback = std::function<void()>;

/// What a Disposable owns: a handler, a timer, a request. Its source only watches it through a
/// weak pointer, so it cannot outlive the owner.
struct Registration {
    virtual ~Registration() = default;
    virtual void onDispose() {}

    bool disposed = false;
};

class CompositeDisposable;

/// Keeps a subscription, timer or tween alive. Disposing, overwriting or destroying it ends that.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<Registration> registration)
        : registration_(std::move(registration)) {}
    Disposable(Disposable&&) noexcept = default;
    Disposable& operator=(Disposable&& other) noexcept;
    ~Disposable() { dispose(); }

    void dispose();

    /// Also true once a one-shot timer has fired, and for an empty Disposable.
    bool isDisposed() const { return !registration_ || registration_->disposed; }

    void addTo(CompositeDisposable& composite) &&;

private:
    std::shared_ptr<Registration> registration_;
};

/// Runs a function once, when disposed.
class [[nodiscard]] DynamicDisposable : public Disposable {
public:
    explicit DynamicDisposable(Callback disposeFunc);
};

/// Several disposables that end together, in the order in which they were added.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { dispose(); }

    void addDisposable(Disposable disposable);

    /// Final: whatever is added later is disposed at once.
    void dispose();

    /// Ends the present members and stays open for new ones.
    void clear();

private:
    std::vector<Disposable> disposables_;
    bool disposed_ = false;
};

}  // namespace brivo
