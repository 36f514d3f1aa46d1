#pragma once

#include <memory>
#include <string>

#include "core/disposable.h"

namespace brivo {

class PromptWindow;
struct Context;

/// `storeId` is a package name on Android, a number on iOS and an address on the web. A desktop has
/// no store.
void openStorePage(const Context& context, const std::string& storeId);

/// Offers the newer version that the player may also do without. Its 確定, as that of the demand
/// below, opens the store page, or on a desktop the game's download link.
void showUpdatePrompt(const Context& context, Callback onSkip);

/// The demand for a newer version, which the player cannot close.
class ForceUpdatePrompt {
public:
    explicit ForceUpdatePrompt(const Context& context) : context_(context) {}

    /// Does nothing while it is already showing.
    void show(const std::string& storeId);

private:
    const Context& context_;
    std::weak_ptr<PromptWindow> prompt_;
};

}  // namespace brivo
