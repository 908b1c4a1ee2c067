#include "square_pictures.h"

#include "codes.h"

#include <algorithm>
#include <array>

namespace kelvor {

namespace {

constexpr std::array<SquarePicture, 6> Pictures = {{
    {"board2.bmp", ColorRed, NoPiece, "empty red"},
    {"board3.bmp", ColorBlack, NoPiece, "empty black"},
    {"YellowB.bmp", ColorBlack, YellowPiece, "yellow piece on black"},
    {"YellowR.bmp", ColorRed, YellowPiece, "yellow piece on red"},
    {"WhiteB.bmp", ColorBlack, WhitePiece, "white piece on black"},
    {"WhiteR.bmp", ColorRed, WhitePiece, "white piece on red"},
}};

} // namespace

std::span<const SquarePicture> squarePictures() {
    return Pictures;
}

const SquarePicture* pictureFor(int occupant, int color) {
    const auto found = std::ranges::find_if(Pictures, [&](const SquarePicture& picture) {
        return picture.occupant == occupant && picture.color == color;
    });
    return found == Pictures.end() ? nullptr : &*found;
}

const SquarePicture* pictureNamed(std::string_view name) {
    const auto found = std::ranges::find_if(Pictures, [&](const SquarePicture& picture) {
        return equalsIgnoringCase(picture.fileName, name);
    });
    return found == Pictures.end() ? nullptr : &*found;
}

std::string_view imageFor(int occupant, int color) {
    const SquarePicture* picture = pictureFor(occupant, color);
    return picture ? picture->fileName : std::string_view();
}

std::optional<std::string_view> knownImageName(std::string_view name) {
    const SquarePicture* picture = pictureNamed(name);
    return picture ? std::optional(picture->fileName) : std::nullopt;
}

namespace {

// ASCII letters only: the locale's tolower leaves 'I' alone under Turkish
// rules, and bytes of other names are compared as they are.
constexpr char foldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return foldAscii(x) == foldAscii(y); });
}

} // namespace kelvor
