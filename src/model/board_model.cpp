/*
 * Stores and returns the cells of the board, one array per property, all indexed by the same entry
 * number. Reads and writes go through two small templates, so an unset cell comes back as an empty
 * optional and writing an empty one unsets it. No rule of the game is checked here.
 */
#include "board_model.h"

#include <utility>

namespace kelvor {

namespace {

// The array's operator[] checks no bounds, so an entry's number must lie below EntryCount.
template <typename T>
std::optional<T> cell(const std::array<std::optional<T>, EntryCount>& cells, Position entry) {
    return cells[entry.number()];
}

template <typename T>
void write(std::array<std::optional<T>, EntryCount>& cells, Position entry,
           std::optional<T> value) {
    cells[entry.number()] = std::move(value);
}

} // namespace

std::optional<int> BoardModel::squareId(Position entry) const {
    return cell(squareId_, entry);
}

std::optional<SquareColor> BoardModel::squareColor(Position entry) const {
    return cell(squareColor_, entry);
}

std::optional<Occupant> BoardModel::squareOccupant(Position entry) const {
    return cell(squareOccupant_, entry);
}

std::optional<std::string> BoardModel::squarePicture(Position entry) const {
    return cell(squarePicture_, entry);
}

void BoardModel::identifySquare(Position entry) {
    write(squareId_, entry, std::optional(entry.number()));
}

void BoardModel::setSquareColor(Position entry, std::optional<SquareColor> color) {
    write(squareColor_, entry, color);
}

void BoardModel::setSquareOccupant(Position entry, std::optional<Occupant> occupant) {
    write(squareOccupant_, entry, occupant);
}

void BoardModel::setSquarePicture(Position entry, std::optional<std::string> picture) {
    write(squarePicture_, entry, std::move(picture));
}

// Colour and occupant are plain values, so only the picture can end up unset; the square's id is
// left alone.
void BoardModel::setSquare(Position entry, std::optional<std::string> picture, SquareColor color,
                           Occupant occupant) {
    setSquarePicture(entry, std::move(picture));
    setSquareColor(entry, color);
    setSquareOccupant(entry, occupant);
}

void BoardModel::setMoveFrom(Position entry) {
    moveFrom_ = entry;
}

void BoardModel::setMoveTo(Position entry) {
    moveTo_ = entry;
}

} // namespace kelvor
