/*
 * Builds a disc, icon and label in one of two styles, and can put a Switch behind the result. A
 * press reaches the Switch through the button's handler, moves the index on, changes the face and
 * then reports the new setting through onChange.
 */
#include "screens/panels/round_button.h"

#include <algorithm>
#include <stdexcept>

#include "core/number_text.h"

namespace brivo {
namespace {

constexpr Size ICON_SIZE{100, 100};

class RoundButton : public Group {
public:
    RoundButton(const Group& parent, RoundStyle style, const RoundFace& face)
        : Group(parent.addGroup()), inMenu_(style == RoundStyle::SideMenu) {
        if (inMenu_) {
            addCircle(60, grey(1, 0.8));
        } else {
            addCircle(74, grey(0, 0.3)).at({0, 10});
            addCircle(74, grey(0.5, 0.5));
        }
        icon_ = addImage(face.image, ICON_SIZE);
        // The outline keeps the words apart from the captions that show through the menu's strip.
        label_ = addText(face.text, {.outline = Outline{.width = 4, .color = grey(0.1)}});
        // In the menu the gap between icon and label is 32 whatever the label's height: a height
        // of 40 gives (100 + 40) / 2 + 32 = 102.
        label_.setPosition({0, inMenu_ ? (ICON_SIZE.height + label_.size().height) / 2 + 32 : 110});
    }

    void setFace(const RoundFace& face) const {
        icon_.setImage(face.image);
        label_.setText(face.text);
    }

    void onPress(const Callback& handler) const { inMenu_ ? onRelease(handler) : onTap(handler); }

private:
    bool inMenu_;
    Image icon_;
    Text label_;
};

class Switch {
public:
    Switch(RoundButton button, SwitchOptions options, std::size_t index)
        : button_(std::move(button)), options_(std::move(options)), index_(index) {
        // The handler keeps this object's address, so a Switch has to stay where it was built.
        button_.onPress([this] { toggle(); });
    }

private:
    // Wraps to the front: with three states, index 2 gives 3 % 3 = 0.
    void toggle() { setState((index_ + 1) % options_.states.size()); }

    // Needs onChange to be set, since calling an empty std::function throws.
    void setState(std::size_t index) {
        index_ = index;
        button_.setFace(options_.states[index].face);
        options_.onChange(options_.states[index].id);
    }

    RoundButton button_;
    SwitchOptions options_;
    std::size_t index_;
};

}  // namespace

Group newIconButton(const Group& parent, RoundStyle style, const RoundFace& face,
                    Callback onPress) {
    const RoundButton button(parent, style, face);
    button.onPress(onPress);
    return button;
}

Group newSwitch(const Group& parent, RoundStyle style, SwitchOptions options) {
    // Ids are compared exactly, with no tolerance for rounding. An empty list also ends in the
    // exception, which keeps toggle() from taking a remainder by zero.
    const auto initial = std::ranges::find(options.states, options.state, &SwitchState::id);
    if (initial == options.states.end()) {
        throw std::invalid_argument("Invalid state: " + numberText(options.state));
    }
    const RoundButton button(parent, style, initial->face);
    button.emplace<Switch>(button, options, initial - options.states.begin());
    return button;
}

}  // namespace brivo
