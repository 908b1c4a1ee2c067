/*
 * Maps occupant and colour codes to picture names, and brings differently cased names back to the
 * table's spelling.
 */
#include "square_images.h"

#include "codes.h"

#include <algorithm>
#include <cctype>

namespace kelvor {

std::string_view imageFor(int occupant, int color) {
    const bool black = color == ColorBlack;
    // Without this check an unknown colour would pass for red, since it is not black.
    if (!isColor(color)) {
        return {};
    }
    switch (occupant) {
    case NoPiece:
        return black ? EmptyBlackImage : EmptyRedImage;
    case YellowPiece:
        return black ? YellowOnBlackImage : YellowOnRedImage;
    case WhitePiece:
        return black ? WhiteOnBlackImage : WhiteOnRedImage;
    default:
        return {};
    }
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Lengths must match too; unsigned char keeps tolower defined for bytes above 127.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<std::string_view> knownImageName(std::string_view name) {
    for (std::string_view known : SquareImageNames) {
        if (equalsIgnoringCase(known, name)) {
            // "Board2.bmp" comes back as "board2.bmp", a view that outlives the argument.
            return known;
        }
    }
    return std::nullopt;
}

} // namespace kelvor
