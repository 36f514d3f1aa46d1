/*
 * Shows a scene of nodes in a window and turns Qt's events into touches, keys and layout changes.
 * All nodes hang below one root, whose pose maps design units to window pixels; `fit` recomputes
 * it on every usable resize, and input is mapped back through it. Mouse events go to the touch
 * router first, which decides whether Qt's text handling sees them as well. Painting skips the
 * black background where a picture hides it. Objects handed to `destroyLater` live on until a
 * sweep from the scheduler or `clear`.
 */
#include "platform/display/canvas.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/display/image_node.h"
#include "platform/system/unhandled_error.h"

namespace brivo {
namespace {

constexpr double UNITS_PER_WHEEL_NOTCH = 150;

// Without a requested size, takes the largest 16:9 box within 85% of the free screen: 2000 x 1000
// leaves 1700 x 850, which gives 1511 x 850.
QSize initialSize(const StageOptions& options) {
    if (const auto& size = options.windowSize) return QSizeF(size->width, size->height).toSize();
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.85;
    return QSize(16, 9).scaled(room, Qt::KeepAspectRatio);
}

Node& addRoot(Canvas& canvas, QGraphicsScene& scene) {
    auto root = std::make_unique<Node>(canvas);
    scene.addItem(root.get());
    // The scene has owned the root since `addItem`, so the pointer lets go without deleting.
    return *root.release();
}

}  // namespace

Canvas::Canvas(Stage& stage, Scheduler& scheduler, const StageOptions& options)
    : stage_(stage),
      scheduler_(scheduler),
      pictures_(options.assets),
      root_(addRoot(*this, scene_)) {
    // Spares the upkeep of an index when items move; the price is that lookups go through all
    // items.
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
    // A click beside a text field does not take its focus, so `releaseKeyboard` has to.
    scene_.setStickyFocus(true);
    setScene(&scene_);
    setBackgroundBrush(Qt::black);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt blends quickly only inside a single rectangle.
    setViewportUpdateMode(BoundingRectViewportUpdate);

    setWindowTitle(QString::fromStdString(options.title));
    setWindowIcon(QIcon(QString::fromStdString(options.assets / options.icon)));
    setMinimumSize(320, 180);
    resize(initialSize(options));
    // A window not yet shown gets its resize event later, but the visible area must be right as
    // soon as the stage is built.
    fit(size());
}

Canvas::~Canvas() {
    // Nodes refer to this canvas, so they go while all its members still exist.
    clear();
}

std::vector<Node*> Canvas::nodesAt(Point position) const {
    std::vector<Node*> nodes;
    const QPointF point = root_.mapToScene(toQt(position));
    for (QGraphicsItem* item : scene_.items(point, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        auto* node = dynamic_cast<Node*>(item);
        if (node && node->isSolid) nodes.push_back(node);
    }
    return nodes;
}

// Climbs from the subject to the root and makes the siblings at each level transparent, which
// hides everything inside them too. Their opacities are put back after the rendering.
QImage Canvas::capture(Node& subject) {
    std::vector<std::pair<Node*, double>> others;
    for (Node* node = &subject; node->parentNode(); node = node->parentNode()) {
        for (Node* sibling : node->parentNode()->childNodes()) {
            if (sibling != node) others.emplace_back(sibling, sibling->opacity());
        }
    }
    QImage image(viewport()->size() * devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    // The black brush belongs to the view, and the scene is rendered without the view.
    image.fill(Qt::black);
    QPainter painter(&image);

    for (const auto& [other, opacity] : others) other->setOpacity(0);
    scene_.render(&painter, scene_.sceneRect(), scene_.sceneRect());
    for (const auto& [other, opacity] : others) other->setOpacity(opacity);
    return image;
}

void Canvas::releaseKeyboard() {
    if (QGraphicsItem* field = scene_.focusItem()) field->clearFocus();
}

void Canvas::destroyLater(std::shared_ptr<void> object) {
    pending_.push_back(std::move(object));
    // One timer serves all objects that arrive before it fires.
    if (sweep_.isDisposed()) sweep_ = scheduler_.after(0ms, [this] { destroyPending(); });
}

// Each round moves the list out before its objects are destroyed, so a destructor that calls
// `destroyLater` adds to a fresh list, which the next round takes.
void Canvas::destroyPending() {
    while (!pending_.empty()) std::exchange(pending_, {});
}

void Canvas::clear() {
    destroyPending();
    for (Node* layer : root_.childNodes()) delete layer;
    destroyPending();
}

// Needs a size that is not empty, as it divides by the scale. A window of 1280 x 960 gives a scale
// of 2/3 and a visible area of 1920 x 1440 from (0, -180), so the root lies at (0, 120) in the
// window. Listeners are told last, when pose, pictures and area are all up to date, and only if
// the area has changed.
void Canvas::fit(QSize size) {
    const double scale =
        std::min(size.width() / DESIGN_SIZE.width, size.height() / DESIGN_SIZE.height);
    const Size visible{size.width() / scale, size.height() / scale};
    const Rect area{W_HALF - visible.width / 2, H_HALF - visible.height / 2, visible.width,
                    visible.height};

    scene_.setSceneRect(QRect({}, size));
    root_.setPose({.position = area.at(TOP_LEFT) * -scale, .xScale = scale, .yScale = scale});
    pictures_.resetFor(size * devicePixelRatio());
    if (std::exchange(visibleArea_, area) != area) onReshaped.emit(visibleArea_);
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (!event->size().isEmpty()) reportingErrors([&] { fit(event->size()); });
}

void Canvas::paintEvent(QPaintEvent* event) {
    if (!isRenderingForPicture_) {
        ++paintCount_;
        lastPainted_ = event->region().boundingRect();
    }
    QGraphicsView::paintEvent(event);
}

// Every screen lies on a picture that fills the window. Blackening what it hides first would cost
// a pulse, which repaints a small area again and again, as much as drawing that picture does. A
// rendering for a picture, such as the tests' fresh one of the window, leaves nothing out.
void Canvas::drawBackground(QPainter* painter, const QRectF& area) {
    if (isRenderingForPicture_ || !isHidden(area)) QGraphicsView::drawBackground(painter, area);
}

bool Canvas::isHidden(const QRectF& area) {
    const auto hides = [&area](const QGraphicsItem* item) {
        const auto* picture = dynamic_cast<const ImageNode*>(item);
        return picture && picture->hides(area);
    };
    // The picture that hid the last area will mostly hide the next, and looking for another goes
    // through every item.
    if (const auto cover = cover_.lock(); cover && hides(cover.get())) return true;
    const QList<QGraphicsItem*> items = scene_.items(area, Qt::IntersectsItemBoundingRect);
    const auto found = std::ranges::find_if(items, hides);
    if (found == items.end()) return false;
    // Only an `ImageNode` passes `hides`, so the cast holds. The weak pointer does not keep a
    // removed picture alive.
    cover_ = static_cast<const Node*>(*found)->watch();
    return true;
}

QImage* Canvas::shownPixels() {
    QPaintDevice* device = backingStore() ? backingStore()->paintDevice() : nullptr;
    auto* window =
        device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    // An image of another size does not match the window as it is now.
    return window && window->size() == size() * devicePixelRatio() ? window : nullptr;
}

void Canvas::changeEvent(QEvent* event) {
    QGraphicsView::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    // Other state changes, such as from maximized to full screen, leave both sides false and end
    // here.
    if (before.testFlag(Qt::WindowMinimized) == isMinimized()) return;
    reportingErrors([this] {
        touches_.handle({Touch::Phase::Cancelled, {}});
        stage_.onMinimized.emit(isMinimized());
    });
}

void Canvas::touch(Touch::Phase phase, const QMouseEvent& event) {
    // A move has no button of its own, so the held ones count. A release must look at its own
    // button, which is no longer among the held.
    const bool isFinger = phase == Touch::Phase::Moved ? event.buttons().testFlag(Qt::LeftButton)
                                                       : event.button() == Qt::LeftButton;
    if (!isFinger) return;
    reportingErrors([&] {
        touches_.handle({phase, fromQt(root_.mapFromScene(event.position()))});
    });
}

// Only a text field gets Qt's own mouse events, to place its cursor and to select.

void Canvas::mousePressEvent(QMouseEvent* event) {
    touch(Touch::Phase::Began, *event);
    if (touches_.isInTextField()) QGraphicsView::mousePressEvent(event);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this in place of the second press, so without it the second of two quick taps would
    // have no beginning.
    touch(Touch::Phase::Began, *event);
    if (touches_.isInTextField()) QGraphicsView::mouseDoubleClickEvent(event);
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    touch(Touch::Phase::Moved, *event);
    if (touches_.isInTextField()) QGraphicsView::mouseMoveEvent(event);
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    // Runs in the reverse order of a press: the field is asked for before the router handles the
    // end of the touch.
    if (touches_.isInTextField()) QGraphicsView::mouseReleaseEvent(event);
    touch(Touch::Phase::Ended, *event);
}

void Canvas::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for a notch, so -120 becomes 1 notch and 150 units; a finer step of -30
    // becomes 37.5.
    const double notches = (event->angleDelta().x() + event->angleDelta().y()) / -120.0;
    touches_.wheel(fromQt(root_.mapFromScene(event->position())), notches * UNITS_PER_WHEEL_NOTCH);
}

void Canvas::keyPressEvent(QKeyEvent* event) {
    const bool isEscape = event->key() == Qt::Key_Escape;
    // While a field has the focus, it gets Backspace and repeated keys for editing, and none of
    // them reach `onKey`.
    if (scene_.focusItem()) {
        if (isEscape) return releaseKeyboard();
        // Sent to the scene itself: the view would scroll on an arrow key that the field ignores.
        QCoreApplication::sendEvent(&scene_, event);
        return;
    }
    if (event->isAutoRepeat()) return;
    if (isEscape || event->key() == Qt::Key_Menu) {
        reportingErrors([this] { stage_.onKey.emit(Key::Menu); });
    } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Back) {
        reportingErrors([this] { stage_.onKey.emit(Key::Back); });
    }
}

}  // namespace brivo
