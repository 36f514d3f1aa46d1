#pragma once

#include "platform/display/group.h"

namespace brivo {

/// A framed panel whose border of 50 surrounds an area of `inside`, centred on the panel's origin.
Group newDialogPanel(const Group& parent, Size inside);

}  // namespace brivo
