// 100,000 random drops, cancels and new games on the game core, with the
// rules' invariants checked after every one of them.
//
// The sequence is fixed by a seed, printed at the start; a failure names the
// step, so it replays exactly. KELVOR_RANDOM_PLAY_SEED=<n> plays another one.

#include "fakes.h"
#include "game/board_view.h"
#include "game/game.h"
#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "model/board_model.h"
#include "model/palette.h"
#include "model/square_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace kelvor;

namespace {

constexpr int Steps = 100'000;
// The run is tied to this value when the environment names no other, so two runs without
// KELVOR_RANDOM_PLAY_SEED draw the same operations.
constexpr std::uint64_t DefaultSeed = 20240611;

// What the screen shows, as far as the game tells it.
class ShadowView : public BoardView {
  public:
    // The interface returns nothing, so a call for a square without a view is noted in fault and
    // reported later by checkRanges. The early return also keeps such a number from indexing the
    // arrays.
    void showPicture(Position square, const std::string& fileName) override {
        if (!square.hasView()) {
            fault = "picture shown on view " + std::to_string(square.number());
            return;
        }
        picture[square.number()] = fileName;
    }
    void setSquareVisible(Position square, bool visible) override {
        if (!square.hasView()) {
            fault = "visibility set on view " + std::to_string(square.number());
            return;
        }
        // The parameter hides the field of the same name, hence this->.
        this->visible[square.number()] = visible;
    }
    // The winner line and the sound, as the board window gives them for a drop.
    void showOutcome(const DropOutcome& outcome) {
        // An empty winner means the drop announced nothing: the earlier winner line then stays and
        // no beep is counted. The refusal, by contrast, is overwritten by every drop.
        if (!outcome.winner.empty()) {
            winner = outcome.winner;
            ++beeps;
        }
        lastRefusal = outcome.refusal;
    }

    // Plain values throughout, so the test can copy the whole view before an operation and compare
    // afterwards. It starts with empty names and hidden squares.
    std::array<std::string, ViewCount> picture{};
    std::array<bool, ViewCount> visible{};
    std::string winner;
    // Never reset, not even by a new game; checkDrop compares it with the count taken just before
    // the drop.
    int beeps = 0;
    Refusal lastRefusal = Refusal::None;
    std::string fault;
};

// The journal's durability is the kill test's business; here only its
// content matters, so it lives in memory when the system offers a tmpfs.
QString scratchTemplate() {
    const QString shm = QStringLiteral("/dev/shm");
    // The test rereads the journal before and after its operations, so a memory file system
    // shortens the run. QTemporaryDir replaces the XXXXXX with a unique suffix, so parallel runs
    // do not collide.
    if (QFileInfo(shm).isDir() && QFileInfo(shm).isWritable()) {
        return shm + QStringLiteral("/kelvor-random-play-XXXXXX");
    }
    return QDir::tempPath() + QStringLiteral("/kelvor-random-play-XXXXXX");
}

std::string readFile(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        // A journal that does not exist yet reads as an empty string, so the before and after
        // comparisons work from the first operation on.
        return {};
    }
    return file.readAll().toStdString();
}

int count(const BoardModel& m, Occupant occupant) {
    // Only the board is counted. The palette slots hold occupants too and would distort the piece
    // totals.
    int n = 0;
    for (int i = 0; i < BoardSquares; ++i) {
        n += m.occupant(i) == occupant ? 1 : 0;
    }
    return n;
}

bool won(const BoardModel& m) {
    for (int c = 0; c < BoardSide; ++c) {
        // Yellow starts on rows 0 and 1 and wins on the far row, squares 56 to 63; White wins on
        // squares 0 to 7. A yellow piece on 60 or a white one on 3 ends the game.
        if (m.occupant(56 + c) == Occupant::Yellow || m.occupant(c) == Occupant::White) {
            return true;
        }
    }
    return false;
}

SquareColor otherColor(SquareColor color) {
    return color == SquareColor::Red ? SquareColor::Black : SquareColor::Red;
}

bool sameSquare(const BoardModel& a, const BoardModel& b, int i) {
    // The fields are optionals, so an unset field equals only another unset one. Setting a blank
    // field or clearing a filled one counts as a change.
    return a.squareId(i) == b.squareId(i) && a.squareColor(i) == b.squareColor(i) &&
           a.squareOccupant(i) == b.squareOccupant(i) && a.squarePicture(i) == b.squarePicture(i);
}

