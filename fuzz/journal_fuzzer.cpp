// Arbitrary bytes as "LastMove.dat", read back by Cancel Last Move and by the
// journal view. Whatever the file holds, nothing may crash, no cell outside
// the model may be touched, and every cell keeps a value the program could
// hold: an entry index, a colour 5 or 10, an occupant 0 to 2, one of the six
// picture names, or unset. What Cancel changes must also agree with the
// board: a square keeps its own colour, a palette slot its colour and
// picture, and a picture shows the colour and occupant beside it.

#include "game/board_view.h"
#include "game/clock.h"
#include "game/game.h"
#include "game/uniform_random.h"
#include "journal/last_move_journal.h"
#include "model/board_model.h"
#include "model/palette.h"
#include "model/square_pictures.h"
#include "ui/diagnostics/journal_view.h"

#include "fakes.h"
#include "null_view.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace kelvor;
using kelvor::test::FixedTime;
using kelvor::test::NullView;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "journal fuzzer: %s\n", what.c_str());
    std::abort();
}

// Cancel may only repaint squares that have a view, with one of the six pictures.
class CheckingView final : public BoardView {
  public:
    void showPicture(Position square, const std::string& fileName) override {
        if (!square.hasView()) {
            fail("picture shown on view " + std::to_string(square.number()));
        }
        if (!knownPictureName(fileName)) {
            fail("view " + std::to_string(square.number()) + " asked to show '" + fileName + "'");
        }
        ++pictures;
    }
    void setSquareVisible(Position, bool) override { fail("Cancel changed a view's visibility"); }
    int pictures = 0;
};

void checkRanges(const BoardModel& m, const char* after) {
    const auto where = [&](int i) { return std::string(after) + ", entry " + std::to_string(i); };
    for (int i = 0; i < EntryCount; ++i) {
        if (m.squareId(i) && *m.squareId(i) != i) {
            fail(where(i) + ": id " + std::to_string(*m.squareId(i)));
        }
        if (m.squareColor(i) && !colorFromCode(codeOf(*m.squareColor(i)))) {
            fail(where(i) + ": colour " + std::to_string(codeOf(*m.squareColor(i))));
        }
        if (m.squareOccupant(i) && !occupantFromCode(codeOf(*m.squareOccupant(i)))) {
            fail(where(i) + ": occupant " + std::to_string(codeOf(*m.squareOccupant(i))));
        }
        if (m.squarePicture(i)) {
            bool known = false;
            for (const SquarePicture& picture : squarePictures()) {
                known = known || *m.squarePicture(i) == picture.name;
            }
            if (!known) {
                fail(where(i) + ": image '" + *m.squarePicture(i) + "'");
            }
        }
    }
}

// Every entry Cancel changed agrees with the board and with itself.
void checkAgreesWithTheBoard(const BoardModel& before, const BoardModel& after) {
    for (int i = 0; i < EntryCount; ++i) {
        if (before.squareColor(i) == after.squareColor(i) &&
            before.squareOccupant(i) == after.squareOccupant(i) &&
            before.squarePicture(i) == after.squarePicture(i)) {
            continue;
        }
        const std::string where = "Cancel, entry " + std::to_string(i);
        const std::optional<SquareColor> color = after.squareColor(i);
        const std::string colorText = color ? std::to_string(codeOf(*color)) : "unset";
        const Position entry(i);
        if (entry.isBoardSquare() && color != checkerboardColor(entry)) {
            fail(where + ": colour " + colorText + " on a square of the other");
        }
        if (entry.isPaletteEntry() &&
            (color != paletteSlot(entry).color ||
             (after.squarePicture(i) &&
              !equalsIgnoringCase(*after.squarePicture(i), paletteSlot(entry).picture)))) {
            fail(where + ": not the palette slot's own colour and picture");
        }
        if (after.squarePicture(i) &&
            (!color || *after.squarePicture(i) != pictureNameFor(after.occupant(i), *color))) {
            fail(where + ": picture '" + *after.squarePicture(i) + "' for occupant " +
                 std::to_string(codeOf(after.occupant(i))) + " on colour " + colorText);
        }
    }
}

bool sameEntry(const BoardModel& a, const BoardModel& b, int i) {
    return a.squareId(i) == b.squareId(i) && a.squareColor(i) == b.squareColor(i) &&
           a.squareOccupant(i) == b.squareOccupant(i) && a.squarePicture(i) == b.squarePicture(i);
}

// Only the entries the registers name afterwards may differ.
void checkOnlyNamedEntriesChanged(const BoardModel& before, const BoardModel& after,
                                  const char* what) {
    for (int i = 0; i < EntryCount; ++i) {
        if (i != after.moveFrom() && i != after.moveTo() && !sameEntry(before, after, i)) {
            fail(std::string(what) + " changed entry " + std::to_string(i) +
                 ", which the registers do not name");
        }
    }
}

struct Harness {
    QTemporaryDir dir{QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                          ? QStringLiteral("/dev/shm/kelvor-fuzz-XXXXXX")
                          : QString()};
    LastMoveJournal journal{ProgramFolder(dir.path().toStdString())};
    std::vector<BoardModel> startingPoints;

    Harness() {
        if (!dir.isValid()) {
            fail("no temporary folder");
        }
        // A fresh process, a game in progress, and one after a palette capture.
        startingPoints.emplace_back();
        BoardModel model;
        FixedTime noon("12:00:00");
        UniformRandom random;
        NullView view;
        Game game(model, journal, noon, random);
        game.presetOnLoad(view);
        game.beginNewGame();
        game.setUpNewGame(view);
        game.dropPiece(view, {9, 17});
        game.dropPiece(view, {0, 54});
        startingPoints.push_back(model);
        game.dropPiece(view, {64, 49});
        startingPoints.push_back(model);
        // A new run's journal: Cancel reads the file, not the records written above.
        journal = LastMoveJournal(ProgramFolder(dir.path().toStdString()));
    }

    void writeJournal(const std::uint8_t* data, std::size_t size) {
        QFile file(QString::fromStdString(journal.filePath().string()));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
            fail("cannot write the journal");
        }
    }
};

Harness& harness() {
    static Harness h;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness& h = harness();
    h.writeJournal(data, size);

    for (const BoardModel& start : h.startingPoints) {
        // Cancel Last Move, as the board window's button runs it.
        BoardModel model = start;
        FixedTime noon("12:00:00");
        UniformRandom random;
        Game game(model, h.journal, noon, random);
        CheckingView view;
        game.cancelLastMove(view);
        checkRanges(model, "Cancel");
        checkOnlyNamedEntriesChanged(start, model, "Cancel");
        checkAgreesWithTheBoard(start, model);
        if (view.pictures > 2) {
            fail("Cancel repainted more than two squares");
        }
        // The record stays; a second Cancel repeats the same restore.
        const BoardModel once = model;
        game.cancelLastMove(view);
        for (int i = 0; i < EntryCount; ++i) {
            if (!sameEntry(once, model, i) || once.moveFrom() != model.moveFrom() ||
                once.moveTo() != model.moveTo()) {
                fail("a second Cancel did not repeat the first");
            }
        }

        // The journal view, on the model as it stands and after the cancel.
        for (BoardModel target : {start, once}) {
            const BoardModel before = target;
            Game viewing(target, h.journal, noon, random);
            const std::string text = journalViewText(viewing.loadJournalRecord());
            checkRanges(target, "journal view");
            checkOnlyNamedEntriesChanged(before, target, "the journal view");
            if (!text.empty() && text.find("--------") == std::string::npos) {
                fail("journal view text without its separator");
            }
        }
    }
    return 0;
}
