#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/disposable.h"
#include "core/time.h"

namespace brivo {

/// The one source of timers, frames and "now". Timers fire in the order of their due times, and in
/// the order of their creation when those are equal.
class Scheduler {
public:
    static constexpr Millis FRAME = 16ms;

    virtual ~Scheduler() = default;

    /// Time since the start. It never jumps, unlike now().
    virtual Millis elapsed() const = 0;
    virtual EpochSeconds now() const = 0;

    /// A delay of 0 runs `callback` after the current event, without waiting for a frame.
    Disposable after(Millis delay, Callback callback);
    Disposable every(Millis interval, Callback callback);

    /// All frame callbacks run on the same ticks, so that what they change is painted together.
    Disposable eachFrame(Callback callback);

protected:
    /// When the earliest timer is due, on the scale of elapsed().
    std::optional<Millis> nextDue();

    /// Fires the earliest timer, which nextDue() must have found.
    void fireNext();

    virtual void onScheduled() {}

private:
    struct Timer : Registration {
        Callback callback;
        Millis interval{};
    };

    struct Entry {
        Millis due;
        std::uint64_t order;
        std::weak_ptr<Timer> timer;

        bool operator>(const Entry& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    Disposable start(Millis due, Millis interval, Callback callback);
    void enqueue(Millis due, const std::shared_ptr<Timer>& timer);
    Entry dequeue();

    std::vector<Entry> heap_;
    std::uint64_t nextOrder_ = 0;
};

/// A scheduler whose time passes only when told to: for tests, self-play and benchmarks.
class VirtualScheduler : public Scheduler {
public:
    explicit VirtualScheduler(EpochSeconds start = 1'750'000'000) : start_(start) {}

    Millis elapsed() const override { return elapsed_; }
    EpochSeconds now() const override { return start_ + elapsed_ / 1s; }

    /// Fires every timer that falls due within `duration`, each at its own moment.
    void advance(Millis duration);

    /// Moves on to the earliest timer and fires it. False when there is none.
    bool step();

    bool isIdle() { return !nextDue(); }

    /// Sets the calendar clock forward or back, as a user may. Timers do not notice.
    void shiftClock(std::int64_t seconds) { start_ += seconds; }

private:
    EpochSeconds start_;
    Millis elapsed_{};
};

}  // namespace brivo