std::string describe(const BoardModel& m, int i) {
    std::ostringstream out;
    // Unset fields print as "-", which keeps them apart from a code of 0 in a failure message.
    out << "entry " << i << " (id " << (m.squareId(i) ? std::to_string(*m.squareId(i)) : "-")
        << ", colour " << (m.squareColor(i) ? std::to_string(codeOf(*m.squareColor(i))) : "-")
        << ", occupant "
        << (m.squareOccupant(i) ? std::to_string(codeOf(*m.squareOccupant(i))) : "-") << ", image "
        << m.squarePicture(i).value_or("-") << ")";
    return out.str();
}

// Every entry except those listed is as it was.
std::string othersUnchanged(const BoardModel& before, const BoardModel& after,
                            std::initializer_list<int> except) {
    // Runs over the whole model, palette slots and spare entry included. With an empty exception
    // list it demands that no entry changed at all. The first difference is returned as text;
    // here, as in the check methods below, an empty string means the check passed.
    for (int i = 0; i < EntryCount; ++i) {
        if (std::find(except.begin(), except.end(), i) != except.end()) {
            continue;
        }
        if (!sameSquare(before, after, i)) {
            return "untouched " + describe(before, i) + " became " + describe(after, i);
        }
    }
    return {};
}

std::optional<int> number(const JournalValue& v) {
    return wholeNumber(v);
}
// Declared ahead of its definition because contradictsTheBoard calls it first.
std::optional<std::string> name(const JournalValue& v);

// A half of a record whose square would get a colour other than its own, or a
// picture other than that of its colour and occupant (a palette slot: other
// than its own).
bool contradictsTheBoard(const JournalValues& record, int first) {
    // One half takes four values from first on: index, picture, colour code, occupant code. The
    // halves start at 0 and 4. An unset or non-numeric value is looked up as -1.
    const auto i = Position::fromNumber(number(record[first]).value_or(-1));
    const auto color = colorFromCode(number(record[first + 2]).value_or(-1));
    const auto occupant = occupantFromCode(number(record[first + 3]).value_or(-1));
    const auto image = name(record[first + 1]);
    // color is an optional, so a colour that could not be decoded differs from the checkerboard's
    // and counts as a contradiction too.
    if (i && i->isBoardSquare() && color != checkerboardColor(*i)) {
        return true;
    }
    if (i && i->isPaletteEntry() &&
        (color != paletteSlot(*i).color ||
         (image && !equalsIgnoringCase(*image, paletteSlot(*i).picture)))) {
        return true;
    }
    // Without a picture there is nothing more to contradict. For example, a palette drop puts a
    // yellow piece on an empty square but leaves the empty square's picture name; the next move
    // from there records that name beside occupant Yellow, and this line reports the mismatch.
    return image &&
           (!color || !occupant || !equalsIgnoringCase(*image, pictureNameFor(*occupant, *color)));
}

std::optional<std::string> name(const JournalValue& v) {
    // get_if gives null when the value holds a number or nothing, so those cases end as nullopt
    // and not as an exception.
    if (const auto* s = std::get_if<std::string>(&v)) {
        return *s;
    }
    return std::nullopt;
}
bool isUnset(const JournalValue& v) {
    return std::holds_alternative<std::monostate>(v);
}

// Lines first+2..first+4 of a record against one square of the model.
std::string fieldsMatch(const JournalValues& values, int first, const BoardModel& m, int index) {
    const auto& image = m.squarePicture(index);
    // Unset must match unset: a field the model lacks has to be blank in the record, not merely
    // different. The cells below follow the same rule through cellOk.
    const bool imageOk = image ? name(values[first + 1]) == *image : isUnset(values[first + 1]);
    const auto cellOk = [&](const JournalValue& v, const std::optional<int>& cell) {
        return cell ? number(v) == *cell : isUnset(v);
    };
    if (!imageOk || !cellOk(values[first + 2], codeOf(m.squareColor(index))) ||
        !cellOk(values[first + 3], codeOf(m.squareOccupant(index)))) {
        return "the journal's lines " + std::to_string(first + 2) + "-" +
               std::to_string(first + 4) + " do not read back as " + describe(m, index);
    }
    return {};
}

