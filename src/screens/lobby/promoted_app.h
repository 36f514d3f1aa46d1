#pragma once

#include "platform/display/group.h"

namespace brivo {

struct Context;

/// Fills `tile` with one of the publisher's other apps, picked by chance from a list on the web. A
/// spinner turns meanwhile, and any failure leaves the tile empty. Removing the tile ends it all.
void loadPromotedApp(const Context& context, const Group& tile);

}  // namespace brivo
