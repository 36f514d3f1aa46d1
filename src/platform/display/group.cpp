/*
 * Fills a group with children: the add... methods make a node below the group's own and return a
 * handle to it. Without a node of its own, the group makes nothing and returns an empty handle.
 * Sprites go through addImage, while circles, lines and screen rectangles are all addRect with
 * other numbers.
 */
#include "platform/display/group.h"

#include <QLineF>

#include "platform/display/canvas.h"
#include "platform/display/image_node.h"
#include "platform/display/shape_node.h"
#include "platform/display/text_node.h"

namespace brivo {

Group Group::addGroup() const {
    return node() ? Group(node()->add<Node>()) : Group();
}

Group Group::addContainer(Size size) const {
    const Group container = addGroup();
    container.setClip(size);
    return container;
}

// The box is set along with the flag because Qt clips to the item's shape, which follows its
// bounding box. It also replaces the union of the children as the group's extent.
void Group::setClip(Size size) const {
    if (!node()) return;
    node()->setBox(size);
    node()->setFlag(Node::ItemClipsChildrenToShape);
}

Image Group::addImage(std::string_view path, Size size) const {
    if (!node()) return {};
    return Image(node()->add<ImageNode>(node()->canvas().pictures().asset(path), size));
}

Image Group::addSprite(const ImageSheet& sheet, int frame) const {
    const Image sprite = addImage(sheet.path, sheet.frameSize);
    sprite.setFrame(sheet, frame);
    return sprite;
}

Image Group::addImageFile(const std::filesystem::path& file, Size size) const {
    const auto picture = node() ? node()->canvas().pictures().download(file) : std::nullopt;
    return picture ? Image(node()->add<ImageNode>(*picture, size)) : Image();
}

Text Group::addText(const std::string& text, const TextStyle& style) const {
    return node() ? Text(node()->add<TextNode>(text, style)) : Text();
}

Shape Group::addRect(Size size, Color fill, double cornerRadius) const {
    if (!node()) return {};
    return Shape(node()->add<ShapeNode>(size, ShapeNode::Look{fill, cornerRadius}));
}

Shape Group::addCircle(double radius, Color fill) const {
    return addRect({2 * radius, 2 * radius}, fill, radius);
}

// QLineF counts angles anticlockwise and rotation runs clockwise, hence the minus. From (0, 0)
// straight down to (0, 10) the angle is 270, and -270 stands the rectangle upright, with its
// centre at (0, 5).
Shape Group::addLine(Point from, Point to, double width, Color color) const {
    const QLineF line(toQt(from), toQt(to));
    return addRect({line.length(), width}, color).at(fromQt(line.center())).rotated(-line.angle());
}

Shape Group::addScreenRect(Color fill) const {
    const Shape rect = addRect({}, fill).pinned(CENTRE);
    rect.layOut([rect](const Rect& screen) { rect.setSize(screen.size()); });
    return rect;
}

void Group::insert(const DisplayObject& child) const {
    if (node() && child) node()->adopt(*child.node());
}

std::vector<DisplayObject> Group::children() const {
    std::vector<DisplayObject> children;
    if (!node()) return children;
    for (Node* child : node()->childNodes()) children.emplace_back(*child);
    return children;
}

void Group::clear() const {
    // children() returns a list of its own, so removing a child does not disturb the loop.
    for (const DisplayObject& child : children()) child.remove();
}

}  // namespace brivo