// Lines first+1..first+4: the square's index, then its three cells.
std::string recordHalfMatches(const JournalValues& values, int first, const BoardModel& m,
                              int index) {
    // Comparing an optional with an int is false when the optional is empty, so a blank index line
    // fails here as well.
    if (number(values[first]) != index) {
        return "line " + std::to_string(first + 1) + " of the journal is not " +
               std::to_string(index);
    }
    return fieldsMatch(values, first, m, index);
}

Occupant startOccupant(Position square) {
    const int row = square.row();
    // On the eight by eight board this gives Yellow squares 0 to 15, White 48 to 63, and nothing
    // in between. Both the visible start position and the hidden preset are checked against it.
    return row < 2 ? Occupant::Yellow : row >= BoardSide - 2 ? Occupant::White : Occupant::None;
}

class RandomPlay : public ::testing::Test {
  protected:
    RandomPlay() : dir(scratchTemplate()) {}

    std::filesystem::path journalPath() const { return journal.filePath(); }
    std::string journalBytes() const { return readFile(journalPath()); }

    // Members are constructed in declaration order, and each of these is built from earlier ones:
    // the journal needs the directory's path, the game needs model, journal, time and random.
    // Destruction runs in reverse, so the directory is removed after the journal is gone. Keep the
    // order.
    QTemporaryDir dir;
    BoardModel model;
    LastMoveJournal journal{ProgramFolder(dir.path().toStdString())};
    test::FixedTime time{"12:00:00"};
    UniformRandom random;
    Game game{model, journal, time, random};
    ShadowView view;

    // Guards the palette checks in checkRanges, which hold only once a Start Game has filled the
    // slots. It stays true when the window is reopened, since the preset leaves the palette alone.
    bool newGameSeen = false;
    // A drop has declared the winner since the last Start Game or new window.
    bool winnerDeclared = false;

    // Holds after every operation once the board window has loaded.
    std::string checkRanges() const {
        for (int i = 0; i < BoardSquares; ++i) {
            if (model.squareColor(i) != checkerboardColor(i)) {
                return "board colour broke the checkerboard: " + describe(model, i);
            }
            // The occupant must be present before it is dereferenced; its code must then decode
            // again, which rejects an enum value outside the known ones.
            if (!model.squareOccupant(i) || !occupantFromCode(codeOf(*model.squareOccupant(i)))) {
                return "board occupant out of range: " + describe(model, i);
            }
            if (model.squareId(i) != i) {
                return "board id changed: " + describe(model, i);
            }
            // A picture may still be unset, as before the first Start Game, but one that is set
            // must be a known name.
            if (model.squarePicture(i) && !knownPictureName(*model.squarePicture(i))) {
                return "board image is none of the six: " + describe(model, i);
            }
            // Hidden squares may carry an empty or outdated name; only what the player can see has
            // to be a real picture.
            if (view.visible[i] && !knownPictureName(view.picture[i])) {
                return "visible square " + std::to_string(i) + " shows '" + view.picture[i] + "'";
            }
        }
        // newGameSeen sits in the loop condition, so before the first Start Game the loop does not
        // run at all.
        for (int slot = FirstPaletteSlot; slot <= LastPaletteSlot && newGameSeen; ++slot) {
            const PaletteSlot& p = paletteSlot(slot);
            const auto& image = model.squarePicture(slot);
            // A capture from the slot empties it; the palette step refills it.
            if (model.squareColor(slot) != p.color || model.squareId(slot) != slot ||
                (model.squareOccupant(slot) != p.occupant &&
                 model.squareOccupant(slot) != Occupant::None) ||
                (image && *image != pictureNameFor(Occupant::None, p.color))) {
                return "palette slot out of its range: " + describe(model, slot);
            }
        }
        // A newly built model serves as the reference for what the spare entry looks like when
        // nobody has touched it.
        const BoardModel blank;
        if (!sameSquare(model, blank, SpareEntry)) {
            return "the spare entry was written: " + describe(model, SpareEntry);
        }
        // An unset register is allowed; one that is set must name a square with a view, since a
        // drop may come from the palette as well as the board.
        for (const auto& reg : {model.moveFrom(), model.moveTo()}) {
            if (reg && !reg->hasView()) {
                return "a move register holds " + std::to_string(reg->number());
            }
        }
        // Last, so that a bad call recorded by the view during the operation surfaces even when
        // the model itself is in order.
        return view.fault;
    }

