/*
 * Forwards the game's calls to the one Canvas that the stage owns, which holds the root node, the
 * pictures and the visible area.
 */
#include "platform/display/stage.h"

#include "platform/display/canvas.h"
#include "platform/display/image_node.h"

namespace brivo {

Stage::Stage(Scheduler& scheduler, const StageOptions& options)
    : canvas_(std::make_unique<Canvas>(*this, scheduler, options)) {}

// Defined here because unique_ptr can delete a Canvas only where its type is complete.
Stage::~Stage() = default;

void Stage::show() {
    canvas_->show();
}

Group Stage::root() const {
    return Group(canvas_->root());
}

const Rect& Stage::screen() const {
    return canvas_->visibleArea();
}

bool Stage::hasImage(std::string_view path) const {
    return canvas_->pictures().findAsset(path).has_value();
}

bool Stage::saveJpeg(const DisplayObject& subject, const std::filesystem::path& file,
                     double quality) {
    // An empty subject gives false before anything is captured. Qt counts quality from 0 to 100,
    // so 0.85 becomes 85.
    return subject && canvas_->capture(*subject.node())
                          .save(QString::fromStdString(file), "JPEG", qRound(quality * 100));
}

DisplayObject Stage::addSnapshot(const Group& parent, const DisplayObject& subject) {
    if (!parent || !subject) return {};
    const DisplayObject snapshot(
        parent.node()->add<SnapshotNode>(canvas_->capture(*subject.node())));
    // The parent may be moved or scaled, so the screen's centre is first converted to its
    // coordinates.
    snapshot.setPosition(parent.contentToLocal(SCREEN_CENTRE));
    return snapshot;
}

void Stage::destroyLater(std::shared_ptr<void> object) {
    canvas_->destroyLater(std::move(object));
}

void Stage::clear() {
    canvas_->clear();
}

}  // namespace brivo
