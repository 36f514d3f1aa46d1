/*
 * Reads and changes a TextNode through a handle that may be empty, in which case text() gives an
 * empty string and changes are dropped. Setters skip a value that the node already has.
 */
#include "platform/display/text.h"

#include "platform/display/text_node.h"

namespace brivo {

std::string Text::text() const {
    return node() ? nodeAs<TextNode>()->text() : "";
}

void Text::setText(const std::string& text) const {
    auto* label = nodeAs<TextNode>();
    if (label && label->text() != text) label->set(text, label->style());
}

void Text::setColor(Color color) const {
    auto* label = nodeAs<TextNode>();
    if (!label || label->style().color == color) return;
    // The node takes text and style together, so the other fields of the style are copied along.
    TextStyle style = label->style();
    style.color = color;
    label->set(label->text(), style);
}

void Text::setWidth(double width) const {
    auto* label = nodeAs<TextNode>();
    if (!label || label->style().width == width) return;
    TextStyle style = label->style();
    style.width = width;
    label->set(label->text(), style);
}

}  // namespace brivo
