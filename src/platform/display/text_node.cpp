#include "platform/display/text_node.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/display/device_grid.h"

namespace brivo {
namespace {

// In units of the font size. They are fixed, so that a fallback font never moves a line.
constexpr double LINE_HEIGHT = 1.25;
constexpr double BASELINE = 1.0;
constexpr double EMBOSS_DEPTH = 0.04;
constexpr double OVERHANG = 0.15;

constexpr double UNLIMITED = 1e6;

double shareOfSlack(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
}

}  // namespace

QFont gameFont(double size, bool bold) {
    QFont font(QStringList{"Roboto", "Noto Sans CJK TC"});
    font.setPixelSize(std::max(1, static_cast<int>(size)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

TextNode::TextNode(Canvas& canvas, const std::string& text, const TextStyle& style)
    : Node(canvas, {}) {
    setCacheMode(DeviceCoordinateCache);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    set(text, style);
}

void TextNode::set(const std::string& text, const TextStyle& style) {
    prepareGeometryChange();
    text_ = text;
    style_ = style;

    QString shown = QString::fromStdString(text).replace('\n', QChar::LineSeparator);
    QFont font = gameFont(style.size, style.bold);
    if (style.width > 0 && style.overflow != Overflow::Wrap) fitToWidth(shown, font);
    layout_.setText(shown);
    layout_.setFont(font);
    setBox(breakLines());
    update();
}

void TextNode::fitToWidth(QString& text, QFont& font) const {
    text.replace(QChar::LineSeparator, ' ');
    const double length = QFontMetricsF(font).horizontalAdvance(text);
    if (length <= style_.width) return;
    if (style_.overflow == Overflow::Elide) {
        text = QFontMetricsF(font).elidedText(text, Qt::ElideRight, style_.width);
    } else {
        font = gameFont(style_.size * style_.width / length, style_.bold);
    }
}

Size TextNode::breakLines() {
    const bool wraps = style_.width > 0 && style_.overflow == Overflow::Wrap;
    double longest = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(wraps ? style_.width : UNLIMITED);
        longest = std::max(longest, line.naturalTextWidth());
    }
    layout_.endLayout();

    const double width = style_.width > 0 ? style_.width : longest;
    const double lineHeight = LINE_HEIGHT * style_.size;
    const double baseline =
        lineHeight / 2 + (BASELINE - LINE_HEIGHT / 2) * layout_.font().pixelSize();
    for (int i = 0; i < layout_.lineCount(); ++i) {
        QTextLine line = layout_.lineAt(i);
        line.setPosition({(width - line.naturalTextWidth()) * shareOfSlack(style_.align),
                          i * lineHeight + baseline - line.ascent()});
    }
    return {width, layout_.lineCount() * lineHeight};
}

// Qt keeps a picture of the text, whose corner lies on the whole pixel nearest to the corner of
// its bounds, and moves it along by whole pixels. Drawn again, after the picture has been dropped
// for room, the text must come out the same: so it starts a whole number of device pixels from that
// pixel, however far the bounds are from it, and the painter moves by those whole pixels alone.
QPointF TextNode::enterCacheGrid(QPainter& painter) const {
    const QPointF origin = extent().topLeft();
    const QTransform world = painter.worldTransform();
    const QTransform device = painter.deviceTransform();
    if (!isUpright(device)) return origin;
    const QPointF corner = world.map(boundingRect().topLeft());
    const QPointF withCorner = world.map(origin) - corner + QPointF(corner.toPoint());
    const QPoint start = device.map(world.inverted().map(withCorner)).toPoint();
    painter.setWorldTransform({});
    painter.setWorldTransform(
        QTransform::fromTranslate(start.x(), start.y()).scale(device.m11(), device.m22()) *
        painter.deviceTransform().inverted());
    return {};
}

QRectF TextNode::boundingRect() const {
    const double margin = OVERHANG * style_.size + (style_.outline ? style_.outline->width : 0);
    return extent().adjusted(-margin, -margin, margin, margin);
}

void TextNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QPointF origin = enterCacheGrid(*painter);
    const auto draw = [&](Color color, QPointF offset) {
        if (color.alpha == 0) return;
        painter->setPen(toQt(color));
        layout_.draw(painter, origin + offset);
    };
    if (const auto& outline = style_.outline) {
        for (int degrees = 0; degrees < 360; degrees += 45) {
            draw(outline->color, QLineF::fromPolar(outline->width, degrees).p2());
        }
    }
    if (const auto& emboss = style_.emboss) {
        const QPointF depth = QPointF(1, 1) * EMBOSS_DEPTH * style_.size;
        draw(emboss->highlight, depth);
        draw(emboss->shadow, -depth);
    }
    draw(style_.color, {});
}

}  // namespace brivo
