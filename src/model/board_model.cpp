#include "board_model.h"

#include <utility>

namespace kelvor {

namespace {

template <typename T>
std::optional<T> cell(const std::array<std::optional<T>, EntryCount>& cells, int entry) {
    return isEntry(entry) ? cells[entry] : std::nullopt;
}

template <typename T>
void write(std::array<std::optional<T>, EntryCount>& cells, int entry, std::optional<T> value) {
    if (isEntry(entry)) {
        cells[entry] = std::move(value);
    }
}

void writeRegister(std::optional<int>& moveRegister, int entry) {
    if (isEntry(entry)) {
        moveRegister = entry;
    }
}

} // namespace

std::optional<int> BoardModel::squareId(int entry) const {
    return cell(squareId_, entry);
}

std::optional<SquareColor> BoardModel::squareColor(int entry) const {
    return cell(squareColor_, entry);
}

std::optional<Occupant> BoardModel::squareOccupant(int entry) const {
    return cell(squareOccupant_, entry);
}

std::optional<std::string> BoardModel::squareImage(int entry) const {
    return cell(squareImage_, entry);
}

void BoardModel::identifySquare(int entry) {
    write(squareId_, entry, std::optional(entry));
}

void BoardModel::setSquareColor(int entry, std::optional<SquareColor> color) {
    write(squareColor_, entry, color);
}

void BoardModel::setSquareOccupant(int entry, std::optional<Occupant> occupant) {
    write(squareOccupant_, entry, occupant);
}

void BoardModel::setSquareImage(int entry, std::optional<std::string> image) {
    write(squareImage_, entry, std::move(image));
}

void BoardModel::setSquare(int entry, std::optional<std::string> image, SquareColor color,
                           Occupant occupant) {
    setSquareImage(entry, std::move(image));
    setSquareColor(entry, color);
    setSquareOccupant(entry, occupant);
}

void BoardModel::setMoveFrom(int entry) {
    writeRegister(moveFrom_, entry);
}

void BoardModel::setMoveTo(int entry) {
    writeRegister(moveTo_, entry);
}

} // namespace kelvor
