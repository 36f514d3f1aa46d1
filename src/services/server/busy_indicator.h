#pragma once

#include <memory>

#include "core/disposable.h"

namespace brivo {

class PromptWindow;
struct Context;

/// Shows a long wait ever more plainly: an icon, then a touch blocker, then an alert. Waits that
/// overlap count as one.
class BusyIndicator {
public:
    explicit BusyIndicator(const Context& context) : context_(context) {}

    void start();
    void stop();

private:
    void armAlert();
    void showAlert();

    const Context& context_;
    int count_ = 0;
    std::weak_ptr<PromptWindow> alert_;
    CompositeDisposable whileBusy_;
};

}  // namespace brivo
