#pragma once

#include "platform/display/group.h"

namespace brivo {

enum class Axis { Horizontal, Vertical };

/// A window onto content that follows a drag, a flick and the wheel, and stops at its ends.
class ScrollView : public Placeable<ScrollView> {
public:
    ScrollView() = default;
    /// `endMargin` is the room left after the last of the content.
    ScrollView(const Group& parent, Size size, Axis axis = Axis::Vertical, double endMargin = 0);

    /// Its origin is the view's top left corner.
    Group content() const;
    double offset() const;
    void scrollTo(double offset) const;
    void setSize(Size size) const;
};

/// A list of rows.
class TableView : public ScrollView {
public:
    TableView() = default;
    TableView(const Group& parent, Size size) : ScrollView(parent, size) {}

    TableView at(Point position) const { return setPosition(position), *this; }

    /// Appends a row as wide as the list. The origin of the group is the row's top left corner.
    Group insertRow(double height) const;
    void deleteAllRows() const;
};

}  // namespace brivo
