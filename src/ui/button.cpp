/*
 * Builds two kinds of button: one drawn from rectangles, an icon and a label, and one that is a
 * single picture. The drawn one starts with empty rectangles, and setLabel() gives them their size
 * from the content, both at construction and at each later change of text. Feedback to the finger
 * is separate from the action, which hangs on onTap().
 */
#include "ui/button.h"

#include <algorithm>

namespace brivo {
namespace {

constexpr double SHADOW_DROP = 12;

void swellUnderFinger(const DisplayObject& button) {
    button.onTouch([button](const Touch& touch) {
        if (touch.phase != Touch::Phase::Moved) {
            // A quick press and release would otherwise leave two tweens pulling the scale towards
            // 1.1 and 1 at once.
            button.cancelTweens();
            button.tween({.duration = 100ms, .scale = touch.isDown() ? 1.1 : 1});
        }
        return false;
    });
}

}  // namespace

Button::Button(const Group& parent, const ButtonOptions& options)
    : Placeable(parent.addGroup()), options_(options) {
    const Group group(*this);

    if (options.hasBackground) {
        shadow_ = group.addRect({}, options.shadowColor, options.radius).at({0, SHADOW_DROP});
        background_ = group.addRect({}, options.fillColor, options.radius)
                          .stroked(options.borderWidth, options.borderColor);
    }
    content_ = group.addGroup().anchored(CENTRE);
    if (!options.icon.empty()) {
        // The icon ends one padding left of the point where the label begins, so that padding is
        // the gap between them.
        content_.addImage(options.icon, {options.fontSize, options.fontSize})
            .anchored(RIGHT)
            .at({-options.padding, 0});
    }
    const TextStyle style{
        .size = options.fontSize, .bold = options.bold, .color = options.textColor};
    label_ = content_.addText("", style).anchored(LEFT);
    setLabel(options.label);
    swellUnderFinger(group);
}

void Button::setLabel(const std::string& text) const {
    label_.setText(text);
    // With the default minimum of 300 and padding of 32, content 200 wide needs 264 and gets 300,
    // while content 280 wide gets 344.
    const double fitting =
        std::max(options_.minWidth, content_.size().width + 2 * options_.padding);
    const Size size{options_.width > 0 ? options_.width : fitting, options_.height};
    shadow_.setSize(size);
    background_.setSize(size);
}

Image newImageButton(const Group& parent, std::string_view path, Size size, Callback onRelease) {
    const Image button = parent.addImage(path, size);
    button.onTouch([button](const Touch& touch) {
        button.setTint(touch.isDown() ? grey(0.8) : WHITE);
        return true;
    });
    button.onTap(std::move(onRelease));
    return button;
}

}  // namespace brivo
