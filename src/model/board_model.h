#pragma once

#include "codes.h"

#include <array>
#include <optional>
#include <string>

namespace kelvor {

// The one game state of the process: per entry 0..70 an id, a colour, an
// occupant and the name of the picture last shown, and the two registers
// of the last move asked for. Cells are unset until first written. An entry
// outside 0..70 has no cells: it reads as unset and a write to it changes
// nothing, as does a register write that names no entry.
class BoardModel {
  public:
    std::optional<int> squareId(int entry) const;
    std::optional<SquareColor> squareColor(int entry) const;
    std::optional<Occupant> squareOccupant(int entry) const;
    std::optional<std::string> squareImage(int entry) const;

    std::optional<int> moveFrom() const { return moveFrom_; }
    std::optional<int> moveTo() const { return moveTo_; }

    // An unset register used as an index counts as 0.
    int moveFromIndex() const { return moveFrom_.value_or(0); }
    int moveToIndex() const { return moveTo_.value_or(0); }

    // The occupant as the rules read it: an unset cell holds no piece.
    Occupant occupant(int entry) const { return squareOccupant(entry).value_or(Occupant::None); }

    // Writes the entry's own index as its id.
    void identifySquare(int entry);
    // Unset values unset the cell.
    void setSquareColor(int entry, std::optional<SquareColor> color);
    void setSquareOccupant(int entry, std::optional<Occupant> occupant);
    void setSquareImage(int entry, std::optional<std::string> image);
    // Picture, colour and occupant at once, as a move or a cancel leaves a square.
    void setSquare(int entry, std::optional<std::string> image, SquareColor color,
                   Occupant occupant);

    void setMoveFrom(int entry);
    void setMoveTo(int entry);

    bool operator==(const BoardModel&) const = default;

  private:
    template <typename T> using Cells = std::array<std::optional<T>, EntryCount>;

    Cells<int> squareId_;
    Cells<SquareColor> squareColor_;
    Cells<Occupant> squareOccupant_;
    Cells<std::string> squareImage_;

    std::optional<int> moveFrom_;
    std::optional<int> moveTo_;
};

} // namespace kelvor
