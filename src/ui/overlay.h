#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/prompt_window.h"

namespace brivo {

struct PromptOptions {
    Direction direction = Direction::Horizontal;
    bool closeOnTouchOutside = false;
    /// Where the prompt opens; by default in the current scene.
    Group parent;
};

/// Speaks to the player outside any screen's own layout: toasts, prompts, and the signs that the
/// server is slow.
class Overlay {
public:
    Overlay(const Group& layer, Stage& stage, SceneManager& scenes, Scheduler& scheduler);

    /// Above every scene, with its origin at the screen's centre.
    const Group& view() const { return view_; }

    /// A toast: it floats up and fades.
    void showMessage(const std::string& text);

    std::shared_ptr<PromptWindow> showPrompt(const std::string& message,
                                             std::vector<PromptButtonSpec> buttons,
                                             const PromptOptions& options = {});
    /// A prompt with one plain button for each label.
    std::shared_ptr<PromptWindow> showAlert(const std::string& message,
                                            const std::vector<std::string>& labels,
                                            const PromptCallback& callback = {},
                                            const PromptOptions& options = {});
    /// An alert with 確定, which calls `onConfirm`, and 取消.
    std::shared_ptr<PromptWindow> showConfirmation(const std::string& message, Callback onConfirm,
                                                   const PromptOptions& options = {});
    void hidePrompts();

    void showBlocking();
    void hideBlocking();
    void showPoorNetworkIcon();
    void hidePoorNetworkIcon();

private:
    void pulseIconTo(double alpha);

    Stage& stage_;
    SceneManager& scenes_;
    Scheduler& scheduler_;
    Group view_;
    std::vector<std::weak_ptr<PromptWindow>> openPrompts_;
    Shape touchBlocker_;
    Image poorNetworkIcon_;
};

}  // namespace brivo
