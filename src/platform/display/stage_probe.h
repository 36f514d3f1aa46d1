#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/stage.h"

namespace brivo {

/// Something on the stage that is not hidden, with a part of it inside the screen and its list.
struct Sighting {
    DisplayObject object;
    /// The part that can be seen.
    Rect bounds;
    /// Of a text or a text field.
    std::string text;
    /// Of an image: its path, and the number of its frame or 0.
    std::string image;
    int frame = 0;
    /// A text's colour or an image's tint.
    Color color = WHITE;
    /// It has a handler for taps or touches.
    bool isControl = false;
};

/// The eyes and hands with which tests and benchmarks use a Stage.
class StageProbe {
public:
    explicit StageProbe(Stage& stage) : canvas_(*stage.canvas_) {}

    /// All that lies in `group`, bottom to top.
    std::vector<Sighting> look(const DisplayObject& group) const;

    void touch(const Touch& touch);
    void wheel(Point position, double distance);
    /// As an input method would enter it.
    void type(const std::string& text);
    /// By its name on the keyboard: "Backspace", "Esc", "Return", "Ctrl+A".
    void pressKey(const std::string& name);
    void resizeWindow(Size size);

    /// Lets the window system catch up, which paints what has changed.
    void flush();
    int paintCount() const;
    /// The box around all that the last paint covered.
    Rect lastPainted() const;
    /// How many copies of pictures at a size of their own have been made.
    int picturesMade() const;
    Color colorAt(Point position);
    void saveScreenshot(const std::filesystem::path& file);

private:
    Canvas& canvas_;
};

}  // namespace brivo
