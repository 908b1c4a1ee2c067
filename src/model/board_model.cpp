#include "board_model.h"

#include <utility>

namespace kelvor {

namespace {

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

std::optional<std::string> BoardModel::squareImage(Position entry) const {
    return cell(squareImage_, entry);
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

void BoardModel::setSquareImage(Position entry, std::optional<std::string> image) {
    write(squareImage_, entry, std::move(image));
}

void BoardModel::setSquare(Position entry, std::optional<std::string> image, SquareColor color,
                           Occupant occupant) {
    setSquareImage(entry, std::move(image));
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
