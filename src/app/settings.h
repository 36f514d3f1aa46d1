#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/globals.h"
#include "platform/display/geometry.h"

namespace brivo {

/// All that a run is told from outside.
struct Settings {
    Config config;
    /// As the run starts.
    Globals globals;
    /// Empty for the user's standard data folder.
    std::filesystem::path dataDir;
    /// Taken from the clock unless given.
    std::optional<std::uint64_t> seed;
    std::optional<Size> window;
    bool wantsHelp = false;
    std::vector<std::string> launchArgs;
};

/// Looks a variable up, as getenv does.
using Environment = std::function<const char*(const char* name)>;

/// Throws std::runtime_error, with a line for the user, on anything that it cannot accept.
Settings readSettings(const std::vector<std::string>& arguments, const Environment& environment);

/// The text of --help: the one place that documents every option and variable.
std::string usage();

}  // namespace brivo
