#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kelvor {

// One of the six square pictures: the file the program reads it from, the
// square colour and occupant it shows, and what it shows in words.
struct SquarePicture {
    std::string_view fileName;
    int color;
    int occupant;
    std::string_view subject;
};

// The six pictures; every lookup below is derived from this table.
std::span<const SquarePicture> squarePictures();

// The picture for an occupant on a colour; nothing for codes outside the table.
const SquarePicture* pictureFor(int occupant, int color);

// The picture whose file name matches `name` regardless of letter case.
const SquarePicture* pictureNamed(std::string_view name);

// The file name of the picture for an occupant on a colour; empty for codes
// outside the table.
std::string_view imageFor(int occupant, int color);

// The file name, in the program's own spelling, of the picture that `name`
// names regardless of letter case.
std::optional<std::string_view> knownImageName(std::string_view name);

// Compares ASCII letters without regard to case, as file names on the
// program's original file system compared; the same under every locale.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace kelvor
