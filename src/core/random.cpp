#include "core/random.h"

#include <cassert>

namespace brivo {

int Random::between(int low, int high) {
    assert(low <= high);
    // With 64 bits drawn for at most 32, the remainder's bias is below one part in four billion.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(engine_() % span));
}

double Random::real() {
    return static_cast<double>(engine_() >> 11) * 0x1p-53;
}

}  // namespace brivo
