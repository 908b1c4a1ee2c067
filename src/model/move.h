#pragma once

#include "position.h"

namespace kelvor {

// A move as a player asks for it: the square view the piece is taken from
// and the one it is dropped on. It travels unchanged from the drop or the
// key press to the rules, which decide what it does.
struct Move {
    Position from;
    Position to;

    bool operator==(const Move&) const = default;
};

} // namespace kelvor
