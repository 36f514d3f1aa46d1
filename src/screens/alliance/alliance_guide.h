#pragma once

#include "platform/display/group.h"

namespace brivo {

/// The tab that explains the alliance.
void addAllianceGuide(const Group& view);

}  // namespace brivo
