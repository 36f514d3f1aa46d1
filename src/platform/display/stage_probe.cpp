#include "platform/display/stage_probe.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/display/canvas.h"
#include "platform/display/image_node.h"
#include "platform/display/text_field_node.h"
#include "platform/display/text_node.h"

namespace brivo {
namespace {

Color colorOf(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF()};
}

Sighting describe(Node& node, const QRectF& seen) {
    Sighting sighting{.object = DisplayObject(node),
                      .bounds = fromQt(seen),
                      .isControl = node.takesTaps || !node.touchHandlers.empty()};
    if (const auto* label = dynamic_cast<TextNode*>(&node)) {
        sighting.text = label->text();
        sighting.color = label->style().color;
    } else if (const auto* field = dynamic_cast<TextFieldNode*>(&node)) {
        sighting.text = field->text();
        sighting.isControl = true;
    } else if (const auto* image = dynamic_cast<ImageNode*>(&node)) {
        sighting.image = image->picture().path.toStdString();
        sighting.frame = image->picture().frame;
        sighting.color = colorOf(image->tint());
    }
    return sighting;
}

void collect(Node& node, QRectF clip, std::vector<Sighting>& sightings) {
    if (!node.isVisible()) return;
    const bool clips = node.flags().testFlag(Node::ItemClipsChildrenToShape);
    if (clips || node.isSolid || node.takesTaps || !node.touchHandlers.empty()) {
        const QRectF seen = node.mapRectToItem(&node.canvas().root(), node.extent()) & clip;
        if (!seen.isEmpty()) sightings.push_back(describe(node, seen));
        if (clips) clip = seen;
    }
    for (Node* child : node.childNodes()) collect(*child, clip, sightings);
}

}  // namespace

std::vector<Sighting> StageProbe::look(const DisplayObject& group) const {
    const auto [left, top, width, height] = canvas_.visibleArea();
    std::vector<Sighting> sightings;
    if (group) collect(*group.node(), {left, top, width, height}, sightings);
    return sightings;
}

void StageProbe::touch(const Touch& touch) {
    canvas_.touches().handle(touch);
}

void StageProbe::wheel(Point position, double distance) {
    canvas_.touches().wheel(position, distance);
}

void StageProbe::type(const std::string& text) {
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(canvas_.scene(), &event);
}

void StageProbe::pressKey(const std::string& name) {
    const QKeyCombination key = QKeySequence(QString::fromStdString(name))[0];
    QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QCoreApplication::sendEvent(&canvas_, &event);
}

void StageProbe::resizeWindow(Size size) {
    canvas_.resize(QSizeF(size.width, size.height).toSize());
    flush();
}

void StageProbe::flush() {
    // The first pass turns changed items into a region, the second paints it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int StageProbe::paintCount() const {
    return canvas_.paintCount();
}

Rect StageProbe::lastPainted() const {
    return fromQt(canvas_.root().mapRectFromScene(QRectF(canvas_.lastPainted())));
}

int StageProbe::picturesMade() const {
    return canvas_.pictures().madeCount();
}

Color StageProbe::colorAt(Point position) {
    const QPoint pixel = canvas_.root().mapToScene(toQt(position)).toPoint();
    return colorOf(canvas_.grab({pixel, QSize(1, 1)}).toImage().pixelColor(0, 0));
}

void StageProbe::saveScreenshot(const std::filesystem::path& file) {
    canvas_.grab().save(QString::fromStdString(file));
}

}  // namespace brivo
