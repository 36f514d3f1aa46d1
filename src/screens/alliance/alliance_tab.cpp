/*
 * Ties a tab's server errors and paid operations to the screen around it, with the callbacks
 * guarded by the tab's lifetime.
 */
#include "screens/alliance/alliance_tab.h"

namespace brivo {

Api::ErrorHandler AllianceTab::explaining(const Refusals& refusals) const {
    // `refusals` is captured by value, so the handler does not depend on the caller's map.
    return guard([this, refusals](const RequestError& error) {
        const auto known = refusals.find(error.code);
        if (known == refusals.end()) return screen_.throwError();
        game_.overlay.showMessage(known->second);
    });
}

void AllianceTab::runPaid(PaidOperation operation) const {
    operation.onDone = guard(std::move(operation.onDone));
    operation.onOutOfSync = guard([this] { screen_.refresh(); });
    operation.onFailure = guard([this] { screen_.throwError(); });
    game_.paidOperations.run(operation);
}

}  // namespace brivo
