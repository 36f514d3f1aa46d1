#pragma once

#include <any>

#include "core/event.h"
#include "platform/display/group.h"

namespace brivo {

/// One screen. The SceneManager builds it on the first visit and keeps it until it is removed.
class Scene {
public:
    virtual ~Scene() = default;

    /// Its coordinates are those of the design area. There from create() on.
    const Group& view() const { return view_; }

    /// Emitted after didHide().
    Event<> onHidden;

protected:
    virtual void create() {}
    virtual void willShow() {}
    /// After the transition, if there is one.
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}

    /// What the present visit was given, or a default `Params` when that was nothing.
    template <typename Params>
    Params params() const {
        return params_.has_value() ? std::any_cast<Params>(params_) : Params{};
    }

    /// For the timers and subscriptions of one visit; they end when the scene hides.
    CompositeDisposable& whileShown() { return whileShown_; }

private:
    friend class SceneManager;

    Group view_;
    std::any params_;
    CompositeDisposable whileShown_;
};

}  // namespace brivo
