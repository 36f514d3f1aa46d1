#pragma once

#include <array>
#include <cstddef>

namespace brivo {

/// A place at the table, in the order of play: bottom (the player), right, top, left.
enum class SeatName { B, R, T, L };

inline constexpr std::array SEAT_NAMES{SeatName::B, SeatName::R, SeatName::T, SeatName::L};

constexpr char seatLetter(SeatName seat) {
    return "BRTL"[static_cast<int>(seat)];
}

/// The seat that plays `steps` turns after `seat`.
constexpr SeatName seatAfter(SeatName seat, int steps = 1) {
    return static_cast<SeatName>((static_cast<int>(seat) + steps) % 4);
}

/// The three other seats in the order of play, the next one first.
constexpr std::array<SeatName, 3> otherSeats(SeatName seat) {
    return {seatAfter(seat, 1), seatAfter(seat, 2), seatAfter(seat, 3)};
}

/// One value for each seat.
template <typename T>
struct PerSeat : std::array<T, 4> {
    constexpr T& operator[](SeatName seat) { return this->data()[static_cast<std::size_t>(seat)]; }
    constexpr const T& operator[](SeatName seat) const {
        return this->data()[static_cast<std::size_t>(seat)];
    }
};

}  // namespace brivo
