#pragma once

// Codes stored in the board model and in the journal. The values are part of
// the journal's file format, so they never change.

#include "position.h"

#include <optional>

namespace kelvor {

// The colour of a square. A square keeps its colour for the whole game.
enum class SquareColor { Black = 5, Red = 10 };

// What stands on a square.
enum class Occupant { None = 0, Yellow = 1, White = 2 };

// The number a code is stored and written as.
constexpr int codeOf(SquareColor color) {
    return static_cast<int>(color);
}
constexpr int codeOf(Occupant occupant) {
    return static_cast<int>(occupant);
}
// An unset cell stays unset.
template <typename Code> constexpr std::optional<int> codeOf(const std::optional<Code>& code) {
    return code ? std::optional<int>(codeOf(*code)) : std::nullopt;
}

// The code a stored number stands for; nothing for a number that is none.
constexpr std::optional<SquareColor> colorFromCode(int code) {
    if (code == codeOf(SquareColor::Black) || code == codeOf(SquareColor::Red)) {
        return static_cast<SquareColor>(code);
    }
    return std::nullopt;
}
constexpr std::optional<Occupant> occupantFromCode(int code) {
    if (code == codeOf(Occupant::None) || code == codeOf(Occupant::Yellow) ||
        code == codeOf(Occupant::White)) {
        return static_cast<Occupant>(code);
    }
    return std::nullopt;
}

// Every line the program writes, to the journal or into a text, ends so.
inline constexpr char LineEnd[] = "\r\n";

// Line 1 of the journal's game-start record: lies outside 0..70 on purpose.
inline constexpr int NoMoveMarker = 99;

// Black where row + column is even: square 0 (bottom left) is black.
constexpr SquareColor checkerboardColor(Position square) {
    return (square.row() + square.column()) % 2 == 0 ? SquareColor::Black : SquareColor::Red;
}

} // namespace kelvor
