#pragma once

#include <string>

#include "monkey/chance.h"
#include "services/json/json.h"

namespace brivo {

/// Something that a player might type or a server might send, and nobody expects.
std::string oddText(Chance& chance);
double oddNumber(Chance& chance);

/// `payload` with one part of it, at any depth, missing, multiplied or replaced.
/// `request` is the text of what was asked.
Json mangled(const Json& payload, const std::string& request, Chance& chance);

}  // namespace brivo
