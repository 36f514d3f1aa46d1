#pragma once

// All lengths are design units. The design area is 1920 x 1080 with (0, 0) at its top left and y
// growing downwards; the visible screen has the same centre and may be larger on one axis.

namespace brivo {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

/// A point of a rectangle, as fractions of its width and height.
struct Anchor {
    double x = 0.5;
    double y = 0.5;
};

inline constexpr Anchor TOP_LEFT{0, 0}, TOP{0.5, 0}, TOP_RIGHT{1, 0};
inline constexpr Anchor LEFT{0, 0.5}, CENTRE{0.5, 0.5}, RIGHT{1, 0.5};
inline constexpr Anchor BOTTOM_LEFT{0, 1}, BOTTOM{0.5, 1}, BOTTOM_RIGHT{1, 1};

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point at(Anchor anchor) const {
        return {left + anchor.x * width, top + anchor.y * height};
    }
    constexpr Point centre() const { return at(CENTRE); }
    bool operator==(const Rect&) const = default;
};

inline constexpr double W_HALF = 960;
inline constexpr double H_HALF = 540;
inline constexpr double ASPECTRATIO = W_HALF / H_HALF;
inline constexpr Size DESIGN_SIZE{2 * W_HALF, 2 * H_HALF};
inline constexpr Point SCREEN_CENTRE{W_HALF, H_HALF};

}  // namespace brivo
