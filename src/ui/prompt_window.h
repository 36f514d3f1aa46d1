#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/window.h"

namespace brivo {

struct PromptResult {
    /// The button's position, from 1.
    int index = 1;
    /// The countdown ran out; nobody pressed.
    bool isTimeout = false;
};

using PromptCallback = std::function<void(const PromptResult&)>;

struct PromptButtonSpec {
    /// Buttons of equal order stay as they are listed.
    int order = 0;
    std::string text = "Button";
    PromptCallback callback;
    bool closeOnClick = true;
    /// When above 0, the label counts down and the button then acts by itself.
    Millis delay{};

    Color bgColor = GREEN;
    Color color = WHITE;
    /// The least width.
    double width = 300;
    double height = 100;
    double radius = 32;
    double fontSize = 42;
    std::string icon;
    double borderWidth = 0;
    Color borderColor = GREEN;
    Color shadowColor = grey(0, 0.2);
};

enum class Direction { Horizontal, Vertical };

/// A message above a row or a column of buttons. Opened through the Overlay.
class PromptWindow : public Window {
public:
    PromptWindow(SceneManager& scenes, Scheduler& scheduler, std::string message,
                 std::vector<PromptButtonSpec> buttons, Direction direction);

private:
    void create(const Group& view) override;
    void addButton(const PromptButtonSpec& spec);
    void startCountdown(const Button& button, const PromptButtonSpec& spec, Callback onTimeout);
    void updateButtons();
    void resize();

    Scheduler& scheduler_;
    std::string message_;
    std::vector<PromptButtonSpec> specs_;
    Direction direction_;

    Rect screen_;
    Shape shadow_;
    Shape panel_;
    Group messageArea_;
    Text text_;
    Group buttonsGroup_;
    std::vector<Button> buttons_;
    Size buttonsSize_;
};

}  // namespace brivo
