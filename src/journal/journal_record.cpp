/*
 * Turns the board's last move into an eight-line text record and reads such a record back. Both
 * encoders go through encode(), which writes four lines for each of two squares: number, picture,
 * colour code, occupant code. decodeRecord() only splits and parses the lines. Its values then go
 * to checkMoveRecord(), which takes both squares whole or nothing and tests them against the
 * board, or to looseSquare(), which insists on the number alone and reports on the other fields
 * one by one.
 */
#include "journal_record.h"

#include "model/palette.h"
#include "model/square_pictures.h"

namespace kelvor {

namespace {

// 12 is written as a space, "12" and a space; an unset number still writes its line end, so that
// the lines after it keep their places.
void appendNumber(std::string& out, const std::optional<int>& number) {
    if (number) {
        out += ' ';
        out += std::to_string(*number);
        out += ' ';
    }
    out += LineEnd;
}

void appendName(std::string& out, const std::optional<std::string>& name) {
    if (name) {
        out += *name;
    }
    out += LineEnd;
}

void appendSquare(std::string& out, const BoardModel& model, Position index) {
    appendName(out, model.squarePicture(index));
    appendNumber(out, codeOf(model.squareColor(index)));
    appendNumber(out, codeOf(model.squareOccupant(index)));
}

std::optional<int> numberOf(const std::optional<Position>& entry) {
    return entry ? std::optional(entry->number()) : std::nullopt;
}

// A number line may be empty while the three lines below it still describe the square that
// moveFromOrFirst() or moveToOrFirst() gives. `firstLine` is passed in because a game start puts
// NoMoveMarker there instead of a square's number.
std::string encode(const BoardModel& model, const std::optional<int>& firstLine) {
    std::string out;
    out.reserve(64);
    appendNumber(out, firstLine);
    appendSquare(out, model, model.moveFromOrFirst());
    appendNumber(out, numberOf(model.moveTo()));
    appendSquare(out, model, model.moveToOrFirst());
    return out;
}

std::optional<Position> entryIndex(const JournalValue& value) {
    const auto index = wholeNumber(value);
    return index ? Position::fromNumber(*index) : std::nullopt;
}

// Unset stays unset; a name counts only as one of the six pictures, spelled as we spell it.
LooseField<std::string> pictureName(const JournalValue& value) {
    if (std::holds_alternative<std::monostate>(value)) {
        return {.fits = true, .value = std::nullopt};
    }
    const auto* name = std::get_if<std::string>(&value);
    const auto known = name != nullptr ? knownPictureName(*name) : std::nullopt;
    if (!known) {
        return {};
    }
    return {.fits = true, .value = std::string(*known)};
}

// The colour or occupant a value stands for; nothing for any other value.
template <typename Code>
std::optional<Code> codeIf(const JournalValue& value, std::optional<Code> (*fromCode)(int)) {
    const auto number = wholeNumber(value);
    return number ? fromCode(*number) : std::nullopt;
}

// Squares never change colour, palette slots keep theirs and show only their
// own picture, and a picture shows the colour and occupant recorded beside it.
bool agreesWithTheBoard(const RecordedSquare& square) {
    if (square.index.isBoardSquare() && square.color != checkerboardColor(square.index)) {
        return false;
    }
    if (square.index.isPaletteEntry()) {
        const PaletteSlot& slot = paletteSlot(square.index);
        // The colour must match exactly. Case is ignored for the picture, since it carries the
        // spelling of knownPictureName(), which need not be the slot's.
        if (square.color != slot.color ||
            (square.picture && !equalsIgnoringCase(*square.picture, slot.picture))) {
            return false;
        }
    }
    // Without a picture there is nothing to compare, so the occupant goes unchecked here; with
    // one, the name must match exactly.
    return !square.picture || *square.picture == pictureNameFor(square.occupant, square.color);
}

// Reads values[first] to values[first + 3], so `first` is 0 or 4 in a record of eight. An unset
// picture passes, but the number, colour and occupant must each decode.
std::optional<RecordedSquare> recordedSquare(const JournalValues& values, int first) {
    const auto index = entryIndex(values[first]);
    const auto picture = pictureName(values[first + 1]);
    const auto color = codeIf(values[first + 2], colorFromCode);
    const auto occupant = codeIf(values[first + 3], occupantFromCode);
    if (!index || !picture.fits || !color || !occupant) {
        return std::nullopt;
    }
    const RecordedSquare square{*index, picture.value, *color, *occupant};
    return agreesWithTheBoard(square) ? std::optional(square) : std::nullopt;
}

// Unset stays unset; a code counts only as one the cell can hold.
template <typename Code>
LooseField<Code> looseCode(const JournalValue& value, std::optional<Code> (*fromCode)(int)) {
    if (std::holds_alternative<std::monostate>(value)) {
        return {.fits = true, .value = std::nullopt};
    }
    const auto code = codeIf(value, fromCode);
    return {.fits = code.has_value(), .value = code};
}

} // namespace

std::string encodeMoveRecord(const BoardModel& model) {
    return encode(model, numberOf(model.moveFrom()));
}

std::string encodeGameStartRecord(const BoardModel& model) {
    return encode(model, NoMoveMarker);
}

std::optional<JournalValues> decodeRecord(std::string_view bytes) {
    JournalValues values;
    std::size_t start = 0;
    for (auto& value : values) {
        // Too few lines give nothing. The last line may lack its line end unless it is empty:
        // after seven lines that each end in '\n', `start` equals the size and the eighth counts
        // as missing.
        if (start >= bytes.size()) {
            return std::nullopt;
        }
        std::size_t end = bytes.find('\n', start);
        std::string_view line =
            bytes.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? bytes.size() : end + 1;
        // Lines ending in "\r\n" and in "\n" read alike; one '\r' at most is dropped.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        value = parseJournalLine(line);
    }
    // Bytes after the eighth line are ignored, so the tail of a longer old record does not disturb
    // the new one.
    return values;
}

std::optional<MoveRecord> checkMoveRecord(const JournalValues& values) {
    const auto from = recordedSquare(values, 0);
    const auto to = recordedSquare(values, 4);
    if (!from || !to) {
        return std::nullopt; // a game-start record fails here too: 99 is no entry
    }
    return MoveRecord{*from, *to};
}

// Unlike recordedSquare(), this does not compare the fields with each other or with the board; a
// code that does not decode is marked as not fitting and the square is still returned.
std::optional<LooseSquare> looseSquare(const JournalValues& values, int first) {
    const auto index = entryIndex(values[first]);
    if (!index) {
        return std::nullopt;
    }
    return LooseSquare{.index = *index,
                       .picture = pictureName(values[first + 1]),
                       .color = looseCode(values[first + 2], colorFromCode),
                       .occupant = looseCode(values[first + 3], occupantFromCode)};
}

} // namespace kelvor
