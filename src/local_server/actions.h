#pragma once

#include "local_server/call.h"

namespace brivo {

/// Runs the action that the call names, inside the caller's transaction. A Refusal that it throws
/// undoes that transaction; one that has to be remembered comes back as the outcome.
Outcome carryOut(const Call& call);

}  // namespace brivo
