/*
 * Gives tests a framework without the game, with two empty scenes to move between. The Driver base
 * is built first, so host() is ready when the framework asks for it.
 */
#pragma once

#include "app/framework.h"
#include "support/driver.h"

namespace brivo {

/// The framework alone, showing an empty scene named "blank".
class FrameworkDriver : public Driver {
public:
    explicit FrameworkDriver(const DriverOptions& options = {}) : Driver(options) {
        for (const char* name : {"blank", "other"}) {
            context.scenes.define(name, [] { return std::make_unique<Scene>(); });
        }
        context.scenes.gotoScene("blank");
    }

    Group view() const { return context.scenes.current()->view(); }

    Framework framework{host(), {.seed = 1}};
    const Context& context = framework.context();
};

}  // namespace brivo
