#pragma once

namespace kelvor {

// A move as a player asks for it: the square view the piece is taken from
// and the one it is dropped on (entry indexes). It travels unchanged from
// the drop or the key press to the rules, which decide what it does.
struct Move {
    int from;
    int to;

    bool operator==(const Move&) const = default;
};

} // namespace kelvor
