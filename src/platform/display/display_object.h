#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/color.h"
#include "core/disposable.h"
#include "platform/display/geometry.h"
#include "platform/display/touch.h"
#include "platform/display/tween.h"

namespace brivo {

class Group;
class Node;

/// A handle to something on the stage. Copies mean the same object, which its group owns. Once the
/// object has been removed, a handle is false, does nothing and reads as zero, and every handler,
/// timer and tween that the object held has ended.
class DisplayObject {
public:
    DisplayObject() = default;
    explicit DisplayObject(Node& node);

    explicit operator bool() const { return !node_.expired(); }
    bool operator==(const DisplayObject& other) const { return node() == other.node(); }

    /// Safe from the object's own handlers.
    void remove() const;
    void toFront() const;
    Group parent() const;

    /// Where the anchor lies in the parent group.
    Point position() const;
    void setPosition(Point position) const;
    /// The centre unless set. A group has none unless set: its children then lie around its
    /// position; with one, they are placed as one block, whatever is added or changed later.
    void setAnchor(Anchor anchor) const;
    double scale() const;
    void setScale(double factor) const { setScale(factor, factor); }
    /// A negative factor mirrors.
    void setScale(double x, double y) const;
    /// Degrees, clockwise.
    double rotation() const;
    void setRotation(double degrees) const;
    /// A hidden or fully transparent object gets no input.
    double alpha() const;
    void setAlpha(double alpha) const;
    /// False also inside a hidden group.
    bool isVisible() const;
    void setVisible(bool visible) const;
    /// Whether all of it lies behind one picture or opaque shape, such as a window's panel.
    bool isCovered() const;

    /// Before its own scale and rotation. A group measures its children, hidden ones included.
    Size size() const;
    /// The box that it takes in its parent group.
    Rect bounds() const;
    /// The box that it takes on the screen.
    Rect contentBounds() const;
    Point localToContent(Point point) const;
    Point contentToLocal(Point point) const;

    /// Runs `arrange` with the visible screen, now and whenever the window changes its shape.
    void layOut(std::function<void(const Rect& screen)> arrange) const;

    /// A tap is a press and a release on the same object. It goes no further than this handler.
    void onTap(Callback handler) const;
    /// Hears of taps and lets them go on.
    void watchTaps(Callback handler) const;
    void onTouch(TouchHandler handler) const;
    /// Takes every touch and tap, and calls `handler` when the finger lifts over the object.
    void onRelease(Callback handler) const;
    /// Takes every touch and tap, so that none reaches what lies below.
    void swallowInput() const;
    /// Takes the keyboard from the text field that has it, if that is this object or lies in it.
    void releaseFocus() const;

    void tween(Tween tween) const;
    void cancelTweens() const;
    /// A one-shot timer that ends with the object.
    void after(Millis delay, Callback callback) const;
    /// Keeps a subscription or timer until the object is removed.
    void keep(Disposable disposable) const;
    /// Keeps `companion` alive as long as the object, and to the end of the event that removes it.
    void own(std::shared_ptr<void> companion) const;
    /// Called when the object, or a group that holds it, has been removed.
    Disposable onRemoved(Callback handler) const;

    /// For the platform's own use; null once removed.
    Node* node() const { return node_.lock().get(); }

protected:
    void pinTo(Anchor screenPoint, Point offset) const;

    template <typename Kind>
    Kind* nodeAs() const {
        return static_cast<Kind*>(node());
    }

private:
    std::weak_ptr<Node> node_;
};

/// The setters that chain while an object is built: addImage(...).anchored(LEFT).at({20, 0}).
template <typename Self>
class Placeable : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
    /// For a widget that wraps an object of another kind.
    explicit Placeable(const DisplayObject& object) : DisplayObject(object) {}

    Self at(Point position) const { return setPosition(position), self(); }
    Self anchored(Anchor anchor) const { return setAnchor(anchor), self(); }
    Self scaled(double factor) const { return setScale(factor), self(); }
    Self rotated(double degrees) const { return setRotation(degrees), self(); }
    Self faded(double alpha) const { return setAlpha(alpha), self(); }
    Self hidden() const { return setVisible(false), self(); }

    /// Keeps its position on a point of the visible screen. Its group must be in place already.
    Self pinned(Anchor screenPoint, Point offset = {}) const {
        return pinTo(screenPoint, offset), self();
    }

protected:
    Self self() const { return static_cast<const Self&>(*this); }
};

}  // namespace brivo