    // Works out from the board before the drop what must happen and compares model, view and
    // journal with that. The cases are tried in the order of the rules: won board, palette drop on
    // the wrong colour, drop that moves nothing, executed move. kind tells the caller which case
    // applied.
    std::string checkDrop(const BoardModel& before, const std::string& bytesBefore, int beepsBefore,
                          int s, int t, std::string& kind) {
        const std::string bytesAfter = journalBytes();
        // A won board comes before every other rule: the drop only announces the winner, even if
        // it would otherwise be a legal move.
        if (won(before)) {
            kind = "announce";
            // Yellow is looked for first, so if both sides stood on their winning rows the
            // expected text would name Yellow.
            const std::string expected = [&] {
                for (int c = 0; c < BoardSide; ++c) {
                    if (before.occupant(56 + c) == Occupant::Yellow) {
                        return "The Winner is YELLOW.";
                    }
                }
                return "The Winner is WHITE.";
            }();
            // The announcement and its beep are expected on every drop on a won board, not just
            // the first; only the refusal below differs.
            if (view.winner != expected || view.beeps != beepsBefore + 1) {
                return "a won board did not announce '" + expected + "' with a beep";
            }
            // Declared once after Start Game or a new window; then the game is over.
            const Refusal declared = winnerDeclared ? Refusal::GameOver : Refusal::GameWon;
            winnerDeclared = true;
            if (view.lastRefusal != declared) {
                return "the drop that finds the winner is not told as declaring it or as after it";
            }
            if (model.moveFrom() != before.moveFrom() || model.moveTo() != before.moveTo()) {
                return "the drop that announces the winner moved the registers";
            }
            if (bytesAfter != bytesBefore) {
                return "the drop that announces the winner wrote the journal";
            }
            return othersUnchanged(before, model, {});
        }
        // Stands before the refusals on purpose: even a drop that is then rejected must leave its
        // two squares in the registers.
        if (model.moveFrom() != s || model.moveTo() != t) {
            return "moveFrom/moveTo do not name the drop";
        }

        // The palette step changes occupants before the rules look at their samples.
        BoardModel staged = before;
        // staged is the model expected after the palette step but before any move. Both the target
        // and the slot receive the slot's own occupant, which also refills a slot emptied by an
        // earlier capture.
        if (Position(s).isPaletteEntry()) {
            if (before.squareColor(t) != before.squareColor(s)) {
                kind = "palette refused";
                if (bytesAfter != bytesBefore) {
                    return "a refused palette drop wrote the journal";
                }
                return othersUnchanged(before, model, {});
            }
            staged.setSquareOccupant(t, paletteSlot(s).occupant);
            staged.setSquareOccupant(s, paletteSlot(s).occupant);
        }
        // Taken from before, not from staged: the decision uses the occupants as they were ahead
        // of the palette step. An emptied slot thus gives None and can only place, not capture.
        const Occupant a = before.occupant(s), b = before.occupant(t);
        const std::optional<SquareColor> ac = before.squareColor(s), bc = before.squareColor(t);
        // A capture needs an opposing piece on the same colour, a step an empty square of the
        // other colour; distance and direction play no part. A yellow piece on 9 can step to an
        // empty 17 but not to an empty 16, which shares its colour. Dropping a piece on its own
        // square fits neither rule.
        const bool captures = a != Occupant::None && b != Occupant::None && b != a && bc == ac;
        const bool steps = a != Occupant::None && b == Occupant::None && bc != ac;

        // A palette drop that gets this far has equal colours, so it can capture but never step.
        if (!captures && !steps) {
            kind = Position(s).isPaletteEntry() ? "palette placement" : "rejected";
            if (bytesAfter != bytesBefore) {
                return "a drop that moves nothing wrote the journal";
            }
            // Compared with staged, because a palette placement does change occupants although it
            // executes no move. For a board drop staged equals before.
            return othersUnchanged(staged, model, {});
        }
        kind = std::string(Position(s).isPaletteEntry() ? "palette " : "") +
               (captures ? "capture" : "step");

        // The journal reads back as the move just made: both squares before it.
        const auto values = journal.readValues();
        // The record is checked twice, as the journal object returns it and as decoded from the
        // bytes in the file, so a difference between the two shows up.
        const auto onDisk = decodeRecord(bytesAfter);
        if (!values || !onDisk) {
            return "no record after an executed move";
        }
        // Both halves are compared with staged, so after a palette capture the record holds the
        // target's occupant as the palette step left it, not the captured piece.
        for (const auto* record : {&*values, &*onDisk}) {
            for (auto error : {recordHalfMatches(*record, 0, staged, s),
                               recordHalfMatches(*record, 4, staged, t)}) {
                if (!error.empty()) {
                    return error + (record == &*onDisk ? " (file)" : " (read back)");
                }
            }
        }
        if (auto error = othersUnchanged(staged, model, {s, t}); !error.empty()) {
            return error;
        }
        // ac is dereferenced from here on. The rules above compare optionals, so an unset source
        // colour could still have passed as a step or capture.
        if (!ac) {
            return "a move from a square without colour: " + describe(before, s);
        }
        // A capture lands on the source's colour, a step on the opposite one: from red, a capture
        // ends on red and a step on black.
        const SquareColor landing = captures ? *ac : otherColor(*ac);
        if (model.occupant(s) != Occupant::None || model.squareColor(s) != ac ||
            model.squarePicture(s) != std::string(pictureNameFor(Occupant::None, *ac))) {
            return "the source is not left empty: " + describe(model, s);
        }
        if (model.occupant(t) != a || model.squareColor(t) != landing ||
            model.squarePicture(t) != std::string(pictureNameFor(a, landing))) {
            return "the target does not hold the moved piece: " + describe(model, t);
        }
        // The model's names above must match exactly, while the view's names are compared without
        // regard to case.
        if (!equalsIgnoringCase(view.picture[s], pictureNameFor(Occupant::None, *ac)) ||
            !equalsIgnoringCase(view.picture[t], pictureNameFor(a, landing))) {
            return "the two views show '" + view.picture[s] + "' and '" + view.picture[t] + "'";
        }
        // Palette captures are left out because they bring a new piece onto the board. Between
        // board squares the mover's count must hold and the other side loses one on a capture:
        // 16/16 becomes 16/15 when Yellow takes, and stays 16/16 after a step.
        if (Position(s).isBoardSquare() && Position(t).isBoardSquare()) {
            const Occupant mover = a,
                           other = a == Occupant::Yellow ? Occupant::White : Occupant::Yellow;
            const int lost = captures ? 1 : 0;
            if (count(model, mover) != count(before, mover) ||
                count(model, other) != count(before, other) - lost) {
                return "piece counts went from " + std::to_string(count(before, Occupant::Yellow)) +
                       "/" + std::to_string(count(before, Occupant::White)) + " to " +
                       std::to_string(count(model, Occupant::Yellow)) + "/" +
                       std::to_string(count(model, Occupant::White)) + " (yellow/white)";
            }
        }
        return {};
    }

