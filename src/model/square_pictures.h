#pragma once

#include "ascii_case.h"
#include "codes.h"

#include <optional>
#include <span>
#include <string_view>

namespace kelvor {

// One of the six square pictures: its name (that of the file the program
// reads it from), the square colour and occupant it shows, and what it shows
// in words.
struct SquarePicture {
    std::string_view name;
    SquareColor color;
    Occupant occupant;
    std::string_view subject;
};

// The six pictures; every lookup below is derived from this table.
std::span<const SquarePicture> squarePictures();

// The picture for an occupant on a colour.
const SquarePicture* pictureFor(Occupant occupant, SquareColor color);

// The picture whose name matches `name` regardless of letter case.
const SquarePicture* pictureNamed(std::string_view name);

// The name of the picture for an occupant on a colour.
std::string_view pictureNameFor(Occupant occupant, SquareColor color);

// The name, in the program's own spelling, of the picture that `name`
// names regardless of letter case.
std::optional<std::string_view> knownPictureName(std::string_view name);

} // namespace kelvor
