/*
 * Runs callbacks at their due times from a binary heap that holds its timers only weakly. A driver
 * asks nextDue() for the earliest live timer, moves its clock there and calls fireNext(), as
 * VirtualScheduler::step() does. A timer that is disposed or let go leaves its entry in the heap
 * until nextDue() reaches it.
 */
#include "core/scheduler.h"

#include <algorithm>
#include <cassert>

namespace brivo {

Disposable Scheduler::after(Millis delay, Callback callback) {
    return start(elapsed() + std::max(delay, 0ms), 0ms, std::move(callback));
}

Disposable Scheduler::every(Millis interval, Callback callback) {
    assert(interval > 0ms);
    return start(elapsed() + interval, interval, std::move(callback));
}

Disposable Scheduler::eachFrame(Callback callback) {
    // Due times are whole multiples of FRAME and lie strictly ahead: at 20 ms the first tick is at
    // 32, and at 32 it is at 48.
    return start((elapsed() / FRAME + 1) * FRAME, FRAME, std::move(callback));
}

std::optional<Millis> Scheduler::nextDue() {
    while (!heap_.empty()) {
        const auto timer = heap_.front().timer.lock();
        if (timer && !timer->disposed) return heap_.front().due;
        dequeue();
    }
    return std::nullopt;
}

void Scheduler::fireNext() {
    const Entry entry = dequeue();
    const auto timer = entry.timer.lock();
    if (timer->interval == 0ms) {
        timer->disposed = true;
    } else {
        // Ticks that a busy or sleeping machine has missed are skipped, not made up for.
        const auto missed = (elapsed() - entry.due) / timer->interval;
        // A timer due at 100 with an interval of 50 that fires at 230 has missed 2 ticks and is
        // next due at 250.
        enqueue(entry.due + (missed + 1) * timer->interval, timer);
    }
    timer->callback();
}

Disposable Scheduler::start(Millis due, Millis interval, Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->interval = interval;
    enqueue(due, timer);
    onScheduled();
    return Disposable(std::move(timer));
}

void Scheduler::enqueue(Millis due, const std::shared_ptr<Timer>& timer) {
    heap_.push_back({due, nextOrder_++, timer});
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
}

Scheduler::Entry Scheduler::dequeue() {
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
    Entry entry = std::move(heap_.back());
    heap_.pop_back();
    return entry;
}

void VirtualScheduler::advance(Millis duration) {
    const Millis end = elapsed_ + duration;
    // nextDue() is asked again after each step, since a callback may add or dispose timers within
    // the span.
    for (auto due = nextDue(); due && *due <= end; due = nextDue()) step();
    elapsed_ = end;
}

bool VirtualScheduler::step() {
    const auto due = nextDue();
    if (!due) return false;
    elapsed_ = *due;
    fireNext();
    return true;
}

}  // namespace brivo
