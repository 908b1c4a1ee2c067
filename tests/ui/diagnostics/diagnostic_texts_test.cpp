/*
 * Checks the texts of three diagnostic aids: the dump of the whole model, the information on one
 * square, and the view of the last-move journal. The fixture supplies the model, clock, game and
 * directory that the tests share, and startGame fills the board where a test needs pieces. The
 * journal tests put bytes in LastMove.dat, load them through the game and check two results: the
 * text shown, and the model, which loading also changes. For the second they copy the model before
 * loading and compare every entry afterwards.
 */
#include "game_fixture.h"
#include "ui/diagnostics/journal_view.h"
#include "ui/diagnostics/matrix_dump.h"
#include "ui/diagnostics/square_information.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kelvor::test {
namespace {

// Splits at CR LF pairs only; a lone CR or LF stays in its line. The piece after the last pair is
// kept even when empty, so "a\r\nb\r\n" gives "a", "b" and "", and an empty text gives one empty
// line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Compares with EXPECT, not ASSERT, so one run reports every differing cell; the trace adds the
// entry's number to each report.
void expectSameModel(const BoardModel& actual, const BoardModel& expected) {
    EXPECT_EQ(actual.moveFrom(), expected.moveFrom());
    EXPECT_EQ(actual.moveTo(), expected.moveTo());
    for (int i = 0; i < EntryCount; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(actual.squareId(i), expected.squareId(i));
        EXPECT_EQ(actual.squareColor(i), expected.squareColor(i));
        EXPECT_EQ(actual.squareOccupant(i), expected.squareOccupant(i));
        EXPECT_EQ(actual.squarePicture(i), expected.squarePicture(i));
    }
}

class MatrixDumpTest : public GameFixture {
  protected:
    // The dump's line for entry i, after checking the whole layout: the time,
    // then each entry on a line of its own followed by an empty line.
    std::string entryLine(int i) {
        // Entry i stands at index 1 + 2 * i, after the time and two lines for each earlier entry:
        // entry 8 is at index 17. The EXPECTs do not stop the function when the layout is wrong,
        // so the final at() throws rather than reading past the end.
        const std::vector<std::string> lines = splitLines(matrixDumpText(model, time));
        EXPECT_EQ(lines.size(), std::size_t(1 + 2 * EntryCount));
        EXPECT_EQ(lines.front(), time.timeOfDay());
        for (std::size_t n = 2; n < lines.size(); n += 2) {
            EXPECT_EQ(lines[n], "");
        }
        return lines.at(1 + 2 * i);
    }
};

TEST_F(MatrixDumpTest, FreshModelListsAllSeventyOneEntriesUnset) {
    time.set("08:15:42");
    std::string expected = "08:15:42";
    for (int i = 0; i < EntryCount; ++i) {
        // An unset field is written as nothing, but the three spaces after each of the first three
        // fields remain, which makes nine.
        expected += "\r\n         \r\n";
    }
    EXPECT_EQ(matrixDumpText(model, time), expected);
}

// One expected dump line. The name also becomes the end of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct DumpLine {
    const char* name;
    int entry;
    std::string line;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DumpLine. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const DumpLine& line, std::ostream* out) {
    *out << line.name;
}

class MatrixDumpAfterStartGame : public MatrixDumpTest,
                                 public ::testing::WithParamInterface<DumpLine> {};

TEST_P(MatrixDumpAfterStartGame, ListsIdOccupantColourImage) {
    startGame();
    EXPECT_EQ(entryLine(GetParam().entry), GetParam().line);
}

