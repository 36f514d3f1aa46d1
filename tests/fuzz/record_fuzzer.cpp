// Reads any bytes as "data.json". What is accepted must be within bounds and survive a save.

#include <cassert>
#include <cstdint>

#include "services/player/limits.h"
#include "services/player/record_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace brivo;
    // The time is fixed, so a failing input fails again.
    const PlayerRecord defaults = newRecord(30000, "411", 1'750'000'000);
    const auto record = decodeRecord({reinterpret_cast<const char*>(bytes), size}, defaults);
    if (!record) return 0;

    const InfoSection& info = record->info;
    assert(info.money >= 0 && info.money <= getMaxScore() && !info.money.format().empty());
    assert(info.diamond >= 0 && info.level >= 1 && info.level <= getMaxLevel());

    // The input may be written otherwise than encodeRecord would write it, so the comparison
    // starts from the first save.
    const std::string saved = encodeRecord(*record);
    const auto again = decodeRecord(saved, defaults);
    assert(again && again->token == record->token);
    assert(again->info.money == info.money && again->info.diamond == info.diamond);
    // Equal text covers the fields not compared one by one, and shows that saving again changes
    // nothing.
    assert(encodeRecord(*again) == saved);
    return 0;
}
