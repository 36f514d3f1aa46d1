#pragma once

#include <sys/resource.h>

#include <csignal>

#include "core/disposable.h"

namespace brivo {

/// No file can be written while the result lives.
inline Disposable fillDisk() {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit none{0, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    return DynamicDisposable([before, handler] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
}

}  // namespace brivo
