/*
 * Holds the fixed palette as a table whose row order is the entry order, so moving a row changes
 * what an entry copies.
 */
#include "palette.h"

#include "square_images.h"

#include <array>
#include <cassert>

namespace kelvor {

namespace {

constexpr std::array<PaletteSlot, 6> Slots = {{
    {YellowPiece, ColorRed, YellowOnRedImage, 4200, 6480},
    {YellowPiece, ColorBlack, YellowOnBlackImage, 3720, 6480},
    {NoPiece, ColorRed, PaletteEmptyRedImage, 5640, 6480},
    {NoPiece, ColorBlack, PaletteEmptyBlackImage, 5160, 6480},
    {WhitePiece, ColorRed, WhiteOnRedImage, 7080, 6480},
    {WhitePiece, ColorBlack, WhiteOnBlackImage, 6600, 6480},
}};

} // namespace

const PaletteSlot& paletteSlot(int entry) {
    assert(isPaletteSlot(entry));
    // The first palette entry reads row 0, the sixth row 5.
    return Slots[entry - FirstPaletteSlot];
}

} // namespace kelvor
