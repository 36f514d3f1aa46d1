#pragma once

#include <string>
#include <string_view>

namespace brivo {

/// JSON text with null in place of each text or number that `isSound` refuses and of whatever is
/// nested too deep to be copied safely. A parser would give up the whole for any one of them.
std::string repairJson(std::string_view text, bool (*isSound)(std::string_view token));

}  // namespace brivo
