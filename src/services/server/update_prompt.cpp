#include "services/server/update_prompt.h"

#include "ui/context.h"

namespace brivo {
namespace {

constexpr auto MESSAGE =
    "我們推出了新版本，建議您立即更新以獲得最佳的遊戲體驗。"
    "如果您遇到任何問題或需要幫助，請聯繫我們的客服人員。";

PromptButtonSpec storeButton(const Context& context, const std::string& storeId) {
    return {
        .order = 1,
        .text = "確定",
        .callback = [&context, storeId](const PromptResult&) { openStorePage(context, storeId); },
        .closeOnClick = false};
}

}  // namespace

void openStorePage(const Context& context, const std::string& storeId) {
    Device& device = context.device;
    if (device.info().isAndroid()) device.openUrl("market://details?id=" + storeId);
    if (device.info().isIos()) {
        device.openUrl("itms-apps://" + context.config.iosStoreHost + "/app/id" + storeId);
    }
    if (device.info().isWeb()) device.openUrl(storeId);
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
    if (const auto open = prompt_.lock(); open && open->isShown()) return;
    prompt_ = context_.overlay.showPrompt(MESSAGE, {storeButton(context_, storeId)});
}

}  // namespace brivo
