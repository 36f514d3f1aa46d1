/*
 * Adds small random choices to Random, all drawn through between(), which includes both of its
 * ends.
 */
#pragma once

#include <initializer_list>

#include "core/random.h"
#include "core/time.h"

namespace brivo {

/// The monkey's own dice, apart from the game's.
class Chance : public Random {
public:
    using Random::Random;

    bool oneIn(int times) { return between(1, times) == 1; }
    Millis upTo(Millis longest) { return Millis(between(0, static_cast<int>(longest.count()))); }

    // A value listed twice is twice as likely. The list must not be empty, and durations of mixed
    // units need T spelled out.
    template <typename T>
    T oneOf(std::initializer_list<T> choices) {
        return std::data(choices)[between(0, static_cast<int>(choices.size()) - 1)];
    }
};

}  // namespace brivo
