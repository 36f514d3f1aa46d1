#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/image.h"
#include "platform/display/shape.h"
#include "platform/display/text.h"

namespace brivo {

/// Holds other objects. Each add... puts the new one on top, centred on the group's origin.
class Group : public Placeable<Group> {
public:
    using Placeable::Placeable;

    Group addGroup() const;
    /// A group that shows only what lies within `size` around its origin.
    Group addContainer(Size size) const;
    /// Makes this group such a container, or changes its size.
    void setClip(Size size) const;

    /// `path` lies under the assets folder. Throws std::runtime_error when there is no such image.
    Image addImage(std::string_view path, Size size) const;
    /// `frame` counts from 1. The sprite has the size of a frame.
    Image addSprite(const ImageSheet& sheet, int frame = 1) const;
    /// A downloaded picture. False when the file holds none.
    Image addImageFile(const std::filesystem::path& file, Size size) const;

    Text addText(const std::string& text, const TextStyle& style = {}) const;

    Shape addRect(Size size, Color fill, double cornerRadius = 0) const;
    Shape addCircle(double radius, Color fill) const;
    Shape addLine(Point from, Point to, double width, Color color) const;
    /// Draws nothing, yet takes room and can be touched.
    Shape addHitArea(Size size) const { return addRect(size, CLEAR); }
    /// A rectangle that always covers the visible screen. CLEAR makes it a hit area.
    Shape addScreenRect(Color fill) const;

    /// Moves an object here, on top, keeping its position's numbers.
    void insert(const DisplayObject& child) const;
    /// Bottom to top.
    std::vector<DisplayObject> children() const;
    void clear() const;

    /// Builds a `Companion` that lives as long as this group, and returns it.
    template <typename Companion, typename... Args>
    Companion& emplace(Args&&... args) const {
        auto companion = std::make_shared<Companion>(std::forward<Args>(args)...);
        own(companion);
        return *companion;
    }
};

}  // namespace brivo
