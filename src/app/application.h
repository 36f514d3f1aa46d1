#pragma once

#include "app/framework.h"

namespace brivo {

/// One run of the game: builds the single instances, connects them and enters the first scene.
class Application {
public:
    Application(const Host& host, const Settings& settings);

    const Context& context() const { return framework_.context(); }

private:
    Framework framework_;
};

}  // namespace brivo
