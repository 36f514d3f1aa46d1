#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScopedValueRollback>

#include "core/scheduler.h"
#include "platform/display/node.h"
#include "platform/display/picture_cache.h"
#include "platform/display/stage.h"
#include "platform/display/touch_router.h"

namespace brivo {

/// The window behind a Stage: it holds the nodes, fits them to its size and passes input on.
class Canvas : public QGraphicsView {
public:
    Canvas(Stage& stage, Scheduler& scheduler, const StageOptions& options);
    ~Canvas() override;

    Scheduler& scheduler() const { return scheduler_; }
    PictureCache& pictures() { return pictures_; }
    TouchRouter& touches() { return touches_; }
    /// Its coordinates are those of the design area.
    Node& root() const { return root_; }
    const Rect& visibleArea() const { return visibleArea_; }
    double pixelsPerUnit() const { return root_.pose().xScale * devicePixelRatio(); }
    /// Of the window itself: a rendering for a picture is none.
    int paintCount() const { return paintCount_; }
    /// The box around the last paint of the window, in its coordinates.
    QRect lastPainted() const { return lastPainted_; }
    /// Runs `render`, which has the window drawn into a picture, without counting that as a paint.
    template <typename Render>
    auto renderForPicture(const Render& render) {
        const QScopedValueRollback rendering(isRenderingForPicture_, true);
        return render();
    }

    /// What the window shows: its backing store, which keeps all that painting has left in it.
    /// Nothing when its pixels cannot be read.
    QImage* shownPixels();

    /// A depth above every one given out before.
    double nextDepth() { return ++depth_; }
    /// The solid nodes there, top to bottom.
    std::vector<Node*> nodesAt(Point position) const;
    /// The whole window in device pixels, with nothing in it but `subject`.
    QImage capture(Node& subject);
    void releaseKeyboard();

    void destroyLater(std::shared_ptr<void> object);
    void clear();

    Event<const Rect&> onReshaped;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& area) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Tab moves no focus.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void fit(QSize size);
    void touch(Touch::Phase phase, const QMouseEvent& event);
    void destroyPending();
    /// Whether a picture covers all of `area`, in the scene's coordinates.
    bool isHidden(const QRectF& area);

    Stage& stage_;
    Scheduler& scheduler_;
    PictureCache pictures_;
    TouchRouter touches_{*this};
    QGraphicsScene scene_;
    Node& root_;
    Rect visibleArea_;
    double depth_ = 0;
    int paintCount_ = 0;
    QRect lastPainted_;
    bool isRenderingForPicture_ = false;
    std::weak_ptr<Node> cover_;
    std::vector<std::shared_ptr<void>> pending_;
    Disposable sweep_;
};

}  // namespace brivo
