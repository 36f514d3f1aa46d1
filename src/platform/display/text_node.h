#pragma once

#include <QFont>
#include <QTextLayout>

#include "platform/display/node.h"
#include "platform/display/text.h"

namespace brivo {

/// Roboto where it is installed and has the character, else Noto Sans in its Taiwanese forms.
QFont gameFont(double size, bool bold);

class TextNode : public Node {
public:
    TextNode(Canvas& canvas, const std::string& text, const TextStyle& style);

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    void set(const std::string& text, const TextStyle& style);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    /// Returns where the text starts from then on.
    QPointF enterCacheGrid(QPainter& painter) const;
    void fitToWidth(QString& text, QFont& font) const;
    Size breakLines();

    std::string text_;
    TextStyle style_;
    QTextLayout layout_;
};

}  // namespace brivo