// A line is id, occupant, colour and picture, joined by three spaces, and a number that is not
// negative brings a leading space of its own. Entries 64 and 69 have no picture, so their lines
// end in the separator.
INSTANTIATE_TEST_SUITE_P(Entries, MatrixDumpAfterStartGame,
                         ::testing::Values(DumpLine{"FirstYellow", 0, " 0    1    5   YellowB.bmp"},
                                           DumpLine{"YellowOnRed", 8,
                                                    " 8    1    10   YellowR.bmp"},
                                           DumpLine{"EmptyRed", 17, " 17    0    10   board2.bmp"},
                                           DumpLine{"LastWhite", 63, " 63    2    5   WhiteB.bmp"},
                                           DumpLine{"PaletteHasNoImage", 64, " 64    1    10   "},
                                           DumpLine{"LastPaletteSlot", 69, " 69    2    5   "},
                                           DumpLine{"SpareStaysUnset", 70, "         "}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever number a cell holds, the dump writes it as it is.
TEST_F(MatrixDumpTest, NegativeNumbersHaveNoLeadingSpace) {
    // The casts put in numbers with no named meaning. Id and picture stay unset, so the line is an
    // empty id, three spaces, "-3", three spaces, " 12" and three spaces: the minus sign takes the
    // place of the leading space.
    model.setSquareOccupant(70, static_cast<Occupant>(-3));
    model.setSquareColor(70, static_cast<SquareColor>(12));
    EXPECT_EQ(entryLine(70), "   -3    12   ");
}

class SquareInformationTest : public GameFixture {};

// Colour comes before occupant here, the reverse of the matrix dump: square 9 gives 5 then 1,
// where the dump writes 1 then 5.
TEST_F(SquareInformationTest, GivesIdColourOccupantInThatOrder) {
    startGame();
    EXPECT_EQ(squareInformationText(model, 9), " 9    5    1");
    EXPECT_EQ(squareInformationText(model, 17), " 17    10    0");
    EXPECT_EQ(squareInformationText(model, 62), " 62    10    2");
    EXPECT_EQ(squareInformationText(model, 64), " 64    10    1");
}

// No game is started, so all three fields are empty and just the two separators of three spaces
// are left.
TEST_F(SquareInformationTest, UnsetCellsGiveEmptyNumbers) {
    EXPECT_EQ(squareInformationText(model, 9), "      ");
    EXPECT_EQ(squareInformationText(model, 70), "      ");
}

// A journal file's bytes, the text the view shows for them, and what it
// writes into a started game whose moveFrom and moveTo are 3 and 4.
struct JournalCase {
    const char* name;
    std::string bytes;
    std::string text;
    // Applied to a copy of the model taken before loading, so whatever it leaves out is expected
    // to stay unchanged.
    std::function<void(BoardModel&)> writes;
};

void PrintTo(const JournalCase& record, std::ostream* out) {
    *out << record.name;
}

class JournalViewTest : public GameFixture, public ::testing::WithParamInterface<JournalCase> {
  protected:
    // 3 and 4 appear as an index in none of the records, so a half that is refused can be told
    // from one that wrote its index or unset it.
    void SetUp() override {
        startGame();
        model.setMoveFrom(3);
        model.setMoveTo(4);
    }
};

TEST_P(JournalViewTest, ShowsTheRecordAndWritesOnlyWhatFits) {
    // Written after SetUp because startGame leaves a LastMove.dat of its own, which this replaces.
    dir.write("LastMove.dat", GetParam().bytes);
    BoardModel expected = model;
    GetParam().writes(expected);

    // Loading is the step that changes the model, so the comparison has to come after it.
    EXPECT_EQ(journalViewText(game.loadJournalRecord()), GetParam().text);
    expectSameModel(model, expected);
}

// A record is two halves of four lines: index, picture, colour, occupant. The view puts dashes
// between the halves, trims the numbers and gives those that are not negative a leading space,
// while "-1", "1e9" and "abc" appear as they are. The last case has three lines instead of eight,
// and neither shows nor writes anything.
INSTANTIATE_TEST_SUITE_P(
    Records, JournalViewTest,
    ::testing::Values(
        JournalCase{"MoveRecord",
                    " 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 17 \r\nYellowR.bmp\r\n 10 \r\n 1 \r\n",
                    " 9\r\nYellowB.bmp\r\n 5\r\n 1\r\n--------\r\n 17\r\nYellowR.bmp\r\n 10\r\n 1",
                    [](BoardModel& m) {
                        // Square 9 already holds this picture, colour and occupant after
                        // startGame, and 17 already has colour 10, so only these four values
                        // differ.
                        m.setMoveFrom(9);
                        m.setMoveTo(17);
                        m.setSquareOccupant(17, Occupant::Yellow);
                        m.setSquarePicture(17, "YellowR.bmp");
                    }},
        // The marker names no square: that half writes nothing, not even moveFrom.
        JournalCase{"GameStartRecord",
                    " 99 \r\nWhiteR.bmp\r\n 10 \r\n 2 \r\n 17 \r\nYellowR.bmp\r\n 10 \r\n 1 \r\n",
                    " 99\r\nWhiteR.bmp\r\n 10\r\n 2\r\n--------\r\n 17\r\nYellowR.bmp\r\n 10\r\n 1",
                    [](BoardModel& m) {
                        // Since 99 is refused as an index, moveFrom keeps the 3 from SetUp while
                        // the second half is still written: the halves are judged separately.
                        m.setMoveTo(17);
                        m.setSquareOccupant(17, Occupant::Yellow);
                        m.setSquarePicture(17, "YellowR.bmp");
                    }},
        JournalCase{"HostileValuesWriteNothing",
                    "500\r\nevil.exe\r\n7\r\n9\r\n-1\r\n../x\r\n1e9\r\nabc\r\n",
                    " 500\r\nevil.exe\r\n 7\r\n 9\r\n--------\r\n-1\r\n../x\r\n1e9\r\nabc",
                    [](BoardModel&) {}},
        JournalCase{
            "FractionalIndexWritesNothing",
            "9.5\r\nYellowB.bmp\r\n5\r\n1\r\n70.0001\r\nboard2.bmp\r\n10\r\n0\r\n",
            " 9.5\r\nYellowB.bmp\r\n 5\r\n 1\r\n--------\r\n 70.0001\r\nboard2.bmp\r\n 10\r\n 0",
            [](BoardModel&) {}},
        // The spare entry has cells; fields that fit no cell leave them alone,
        // empty lines unset them.
        JournalCase{"FieldsThatDoNotFitAreLeftOut",
                    " 12 \r\nnotes.txt\r\n 3 \r\n 7 \r\n 70 \r\n\r\n\r\n\r\n",
                    " 12\r\nnotes.txt\r\n 3\r\n 7\r\n--------\r\n 70\r\n\r\n\r\n",
                    [](BoardModel& m) {
                        // The index 12 fits although the three fields after it do not, so moveFrom
                        // is still set. Entry 70's cells are unset from the start, so unsetting
                        // them shows no difference.
                        m.setMoveFrom(12);
                        m.setMoveTo(70);
                    }},
        JournalCase{"EmptyLinesUnsetTheCells",
                    " 12 \r\n\r\n\r\n\r\n 13 \r\nWHITEB.BMP\r\n 5 \r\n 2 \r\n",
                    " 12\r\n\r\n\r\n\r\n--------\r\n 13\r\nWHITEB.BMP\r\n 5\r\n 2",
                    [](BoardModel& m) {
                        m.setMoveFrom(12);
                        m.setSquarePicture(12, std::nullopt);
                        m.setSquareColor(12, std::nullopt);
                        m.setSquareOccupant(12, std::nullopt);
                        m.setMoveTo(13);
                        // The file says "WHITEB.BMP": the name is matched without regard to case
                        // and stored in the model's own spelling.
                        m.setSquarePicture(13, "WhiteB.bmp");
                        m.setSquareColor(13, SquareColor::Black);
                        m.setSquareOccupant(13, Occupant::White);
                    }},
        JournalCase{"ShortFileShowsNothing", " 9 \r\nYellowB.bmp\r\n 5 \r\n", "",
                    [](BoardModel&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

class JournalViewOfTheGameTest : public GameFixture {};

TEST_F(JournalViewOfTheGameTest, WithoutAFileShowsNothingAndKeepsTheModel) {
    startGame();
    // The assertion also proves that startGame had written a journal; without the removal the test
    // would load that one.
    ASSERT_TRUE(std::filesystem::remove(dir.file("LastMove.dat")));
    const BoardModel before = model;
    EXPECT_EQ(journalViewText(game.loadJournalRecord()), "");
    expectSameModel(model, before);
}

TEST_F(JournalViewOfTheGameTest, AfterAMovePutsTheFormerSquaresBackIntoTheModel) {
    startGame();
    game.dropPiece(view, {9, 17});
    // Makes sure the move took place. Otherwise square 17 would be empty from the start and the
    // checks after loading would prove nothing.
    ASSERT_EQ(model.occupant(17), Occupant::Yellow);

    // The journal holds both squares as they were before the move, so loading it undoes the move
    // in the model: the piece is back on 9 and 17 is empty.
    EXPECT_EQ(journalViewText(game.loadJournalRecord()),
              " 9\r\nYellowB.bmp\r\n 5\r\n 1\r\n--------\r\n 17\r\nboard2.bmp\r\n 10\r\n 0");
    EXPECT_EQ(model.occupant(9), Occupant::Yellow);
    EXPECT_EQ(model.squarePicture(9), "YellowB.bmp");
    EXPECT_EQ(model.occupant(17), Occupant::None);
    EXPECT_EQ(model.squarePicture(17), "board2.bmp");
}

} // namespace
} // namespace kelvor::test
