/*
 * Puts toasts, prompts, a touch blocker and a network icon before the player. Prompts open as
 * windows where their options say, while the rest is drawn in a group at the screen's centre.
 * showConfirmation() goes through showAlert() to showPrompt(), which notes each prompt weakly so
 * that hidePrompts() can close those still alive.
 */
#include "ui/overlay.h"

#include <utility>

#include "ui/stroke_text.h"

namespace brivo {

Overlay::Overlay(const Group& layer, Stage& stage, SceneManager& scenes, Scheduler& scheduler)
    : stage_(stage),
      scenes_(scenes),
      scheduler_(scheduler),
      view_(layer.addGroup().at(SCREEN_CENTRE)) {}

void Overlay::showMessage(const std::string& text) {
    const TextStyle style{.size = 64, .width = 0.8 * stage_.screen().width, .outline = Outline{3}};
    const DisplayObject toast = newStrokeText(view_, text, style).at({0, -290}).faded(0);
    toast.tween({.duration = 500ms, .easing = Easing::OutCubic, .y = -300, .alpha = 1});
    // Starts as the first tween ends: the toast rises by 10 while fading in for 500 ms, then by
    // 200 while fading out for 2000 ms, and is gone after 2.5 s.
    toast.tween({.duration = 2000ms,
                 .delay = 500ms,
                 .easing = Easing::InCirc,
                 .y = -500,
                 .alpha = 0,
                 .onComplete = [toast] { toast.remove(); }});
}

std::shared_ptr<PromptWindow> Overlay::showPrompt(const std::string& message,
                                                  std::vector<PromptButtonSpec> buttons,
                                                  const PromptOptions& options) {
    auto prompt = std::make_shared<PromptWindow>(scenes_, scheduler_, message, std::move(buttons),
                                                 options.direction);
    prompt->show({.closeOnTouchOutside = options.closeOnTouchOutside, .parent = options.parent});
    // The list does not keep prompts alive, so the entries of destroyed ones are cleared out at
    // each opening, or it would grow without end.
    std::erase_if(openPrompts_, std::mem_fn(&std::weak_ptr<PromptWindow>::expired));
    openPrompts_.push_back(prompt);
    return prompt;
}

std::shared_ptr<PromptWindow> Overlay::showAlert(const std::string& message,
                                                 const std::vector<std::string>& labels,
                                                 const PromptCallback& callback,
                                                 const PromptOptions& options) {
    std::vector<PromptButtonSpec> buttons;
    // The buttons share one callback, which tells them apart by the index in its result.
    for (const std::string& label : labels)
        buttons.push_back({.text = label, .callback = callback});
    return showPrompt(message, std::move(buttons), options);
}

std::shared_ptr<PromptWindow> Overlay::showConfirmation(const std::string& message,
                                                        Callback onConfirm,
                                                        const PromptOptions& options) {
    // Indexes start at 1 and equal orders keep the listed sequence, so 確定 is 1 and 取消, with 2,
    // just closes the prompt.
    const auto answer = [onConfirm = std::move(onConfirm)](const PromptResult& result) {
        if (result.index == 1) onConfirm();
    };
    return showAlert(message, {"確定", "取消"}, answer, options);
}

void Overlay::hidePrompts() {
    // The loop runs over a list of its own, so a prompt that is opened while these close cannot
    // disturb it, and stays open.
    const auto prompts = std::exchange(openPrompts_, {});
    for (auto newest = prompts.rbegin(); newest != prompts.rend(); ++newest) {
        if (const auto prompt = newest->lock()) prompt->close();
    }
}

void Overlay::showBlocking() {
    // Calls are not counted: after several calls in a row, a single hideBlocking() takes the
    // blocker away.
    if (touchBlocker_) return;
    touchBlocker_ = view_.addScreenRect(grey(0, 0.3)).faded(0);
    touchBlocker_.swallowInput();
    touchBlocker_.tween({.duration = 100ms, .alpha = 1});
}

void Overlay::hideBlocking() {
    touchBlocker_.remove();
}

void Overlay::showPoorNetworkIcon() {
    if (poorNetworkIcon_) return;
    poorNetworkIcon_ = view_.addImage("img/poor_network.png", {512, 512}).faded(0);
    pulseIconTo(1);
}

void Overlay::hidePoorNetworkIcon() {
    poorNetworkIcon_.remove();
}

void Overlay::pulseIconTo(double alpha) {
    // Each end starts the opposite fade: 1 is followed by 0 and then by 1 again, so a full pulse
    // takes two seconds.
    poorNetworkIcon_.tween(
        {.duration = 1s, .alpha = alpha, .onComplete = [=, this] { pulseIconTo(1 - alpha); }});
}

}  // namespace brivo
