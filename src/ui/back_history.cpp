/*
 * Keeps a stack of back actions and performs the newest one that still applies. The stage's back
 * key and the callBackKey event both lead to callBackKey(), which asks the record's hint first if
 * it has one. newest() discards closed pop-ups before each look, and performNewest() acts by the
 * kind of record.
 */
#include "ui/back_history.h"

#include <utility>

namespace brivo {

BackHistory::BackHistory(Stage& stage, SceneManager& scenes, Overlay& overlay, Device& device,
                         EngineEvents& events)
    : scenes_(scenes), overlay_(overlay), device_(device) {
    const auto key = [this](Key pressed) {
        if (pressed == Key::Back) callBackKey();
    };
    stage.onKey.listen(key).addTo(subscriptions_);
    events.callBackKey.listen([this] { callBackKey(); }).addTo(subscriptions_);
}

void BackHistory::setBackHistory(BackRecord record) {
    history_.push_back(std::move(record));
}

void BackHistory::reset() {
    // Moved out first, so history_ is already empty while the pop-ups are removed, newest first.
    const auto records = std::exchange(history_, {});
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (const auto* popup = std::get_if<DisplayObject>(&record->action)) popup->remove();
    }
}

void BackHistory::callBackKey() {
    const BackRecord* record = newest();
    if (record && !record->hint.empty()) {
        // The answer comes later, when `record` may no longer be valid, so performNewest() looks
        // up the top again.
        overlay_.showConfirmation(record->hint, [this] { performNewest(); });
    } else {
        performNewest();
    }
}

/// Drops on its way the records of pop-ups that have closed by other means.
const BackRecord* BackHistory::newest() {
    for (; !history_.empty(); history_.pop_back()) {
        const auto* popup = std::get_if<DisplayObject>(&history_.back().action);
        if (!popup || *popup) return &history_.back();
    }
    return nullptr;
}

void BackHistory::performNewest() {
    if (!newest()) return;
    // A copy, since pop_back() and reset() destroy the record that `popup` and `scene` would
    // otherwise point into.
    const auto action = history_.back().action;
    if (const auto* popup = std::get_if<DisplayObject>(&action)) {
        history_.pop_back();
        popup->remove();
    } else if (const auto* scene = std::get_if<BackRecord::SceneName>(&action)) {
        reset();
        scenes_.gotoScene(scene->name, {.params = scene->params});
    } else {
        device_.requestExit();
    }
}

}  // namespace brivo
