#pragma once

#include "codes.h"

#include <string_view>

namespace kelvor {

// A hidden palette slot: what a new game puts into it, the picture the
// palette step shows, and where its view sits (twips, relative to the board
// window). Entries 64..69 stay, hidden, with their journal indexes (see
// README, "Kept on purpose").
struct PaletteSlot {
    Occupant occupant;
    SquareColor color;
    std::string_view picture;
    int leftTwips;
    int topTwips;
};

const PaletteSlot& paletteSlot(Position entry); // a palette entry

} // namespace kelvor