    std::string checkCancel(const BoardModel& before, const std::string& bytesBefore,
                            const ShadowView& viewBefore, std::string& kind) {
        // Cancel reads the record but leaves it in place, so a second Cancel meets the same record
        // and must arrive at the same squares.
        if (journalBytes() != bytesBefore) {
            return "Cancel changed the journal";
        }
        const auto record = decodeRecord(bytesBefore);
        if (!record || number((*record)[0]) == NoMoveMarker) {
            kind = "cancel nothing";
            if (model.moveFrom() != before.moveFrom() || model.moveTo() != before.moveTo() ||
                view.picture != viewBefore.picture) {
                return "a Cancel with nothing to cancel changed something";
            }
            return othersUnchanged(before, model, {});
        }
        // One contradicting half is enough: neither square, register nor picture may then change.
        if (contradictsTheBoard(*record, 0) || contradictsTheBoard(*record, 4)) {
            // Only after a palette drop, which leaves a picture name behind
            // its occupant: such a record is ignored whole.
            kind = "cancel refused";
            if (model.moveFrom() != before.moveFrom() || model.moveTo() != before.moveTo() ||
                view.picture != viewBefore.picture) {
                return "a Cancel of a record that contradicts the board changed something";
            }
            return othersUnchanged(before, model, {});
        }
        kind = "cancel";
        // Every record in this run is one the game wrote, so it names two entries.
        const int from = number((*record)[0]).value_or(-1);
        const int to = number((*record)[4]).value_or(-1);
        const auto fromEntry = Position::fromNumber(from);
        const auto toEntry = Position::fromNumber(to);
        // The source may be a palette slot, but the target has to be a board square, as in every
        // drop this test makes.
        if (!fromEntry || !fromEntry->hasView() || !toEntry || !toEntry->isBoardSquare()) {
            return "the game wrote a record naming " + std::to_string(from) + " and " +
                   std::to_string(to);
        }
        // The registers must come from the record, not stay as they were. A rejected drop moves
        // them without writing the journal, so they can name other squares than the last executed
        // move.
        if (model.moveFrom() != from || model.moveTo() != to) {
            return "Cancel did not set moveFrom/moveTo from the record";
        }
        for (auto error : {recordHalfMatches(*record, 0, model, from),
                           recordHalfMatches(*record, 4, model, to)}) {
            if (!error.empty()) {
                return "after Cancel " + error;
            }
        }
        // Pairs each square with the position of its picture in the record, 1 and 5 counted from
        // 0. If the record has no picture, the view must keep showing what it showed before
        // Cancel.
        for (const auto& [square, line] : {std::pair{from, 1}, std::pair{to, 5}}) {
            const auto image = name((*record)[line]);
            const std::string expected = image ? *image : viewBefore.picture[square];
            if (view.picture[square] != expected) {
                return "after Cancel view " + std::to_string(square) + " shows '" +
                       view.picture[square] + "', not '" + expected + "'";
            }
        }
        for (int i = 0; i < ViewCount; ++i) {
            if (i != from && i != to && view.picture[i] != viewBefore.picture[i]) {
                return "Cancel repainted square " + std::to_string(i);
            }
        }
        return othersUnchanged(before, model, {from, to});
    }

