#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace brivo {

/// The one source of chance. The standard fixes the engine's sequence but not that of its
/// distributions, so those are done here and a seed replays alike on every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// Uniform from `low` to `high`, both included.
    int between(int low, int high);

    /// Uniform in [0, 1).
    double real();

    /// One element of a container that is not empty.
    template <typename Container>
    const auto& pick(const Container& choices) {
        return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace brivo
