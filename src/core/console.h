#pragma once

#include <string_view>

namespace brivo {

/// Writes one line to the console. Never hand it the token or the app key.
void print_f(std::string_view line);

}  // namespace brivo
