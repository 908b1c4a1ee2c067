/*
 * Finds the picture for a square's contents, or the contents for a picture's name, by scanning one
 * constant table. The pointers and views handed out lead into that table, so they stay valid for
 * the whole run. A miss gives a null pointer, an empty view or nullopt, depending on the lookup.
 */
#include "square_pictures.h"

#include <algorithm>
#include <array>

namespace kelvor {

namespace {

// Three occupants on two colours make six rows, each pair once, so the first match is also the
// only one.
constexpr std::array<SquarePicture, 6> Pictures = {{
    {"board2.bmp", SquareColor::Red, Occupant::None, "empty red"},
    {"board3.bmp", SquareColor::Black, Occupant::None, "empty black"},
    {"YellowB.bmp", SquareColor::Black, Occupant::Yellow, "yellow piece on black"},
    {"YellowR.bmp", SquareColor::Red, Occupant::Yellow, "yellow piece on red"},
    {"WhiteB.bmp", SquareColor::Black, Occupant::White, "white piece on black"},
    {"WhiteR.bmp", SquareColor::Red, Occupant::White, "white piece on red"},
}};

} // namespace

std::span<const SquarePicture> squarePictures() {
    return Pictures;
}

const SquarePicture* pictureFor(Occupant occupant, SquareColor color) {
    const auto found = std::ranges::find_if(Pictures, [&](const SquarePicture& picture) {
        return picture.occupant == occupant && picture.color == color;
    });
    return found == Pictures.end() ? nullptr : &*found;
}

const SquarePicture* pictureNamed(std::string_view name) {
    const auto found = std::ranges::find_if(Pictures, [&](const SquarePicture& picture) {
        return equalsIgnoringCase(picture.name, name);
    });
    return found == Pictures.end() ? nullptr : &*found;
}

std::string_view pictureNameFor(Occupant occupant, SquareColor color) {
    const SquarePicture* picture = pictureFor(occupant, color);
    return picture ? picture->name : std::string_view();
}

std::optional<std::string_view> knownPictureName(std::string_view name) {
    const SquarePicture* picture = pictureNamed(name);
    // The table's spelling goes back, not the caller's: "BOARD2.BMP" gives "board2.bmp".
    return picture ? std::optional(picture->name) : std::nullopt;
}

} // namespace kelvor
