/*
 * Holds a colour as four doubles and builds the shared shades from grey at compile time. CLEAR is
 * black with alpha 0, so it differs from BLACK only in alpha.
 */
#pragma once

namespace brivo {

/// Channels from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Color withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }
    bool operator==(const Color&) const = default;
};

constexpr Color grey(double level, double alpha = 1) {
    return {level, level, level, alpha};
}

inline constexpr Color BLACK = grey(0);
inline constexpr Color WHITE = grey(1);
inline constexpr Color CLEAR = grey(0, 0);

}  // namespace brivo
