#pragma once

#include <filesystem>
#include <memory>

namespace brivo {

/// The window system and its event loop. A process has one, made before any other platform object.
class Toolkit {
public:
    enum class Display { Real, Offscreen };

    /// Throws std::runtime_error when there is no display to open.
    explicit Toolkit(Display display);
    ~Toolkit();

    static std::filesystem::path programFolder();

    /// Returns the exit status once the game has ended.
    int run();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brivo
