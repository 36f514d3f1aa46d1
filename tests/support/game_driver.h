#pragma once

#include <optional>

#include "app/application.h"
#include "support/driver.h"

namespace brivo {

/// The real application. Prepare `settings` and the data folder, then start().
class GameDriver : public Driver {
public:
    using Driver::Driver;

    /// Ends the run before, if there is one, as a power cut would.
    void start() { application_.emplace(host(), settings); }

    const Context& context() const { return application_->context(); }
    const std::string& sceneName() const { return context().scenes.currentName(); }

    Settings settings{.seed = 1};

private:
    std::optional<Application> application_;
};

}  // namespace brivo
