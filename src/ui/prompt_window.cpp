/*
 * Shows a message above its buttons and fits a panel around both. create() makes the parts without
 * their final sizes, and the layout callback then supplies the screen that the sizes depend on.
 * updateButtons() arranges the buttons and hands their total size to resize(), which must come
 * second because the message gets the height they leave. Countdown ticks repeat this, since a new
 * label can change a button's width.
 */
#include "ui/prompt_window.h"

#include <algorithm>

#include "ui/dark_panel.h"

namespace brivo {
namespace {

constexpr double BUTTON_GAP = 10;
constexpr double TOP_MARGIN = 100;
constexpr double MESSAGE_GAP = 50;
constexpr double BOTTOM_MARGIN = 50;
// 100 + 50 + 50 = 200, the height of the panel that neither message nor buttons can use.
constexpr double MARGINS = TOP_MARGIN + MESSAGE_GAP + BOTTOM_MARGIN;

ButtonOptions lookOf(const PromptButtonSpec& spec) {
    return {.label = spec.text,
            .icon = spec.icon,
            .fontSize = spec.fontSize,
            .textColor = spec.color,
            .minWidth = spec.width,
            .height = spec.height,
            .radius = spec.radius,
            .fillColor = spec.bgColor,
            .borderWidth = spec.borderWidth,
            .borderColor = spec.borderColor,
            .shadowColor = spec.shadowColor};
}

}  // namespace

PromptWindow::PromptWindow(SceneManager& scenes, Scheduler& scheduler, std::string message,
                           std::vector<PromptButtonSpec> buttons, Direction direction)
    : Window(scenes),
      scheduler_(scheduler),
      message_(std::move(message)),
      specs_(std::move(buttons)),
      direction_(direction) {
    // Result indexes follow this sorted sequence, not the caller's: orders 1, 0, 0 put the
    // caller's first button last, with index 3.
    std::ranges::stable_sort(specs_, {}, &PromptButtonSpec::order);
}

void PromptWindow::create(const Group& view) {
    shadow_ = view.addRect({}, grey(0, 0.3), 20).at({0, 20});
    panel_ = addDarkPanel(view, {});
    messageArea_ = view.addContainer({});
    text_ = messageArea_.addText(message_, {.size = 56, .bold = true}).anchored(TOP);
    buttonsGroup_ = view.addGroup();

    // Indexes come from the size of buttons_, so buttons left from an earlier create() would shift
    // them.
    buttons_.clear();
    for (const PromptButtonSpec& spec : specs_) addButton(spec);
    view.layOut([this](const Rect& screen) {
        screen_ = screen;
        updateButtons();
    });
}

void PromptWindow::addButton(const PromptButtonSpec& spec) {
    const Button button = buttons_.emplace_back(buttonsGroup_, lookOf(spec));
    // The size is read after the button was added, so the first gets 1. `spec` is held by
    // reference into specs_, which must therefore not change while the buttons can act.
    const auto act = [this, &spec, index = static_cast<int>(buttons_.size())](bool isTimeout) {
        if (spec.callback) spec.callback({index, isTimeout});
        if (spec.closeOnClick) close();
    };
    button.onTap([act] { act(false); });
    if (spec.delay > 0ms) startCountdown(button, spec, [act] { act(true); });
}

void PromptWindow::startCountdown(const Button& button, const PromptButtonSpec& spec,
                                  Callback onTimeout) {
    const auto label = [&spec](Millis left) {
        return spec.text + " (" + std::to_string(left / 1s) + ")";
    };
    button.setLabel(label(spec.delay));
    // A delay of 3 s shows 3 at once, then 2, 1 and 0 after 1, 2 and 3 s; the timeout is also due
    // at 3 s.
    for (Millis passed = 1s; passed <= spec.delay; passed += 1s) {
        const auto tick = [this, button, text = label(spec.delay - passed)] {
            button.setLabel(text);
            updateButtons();
        };
        scheduler_.after(passed, tick).addTo(whileShown());
    }
    scheduler_.after(spec.delay, std::move(onTimeout)).addTo(whileShown());
}

void PromptWindow::updateButtons() {
    const bool isRow = direction_ == Direction::Horizontal;
    double length = 0;
    double breadth = 0;
    for (const Button& button : buttons_) {
        const auto [width, height] = button.size();
        if (length > 0) length += BUTTON_GAP;
        // Buttons are centred on their origin, hence the half sizes. Two in a row, each 300 wide,
        // go to 150 and 460, with a length of 610.
        button.setPosition(isRow ? Point{length + width / 2, 0} : Point{0, length + height / 2});
        length += isRow ? width : height;
        breadth = std::max(breadth, isRow ? height : width);
    }
    buttonsSize_ = isRow ? Size{length, breadth} : Size{breadth, length};
    resize();
}

void PromptWindow::resize() {
    const double width = std::min(0.8 * screen_.width, 1280.0);
    // Set before the height is read, because the line breaks depend on the width.
    text_.setWidth(0.8 * width);
    const double wanted = text_.size().height + buttonsSize_.height + MARGINS;
    // The minimum of 300 wins over the screen's limit. On a screen 1080 high the panel stops
    // growing at 864.
    const double height = std::max(300.0, std::min(wanted, 0.8 * screen_.height));
    panel_.setSize({width, height});
    shadow_.setSize({width - 40, height});

    // At a panel height of 864 with buttons 100 high, 564 remain; a longer text is clipped to
    // that.
    const double messageHeight = height - buttonsSize_.height - MARGINS;
    messageArea_.setClip({width, messageHeight});
    messageArea_.setPosition({0, -height / 2 + TOP_MARGIN + messageHeight / 2});
    // A short text is centred in the area, while one that is too tall starts at its top edge, so
    // the beginning stays visible.
    text_.setPosition({0, -std::min(messageHeight, text_.size().height) / 2});

    const double buttonsTop = height / 2 - BOTTOM_MARGIN - buttonsSize_.height;
    // A row starts at its left end and is centred on its height; a column starts at its top and is
    // centred on its width. Each needs its own shift.
    buttonsGroup_.setPosition(
        direction_ == Direction::Horizontal
            ? Point{-buttonsSize_.width / 2, buttonsTop + buttonsSize_.height / 2}
            : Point{0, buttonsTop});
}

}  // namespace brivo
