#pragma once

#include <optional>
#include <stdexcept>

namespace kelvor {

inline constexpr int EntryCount = 71;   // entries 0..70
inline constexpr int BoardSquares = 64; // entries 0..63 are the board
inline constexpr int BoardSide = 8;
inline constexpr int FirstPaletteSlot = 64; // entries 64..69 are the hidden palette
inline constexpr int LastPaletteSlot = 69;
inline constexpr int SpareEntry = 70; // has a model cell but no square view
inline constexpr int ViewCount = 70;  // square views exist for entries 0..69

// One entry of the board model, by the number the journal writes for it:
// a board square (0..63, 8 × row + column, row 0 at the bottom), a hidden
// palette entry (64..69) or the spare entry (70), which has no square view.
// It is checked when it is made, so no position lies outside 0..70.
class Position {
  public:
    // Throws std::out_of_range for a number outside 0..70; a number from
    // outside the program goes through fromNumber() instead.
    constexpr Position(int number) : number_(checked(number)) {}

    // The entry a journal's (or a drag's) number names; nothing for any other number.
    static constexpr std::optional<Position> fromNumber(int number) {
        return isEntryNumber(number) ? std::optional<Position>(Position(number)) : std::nullopt;
    }
    // The board square on `row` and `column`, both 0..7; throws for any other.
    static constexpr Position boardSquare(int row, int column) {
        if (row < 0 || row >= BoardSide || column < 0 || column >= BoardSide) {
            throw std::out_of_range("no board square there");
        }
        return Position(row * BoardSide + column);
    }

    // The number the journal writes, and the index of the entry's cells.
    constexpr int number() const { return number_; }

    constexpr bool isBoardSquare() const { return number_ < BoardSquares; }
    constexpr bool isPaletteEntry() const {
        return number_ >= FirstPaletteSlot && number_ <= LastPaletteSlot;
    }
    // Every entry but the spare one has a square view.
    constexpr bool hasView() const { return number_ < ViewCount; }

    // Row and column of a board square; throw for any other entry.
    constexpr int row() const { return boardNumber() / BoardSide; }
    constexpr int column() const { return boardNumber() % BoardSide; }

    constexpr bool operator==(const Position&) const = default;
    constexpr auto operator<=>(const Position&) const = default;

  private:
    static constexpr bool isEntryNumber(int number) { return number >= 0 && number < EntryCount; }
    static constexpr int checked(int number) {
        if (!isEntryNumber(number)) {
            throw std::out_of_range("no board entry has this number");
        }
        return number;
    }
    constexpr int boardNumber() const {
        if (!isBoardSquare()) {
            throw std::out_of_range("not a board square");
        }
        return number_;
    }

    int number_;
};

} // namespace kelvor
