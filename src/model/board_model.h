#pragma once

#include "codes.h"

#include <array>
#include <optional>
#include <string>

namespace kelvor {

// The one game state of the process: per entry 0..70 an id, a colour, an
// occupant and the name of the picture last shown, and the two registers
// of the last move asked for. Cells are unset until first written.
class BoardModel {
  public:
    std::optional<int> squareId(Position entry) const;
    std::optional<SquareColor> squareColor(Position entry) const;
    std::optional<Occupant> squareOccupant(Position entry) const;
    std::optional<std::string> squarePicture(Position entry) const;

    std::optional<Position> moveFrom() const { return moveFrom_; }
    std::optional<Position> moveTo() const { return moveTo_; }

    // An unset register used as an index counts as entry 0.
    Position moveFromOrFirst() const { return moveFrom_.value_or(Position(0)); }
    Position moveToOrFirst() const { return moveTo_.value_or(Position(0)); }

    // The occupant as the rules read it: an unset cell holds no piece.
    Occupant occupant(Position entry) const {
        return squareOccupant(entry).value_or(Occupant::None);
    }

    // Writes the entry's own index as its id.
    void identifySquare(Position entry);
    // Unset values unset the cell.
    void setSquareColor(Position entry, std::optional<SquareColor> color);
    void setSquareOccupant(Position entry, std::optional<Occupant> occupant);
    void setSquarePicture(Position entry, std::optional<std::string> picture);
    // Picture, colour and occupant at once, as a move or a cancel leaves a square.
    void setSquare(Position entry, std::optional<std::string> picture, SquareColor color,
                   Occupant occupant);

    void setMoveFrom(Position entry);
    void setMoveTo(Position entry);

    bool operator==(const BoardModel&) const = default;

  private:
    template <typename T> using Cells = std::array<std::optional<T>, EntryCount>;

    Cells<int> squareId_;
    Cells<SquareColor> squareColor_;
    Cells<Occupant> squareOccupant_;
    Cells<std::string> squarePicture_;

    std::optional<Position> moveFrom_;
    std::optional<Position> moveTo_;
};

} // namespace kelvor
