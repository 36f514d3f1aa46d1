/*
 * Sends the player to the place where a newer game can be had, which depends on the platform. The
 * optional prompt and the forced one share their message and their store button, and the optional
 * one adds a button to skip. Store pages are worked out in one place, which yields nothing on a
 * desktop.
 */
#include "services/server/update_prompt.h"

#include <optional>

#include "ui/context.h"

namespace brivo {
namespace {

constexpr auto MESSAGE =
    "我們推出了新版本，建議您立即更新以獲得最佳的遊戲體驗。"
    "如果您遇到任何問題或需要幫助，請聯繫我們的客服人員。";

/// None on a desktop, which has no store.
std::optional<std::string> storePage(const Context& context, const std::string& storeId) {
    const SystemInfo& system = context.device.info();
    if (system.isAndroid()) return "market://details?id=" + storeId;
    if (system.isIos()) return "itms-apps://" + context.config.iosStoreHost + "/app/id" + storeId;
    if (system.isWeb()) return storeId;
    return std::nullopt;
}

/// Where there is no store, the game's download link leads to the new version.
void openNewVersion(const Context& context, const std::string& storeId) {
    context.device.openUrl(storePage(context, storeId).value_or(context.config.gameShareLink));
}

// The callback keeps its own copy of `storeId` but only a reference to the context, which must
// outlive the prompt. The prompt stays open after the click, so a player who returns without the
// update still finds it.
PromptButtonSpec storeButton(const Context& context, const std::string& storeId) {
    return {
        .order = 1,
        .text = "確定",
        .callback = [&context, storeId](const PromptResult&) { openNewVersion(context, storeId); },
        .closeOnClick = false};
}

}  // namespace

// Unlike the store button, this does nothing where there is no store.
void openStorePage(const Context& context, const std::string& storeId) {
    if (const auto page = storePage(context, storeId)) context.device.openUrl(*page);
}

void showUpdatePrompt(const Context& context, Callback onSkip) {
    const Config& config = context.config;
    const bool isIos = context.device.info().isIos();
    const PromptButtonSpec skip{.text = "跳過",
                                .callback = [onSkip](const PromptResult&) { onSkip(); },
                                .bgColor = grey(0.5)};
    context.overlay.showPrompt(
        MESSAGE, {skip, storeButton(context, isIos ? config.iosStoreId : config.packageName)});
}

void ForceUpdatePrompt::show(const std::string& storeId) {
    // The prompt is only watched, not owned: once it is gone or hidden, the next demand opens a
    // new one.
    if (const auto open = prompt_.lock(); open && open->isShown()) return;
    prompt_ = context_.overlay.showPrompt(MESSAGE, {storeButton(context_, storeId)});
}

}  // namespace brivo