    std::string checkStartGame(const BoardModel& before, const ShadowView& viewBefore) {
        // Line 1 is the marker; the rest are the squares the registers named
        // before the new game reset the board.
        const auto record = decodeRecord(journalBytes());
        // The marker takes the place of the source index, which is why the first half is checked
        // below with fieldsMatch and not recordHalfMatches.
        if (!record || number((*record)[0]) != NoMoveMarker) {
            return "Start Game did not write the game-start record";
        }
        const bool toMatches =
            before.moveTo() ? number((*record)[4]) == *before.moveTo() : isUnset((*record)[4]);
        if (auto e = fieldsMatch(*record, 0, before, before.moveFromOrFirst().number());
            !e.empty()) {
            return "game-start record: " + e;
        }
        if (auto e = fieldsMatch(*record, 4, before, before.moveToOrFirst().number());
            !e.empty() || !toMatches) {
            return "game-start record: line 5 or " + e;
        }
        if (model.moveFrom() != before.moveFrom() || model.moveTo() != before.moveTo()) {
            return "Start Game moved the registers";
        }
        // Model and view are checked together: every board square must be visible and both must
        // name the start position's picture.
        for (int i = 0; i < BoardSquares; ++i) {
            const std::string image(pictureNameFor(startOccupant(i), checkerboardColor(i)));
            if (model.occupant(i) != startOccupant(i) || model.squarePicture(i) != image ||
                !view.visible[i] || view.picture[i] != image) {
                return "not the start position: " + describe(model, i);
            }
        }
        // Only the occupants of the palette are refilled. Their pictures stay as they were in
        // model and view, and the slots remain hidden.
        for (int slot = FirstPaletteSlot; slot <= LastPaletteSlot; ++slot) {
            if (model.squareOccupant(slot) != paletteSlot(slot).occupant ||
                model.squarePicture(slot) != before.squarePicture(slot) || view.visible[slot] ||
                view.picture[slot] != viewBefore.picture[slot]) {
                return "palette slot not reset as it should be: " + describe(model, slot);
            }
        }
        return {};
    }

