#pragma once

#include <string>

namespace brivo::money_format {

/// The short text of a plain number: 1,234, 1.99M, 2.56ᴇ16. Unlike ExpValue's, its decimals are
/// cut and not rounded.
std::string format(double number);

}  // namespace brivo::money_format
