#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/stage.h"

class QImage;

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

/// Where the window, as its changes were painted one by one, differs from the stage drawn afresh.
struct UnpaintedArea {
    /// Around every pixel that differs, in the coordinates of the design area.
    Rect bounds;
    int pixels = 0;
};

/// The eyes and hands with which tests and benchmarks use a Stage.
class StageProbe {
public:
    explicit StageProbe(Stage& stage);
    ~StageProbe();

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
    /// The window's own, which leave out the fresh renderings of the probe.
    int paintCount() const;
    /// The box around all that the last paint covered.
    Rect lastPainted() const;
    /// How many copies of pictures at a size of their own have been made.
    int picturesMade() const;
    /// As a fresh rendering of the stage shows it.
    Color colorAt(Point position);
    void saveScreenshot(const std::filesystem::path& file);

    /// Paints what has changed and compares what the window then shows with the whole stage drawn
    /// afresh: where they differ, a change was never painted. When they differ and `evidence` is
    /// set, saves both pictures, as EVIDENCE-painted.png and EVIDENCE-rendered.png.
    std::optional<UnpaintedArea> findUnpaintedArea(const std::filesystem::path& evidence = {});

private:
    class SceneWatch;

    /// How far the window has come: its paints, and the scene's work, which every change of an
    /// item brings, even one whose repaint is then lost.
    struct Moment {
        int paints = 0;
        int sceneWork = 0;

        bool operator==(const Moment&) const = default;
    };
    Moment now() const;
    /// The whole window drawn afresh, in the size and format of `painted`.
    const QImage& renderLike(const QImage& painted);

    Canvas& canvas_;
    std::unique_ptr<SceneWatch> sceneWatch_;
    /// When the window last agreed with a fresh rendering.
    std::optional<Moment> agreed_;
    std::unique_ptr<QImage> rendering_;
};

}  // namespace brivo
