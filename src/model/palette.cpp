#include "palette.h"

#include <array>
#include <cassert>

namespace kelvor {

namespace {

// The palette spells the empty squares with a capital B; file lookups ignore
// letter case, so these are the same pictures as the board's.
constexpr std::array<PaletteSlot, 6> Slots = {{
    {Occupant::Yellow, SquareColor::Red, "YellowR.bmp", 4200, 6480},
    {Occupant::Yellow, SquareColor::Black, "YellowB.bmp", 3720, 6480},
    {Occupant::None, SquareColor::Red, "Board2.bmp", 5640, 6480},
    {Occupant::None, SquareColor::Black, "Board3.bmp", 5160, 6480},
    {Occupant::White, SquareColor::Red, "WhiteR.bmp", 7080, 6480},
    {Occupant::White, SquareColor::Black, "WhiteB.bmp", 6600, 6480},
}};

} // namespace

const PaletteSlot& paletteSlot(Position entry) {
    assert(entry.isPaletteEntry());
    return Slots[entry.number() - FirstPaletteSlot];
}

} // namespace kelvor
