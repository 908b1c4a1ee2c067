#pragma once

#include "journal_value.h"
#include "model/board_model.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvor {

inline constexpr char JournalFileName[] = "LastMove.dat";

// The bytes of a move record: moveFrom and moveTo with both squares as they stand.
std::string encodeMoveRecord(const BoardModel& model);
// The same with NoMoveMarker in place of moveFrom on line 1.
std::string encodeGameStartRecord(const BoardModel& model);

// The first eight lines of `bytes` by the reading rule; nothing when there are
// fewer than eight. A last line without its CR LF still counts.
std::optional<JournalValues> decodeRecord(std::string_view bytes);

// One square of a record that passed every check: safe to write into the model.
struct RecordedSquare {
    Position index;
    std::optional<std::string> picture; // one of the six known names, or unset
    SquareColor color;
    Occupant occupant;
};

struct MoveRecord {
    RecordedSquare from;
    RecordedSquare to;
};

// A record that can be cancelled, or nothing: a game-start record, one with
// any value outside what the program itself writes, or one that contradicts
// the board (a square of another colour than its own, a picture that is not
// the one of the colour and occupant beside it, a palette slot's colour or
// picture other than its own).
std::optional<MoveRecord> checkMoveRecord(const JournalValues& values);

// One field of a loose record: whether it fits its cell, and if so the
// value to write there (unset included, as an empty line unsets the cell).
template <typename T> struct LooseField {
    bool fits = false;
    std::optional<T> value;
};

// One square's half of a record (values first..first+3) where its index is an
// entry 0..70; a field that does not fit its cell says so.
struct LooseSquare {
    Position index;
    LooseField<std::string> picture;
    LooseField<SquareColor> color;
    LooseField<Occupant> occupant;
};
std::optional<LooseSquare> looseSquare(const JournalValues& values, int first);

} // namespace kelvor
