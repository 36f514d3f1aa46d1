#pragma once

#include <string_view>

namespace brivo {

/// True for up to fifteen bytes of letters, digits and Chinese characters, with blanks only
/// between them. `name` must be valid UTF-8.
bool isAllowedName(std::string_view name);

}  // namespace brivo
