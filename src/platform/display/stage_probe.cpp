#include "platform/display/stage_probe.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <cstring>
#include <stdexcept>

#include "platform/display/canvas.h"
#include "platform/display/image_node.h"
#include "platform/display/text_field_node.h"
#include "platform/display/text_node.h"

namespace brivo {
namespace {

/// Of flush(), for a stage that never stops changing.
constexpr int MOST_PASSES = 50;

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

/// On a dense screen, the screen's own grabWindow() reads only a part of the window.
const QImage& paintedWindow(Canvas& canvas) {
    const QImage* window = canvas.shownPixels();
    if (!window) throw std::runtime_error("the window's pixels cannot be read");
    return *window;
}

/// The device pixels in which two pictures of the same size differ in colour, and their number.
std::pair<QRect, int> findDifference(const QImage& a, const QImage& b) {
    const auto rowBytes = static_cast<std::size_t>(a.width()) * sizeof(QRgb);
    QRect around;
    int pixels = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowOfA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowOfB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(rowOfA, rowOfB, rowBytes) == 0) continue;
        for (int x = 0; x < a.width(); ++x) {
            if (((rowOfA[x] ^ rowOfB[x]) & RGB_MASK) == 0) continue;
            around |= QRect(x, y, 1, 1);
            ++pixels;
        }
    }
    return {around, pixels};
}

/// A fresh rendering of the window, or of a part of it, which its count of paints leaves out.
QPixmap renderAfresh(Canvas& canvas, const QRect& part = {{}, QSize(-1, -1)}) {
    return canvas.renderForPicture([&] { return canvas.grab(part); });
}

}  // namespace

/// Counts the scene's deferred work. Every change of an item has the scene look for what to
/// repaint once the present event is over, even when it then finds nothing.
class StageProbe::SceneWatch : public QObject {
public:
    explicit SceneWatch(QObject& scene) { scene.installEventFilter(this); }

    int count() const { return count_; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MetaCall) ++count_;
        return false;
    }

private:
    int count_ = 0;
};

StageProbe::StageProbe(Stage& stage)
    : canvas_(*stage.canvas_), sceneWatch_(std::make_unique<SceneWatch>(*canvas_.scene())) {}

StageProbe::~StageProbe() = default;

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
    // A pass paints what the scene found changed in the one before. Until one finds nothing, for
    // what came in a pass, such as a network's answer, may have changed items again.
    QCoreApplication::processEvents();
    for (int seen = -1, pass = 0; seen != sceneWatch_->count() && pass < MOST_PASSES; ++pass) {
        seen = sceneWatch_->count();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(canvas_.scene(), QEvent::MetaCall);
    }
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

// A fresh rendering records where each item now lies as painted, so the changes that are still to
// be painted go first: else the places that they leave would never be repainted.

Color StageProbe::colorAt(Point position) {
    flush();
    const QPoint pixel = canvas_.root().mapToScene(toQt(position)).toPoint();
    return colorOf(renderAfresh(canvas_, {pixel, QSize(1, 1)}).toImage().pixelColor(0, 0));
}

void StageProbe::saveScreenshot(const std::filesystem::path& file) {
    flush();
    renderAfresh(canvas_).save(QString::fromStdString(file));
}

// Into the picture of the time before: a new one of a whole screen costs more than the rendering.
const QImage& StageProbe::renderLike(const QImage& painted) {
    if (!rendering_ || rendering_->size() != painted.size() ||
        rendering_->format() != painted.format()) {
        rendering_ = std::make_unique<QImage>(painted.size(), painted.format());
    }
    rendering_->setDevicePixelRatio(canvas_.devicePixelRatio());
    canvas_.renderForPicture([this] { static_cast<QWidget&>(canvas_).render(rendering_.get()); });
    return *rendering_;
}

StageProbe::Moment StageProbe::now() const {
    return {paintCount(), sceneWatch_->count()};
}

std::optional<UnpaintedArea> StageProbe::findUnpaintedArea(const std::filesystem::path& evidence) {
    flush();
    // Unless something was painted or changed since, the window still agrees.
    if (agreed_ == now()) return std::nullopt;
    const QImage& painted = paintedWindow(canvas_);
    const QImage& rendered = renderLike(painted);
    const auto [pixels, count] = findDifference(painted, rendered);
    if (count == 0) {
        agreed_ = now();
        return std::nullopt;
    }
    if (!evidence.empty()) {
        painted.save(QString::fromStdString(evidence.string() + "-painted.png"));
        rendered.save(QString::fromStdString(evidence.string() + "-rendered.png"));
    }
    const QRectF onScreen(QPointF(pixels.topLeft()) / canvas_.devicePixelRatio(),
                          QSizeF(pixels.size()) / canvas_.devicePixelRatio());
    return UnpaintedArea{fromQt(canvas_.root().mapRectFromScene(onScreen)), count};
}

}  // namespace brivo