    std::string checkPreset(const BoardModel& before, const std::string& bytesBefore) {
        if (journalBytes() != bytesBefore) {
            return "the window's load wrote the journal";
        }
        if (model.moveFrom() != before.moveFrom() || model.moveTo() != before.moveTo()) {
            return "the window's load moved the registers";
        }
        // The preset resets occupants but not picture names, so the two may disagree until Start
        // Game; hiding the squares keeps that off the screen.
        for (int i = 0; i < BoardSquares; ++i) {
            if (model.occupant(i) != startOccupant(i) || view.visible[i] ||
                model.squarePicture(i) != before.squarePicture(i)) {
                return "not the hidden start position: " + describe(model, i);
            }
        }
        for (int i = FirstPaletteSlot; i < EntryCount; ++i) {
            if (!sameSquare(before, model, i)) {
                return "the window's load touched " + describe(model, i);
            }
        }
        return {};
    }
};

std::uint64_t seedFromEnvironment() {
    if (const char* text = std::getenv("KELVOR_RANDOM_PLAY_SEED")) {
        // Text that does not begin with a number gives seed 0, not the default; the seed printed
        // at the start shows which one is in use.
        return std::strtoull(text, nullptr, 10);
    }
    return DefaultSeed;
}

TEST_F(RandomPlay, InvariantsHoldOverAHundredThousandOperations) {
    // The journal lives in this directory, so without it no later check would mean anything.
    ASSERT_TRUE(dir.isValid());
    const std::uint64_t seed = seedFromEnvironment();
    std::cout << "random play seed " << seed << " (KELVOR_RANDOM_PLAY_SEED=" << seed
              << " replays it)\n";
    RecordProperty("seed", std::to_string(seed));
    std::mt19937_64 rng(seed);
    // A plain remainder instead of a standard distribution: the engine's output is fixed by the
    // C++ standard, a distribution's is not, so a seed draws the same numbers with any library. n
    // must be above 0, hence the tests for empty lists below.
    const auto below = [&](int n) { return static_cast<int>(rng() % std::uint64_t(n)); };

    // Loads the window once before the loop, because checkRanges holds only from then on.
    game.presetOnLoad(view);
    bool boardShown = false;
    bool lastWasBoardMove = false;
    // Meaningful only while lastWasBoardMove is true; the next Cancel is then compared with it.
    BoardModel beforeLastMove;
    std::map<std::string, int> tally;

    for (int stepNo = 0; stepNo < Steps; ++stepNo) {
        // Model, view and journal are copied before each operation, as the checks derive their
        // expectations from this state and not from the result.
        const BoardModel before = model;
        const ShadowView viewBefore = view;
        const std::string bytesBefore = journalBytes();
        const bool isWon = won(model);
        const int roll = below(1000);
        std::string op, kind, error;

        // Hidden squares cannot be dragged: until Start Game only the buttons work.
        const bool newGame = !boardShown ? roll < 500 : roll < (isWon ? 150 : 5);
        // With the board hidden, every roll that is not a new game becomes a Cancel, so neither a
        // drop nor a reopening can follow.
        const bool cancel = !newGame && (!boardShown || roll < (isWon ? 550 : 105));
        const bool reopen = !newGame && !cancel && roll >= 999;

        if (newGame) {
            // One time in six the seconds are 00; otherwise they lie between 10 and 59, which
            // needs no zero padding.
            time.set("12:00:" + std::string(below(6) == 0 ? "00" : std::to_string(10 + below(50))));
            op = "Start Game";
            game.beginNewGame();
            game.setUpNewGame(view);
            view.winner.clear(); // as the board window does
            // The next winner must be reported as GameWon again. Cancel does not reset this flag:
            // a win reached again after undoing one counts as GameOver.
            winnerDeclared = false;
            kind = "new game";
            error = checkStartGame(before, viewBefore);
            boardShown = newGameSeen = true;
            lastWasBoardMove = false;
        } else if (cancel) {
            op = "Cancel";
            game.cancelLastMove(view);
            error = checkCancel(before, bytesBefore, viewBefore, kind);
            // Moves from the palette are excluded: their record was taken after the palette step,
            // so Cancel does not bring back the occupants from before the drop.
            if (error.empty() && kind == "cancel" && lastWasBoardMove) {
                // Straight after a move between two board squares, Cancel is a full undo.
                if (auto e = othersUnchanged(beforeLastMove, model, {}); !e.empty()) {
                    error = "Cancel after a move is no undo: " + e;
                }
            }
            lastWasBoardMove = false;
        } else if (reopen) {
            op = "window reopened";
            game.presetOnLoad(view);
            view.winner.clear(); // a new window
            winnerDeclared = false;
            kind = "preset";
            error = checkPreset(before, bytesBefore);
            // Hides the board for the test's own choice of operations; drops resume only after the
            // next Start Game.
            boardShown = false;
            lastWasBoardMove = false;
        } else {
            // Mostly pieces, sometimes empty squares, sometimes the hidden palette.
            int s;
            const int pick = below(100);
            // 8 percent of the drops start in the palette, 5 percent on a random square and the
            // rest on an occupied one. The random square also serves when the board has no pieces,
            // as below cannot draw from an empty list.
            if (pick < 8) {
                s = FirstPaletteSlot + below(6);
            } else {
                std::vector<int> occupied;
                for (int i = 0; i < BoardSquares; ++i) {
                    if (model.occupant(i) != Occupant::None) {
                        occupied.push_back(i);
                    }
                }
                s = pick < 13 || occupied.empty() ? below(BoardSquares)
                                                  : occupied[below(int(occupied.size()))];
            }
            // This random target stands in the remaining 30 percent of cases, and whenever no
            // square is accepted for the chosen source.
            int t = below(BoardSquares);
            if (below(100) < 70) {
                // Prefer a target the rules accept, so that moves outnumber refusals.
                std::vector<int> accepted;
                const Occupant a = model.occupant(s);
                const std::optional<SquareColor> ac = model.squareColor(s);
                for (int i = 0; i < BoardSquares; ++i) {
                    const Occupant b = model.occupant(i);
                    const std::optional<SquareColor> bc = model.squareColor(i);
                    // The same two rules as in checkDrop, here only to steer the choice. From a
                    // palette slot, the empty squares of the other colour listed here lead to a
                    // refusal, so those drops are exercised as well.
                    if (a != Occupant::None && ((b == Occupant::None && bc != ac) ||
                                                (b != Occupant::None && b != a && bc == ac))) {
                        accepted.push_back(i);
                    }
                }
                if (!accepted.empty()) {
                    t = accepted[below(int(accepted.size()))];
                }
            }
            op = "drop " + std::to_string(s) + " on " + std::to_string(t);
            // The outcome has to reach the view before checkDrop runs, which reads the winner
            // line, the beeps and the refusal from there.
            view.showOutcome(game.dropPiece(view, {s, t}));
            error = checkDrop(before, bytesBefore, viewBefore.beeps, s, t, kind);
            // Any other drop clears the flag, even though the journal still holds the earlier
            // move: a palette placement in between changes the board, and Cancel would no longer
            // restore beforeLastMove.
            lastWasBoardMove = (kind == "step" || kind == "capture") &&
                               Position(s).isBoardSquare() && Position(t).isBoardSquare();
            if (lastWasBoardMove) {
                beforeLastMove = before;
            }
        }
        // The range check runs only if the operation's own check passed, so the more specific
        // message is the one reported.
        if (error.empty()) {
            error = checkRanges();
        }
        ++tally[kind];
        // ASSERT_EQ leaves the test at the first failure; later steps would start from a state
        // already known to be wrong.
        ASSERT_EQ(error, "") << "seed " << seed << ", step " << stepNo << ": " << op;
    }

    std::cout << "operations:";
    for (const auto& [kind, n] : tally) {
        std::cout << " " << kind << " " << n << ";";
    }
    std::cout << "\n";
    // The mix must have reached every kind of operation the invariants are about.
    for (const char* kind :
         {"step", "capture", "palette capture", "palette placement", "palette refused", "rejected",
          "announce", "cancel", "cancel nothing", "new game", "preset"}) {
        // Looking up a kind that never occurred inserts it with 0, so the expectation fails and
        // names it. "cancel refused" is tallied but not required here.
        EXPECT_GT(tally[kind], 0) << kind;
    }
    // More than 33,333 of the 100,000 operations must be executed moves between board squares;
    // otherwise the run would mostly test refusals.
    EXPECT_GT(tally["step"] + tally["capture"], Steps / 3);
}

} // namespace
