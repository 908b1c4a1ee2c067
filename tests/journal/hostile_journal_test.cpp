/*
 * Puts damaged, contradictory or merely odd journal files in front of the game and checks what
 * cancelling the last move makes of them. The table of bad records, many of them a good record
 * with one line changed, must leave view, model and file as they were. The single tests take a
 * missing file, a directory, a pipe and two unusual records that still count. Where the file has
 * to decide after a move, the order is play, reopen the journal, plant the file, cancel; without
 * the reopening, the journal could answer from what it remembers.
 */
#include "game_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvor;
using namespace kelvor::test;
using ::testing::IsEmpty;

namespace {

// Eight lines, each ended by CRLF: square, picture, colour code and occupant of the square left
// (9, YellowB.bmp, 5, 1), then the same four for the square entered (17, board2.bmp, 10, 0).
constexpr char Valid[] =
    " 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n";

// The bytes are a std::string because a case may hold zero bytes.
struct HostileCase {
    const char* name;
    std::string bytes;
};

// Test output shows the case's name instead of a dump of the object.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

// Swaps one line of the good record; `line` counts from 1 and must stay within 1 to 8. withLine(5,
// " 71 ") turns the entered square 17 into 71. An empty text still gets its CRLF, so the record
// keeps eight lines. The lines here must match Valid.
std::string withLine(int line, const std::string& text) {
    std::string lines[8] = {" 9 ",  "YellowB.bmp", " 5 ",  " 1 ",
                            " 17 ", "board2.bmp",  " 10 ", " 0 "};
    lines[line - 1] = text;
    std::string out;
    for (const auto& l : lines) {
        out += l + "\r\n";
    }
    return out;
}

// GameFixture is a gtest fixture already, so only the parameter interface is added.
class HostileJournal : public GameFixture, public ::testing::WithParamInterface<HostileCase> {
  protected:
    void SetUp() override {
        game.presetOnLoad(view);
        startGame();
        game.dropPiece(view, {0, 54}); // a board worth protecting
        reopenJournal();               // the record comes from the file alone
        // Drops the calls made while setting up, so that the test sees only those of the cancel.
        view.calls.clear();
    }
};

TEST_P(HostileJournal, IsIgnoredAsAWhole) {
    dir.write("LastMove.dat", GetParam().bytes);
    const BoardModel before = model;

    game.cancelLastMove(view);

    EXPECT_THAT(view.calls, IsEmpty());
    EXPECT_EQ(occupants(model), occupants(before));
    EXPECT_EQ(colors(model), colors(before));
    EXPECT_EQ(pictureNames(model), pictureNames(before));
    EXPECT_EQ(model.moveFrom(), before.moveFrom());
    EXPECT_EQ(model.moveTo(), before.moveTo());
    EXPECT_EQ(dir.read("LastMove.dat"), GetParam().bytes); // and never rewritten
}

// SevenLines cuts before the last " 0 " and keeps the seventh line's CRLF, so only the count is
// wrong. Binary gives its length because its first byte is zero. HugeFile holds a good record, but
// behind 5000 empty lines, so its first eight lines are blank.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileJournal,
    ::testing::Values(
        HostileCase{"Empty", ""},
        HostileCase{"SevenLines", std::string(Valid).substr(0, std::string(Valid).rfind(" 0 "))},
        HostileCase{"GameStart", withLine(1, " 99 ")},
        HostileCase{"IndexNegative", withLine(1, " -1 ")},
        HostileCase{"IndexPastTheModel", withLine(5, " 71 ")},
        HostileCase{"IndexNotWhole", withLine(1, " 9.5 ")},
        HostileCase{"IndexHuge", withLine(1, " 99999999999999999999 ")},
        HostileCase{"IndexAName", withLine(5, "seventeen")},
        HostileCase{"IndexEmpty", withLine(1, "")},
        HostileCase{"ColourNotACode", withLine(3, " 7 ")},
        HostileCase{"ColourEmpty", withLine(7, "")}, HostileCase{"ColourAName", withLine(3, "red")},
        HostileCase{"OccupantThree", withLine(4, " 3 ")},
        HostileCase{"OccupantNegative", withLine(8, " -1 ")},
        HostileCase{"OccupantFraction", withLine(8, " 0.5 ")},
        HostileCase{"PictureUnknown", withLine(2, "Smiley.bmp")},
        HostileCase{"PicturePath", withLine(6, "../../../etc/passwd")},
        HostileCase{"PictureAbsolute", withLine(2, "/tmp/YellowB.bmp")},
        HostileCase{"PictureANumber", withLine(6, " 12 ")},
        // Values in range that contradict the board or each other.
        HostileCase{"SquareRecolouredRed", withLine(3, " 10 ")},
        HostileCase{"SquareRecolouredBlack", withLine(7, " 5 ")},
        HostileCase{"PictureOfTheOtherColour", withLine(2, "YellowR.bmp")},
        HostileCase{"PictureOfAnotherOccupant", withLine(6, "WhiteR.bmp")},
        HostileCase{"OccupantWithoutItsPicture", withLine(4, " 2 ")},
        HostileCase{"RecolouredWithAMatchingPicture",
                    " 9 \r\nYellowR.bmp\r\n 10 \r\n 1 \r\n 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n"},
        HostileCase{"PaletteSlotOfAnotherColour",
                    " 64 \r\n\r\n 5 \r\n 1 \r\n 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n"},
        HostileCase{"PaletteSlotWithAnotherPicture",
                    " 64 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n"},
        HostileCase{"Binary", std::string("\0\xff\x01\r\n\x80\x81", 7) + std::string(200, '\0')},
        HostileCase{"NoLineBreaksAtAll", std::string(100000, '9')},
        HostileCase{"HugeFile", std::string(5000, '\n') + Valid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFixture, CancelWithNoJournalChangesNothing) {
    game.presetOnLoad(view);
    const BoardModel before = model;
    view.calls.clear();
    game.cancelLastMove(view);
    EXPECT_THAT(view.calls, IsEmpty());
    EXPECT_EQ(occupants(model), occupants(before));
    EXPECT_FALSE(model.moveFrom().has_value());
}

TEST_F(GameFixture, AJournalThatIsADirectoryIsIgnoredAndDoesNotStopPlay) {
    std::filesystem::create_directory(dir.file("LastMove.dat"));
    game.presetOnLoad(view);
    view.calls.clear();
    game.cancelLastMove(view);
    EXPECT_THAT(view.calls, IsEmpty());

    // The journal is not reopened after this move, as nothing could be read back from a directory.
    startGame();
    game.dropPiece(view, {9, 17});
    EXPECT_EQ(model.occupant(17), Occupant::Yellow);
    view.calls.clear();
    game.cancelLastMove(view); // the move could not be recorded, but this run still knows it
    EXPECT_EQ(model.occupant(9), Occupant::Yellow);
    EXPECT_EQ(model.occupant(17), Occupant::None);
}

TEST_F(GameFixture, ARecordFollowedByMegabytesOfNoiseStillCounts) {
    game.presetOnLoad(view);
    // A valid record followed by 50 MB: the record counts, the rest is never read.
    std::string bytes = Valid;
    // The noise starts after the eighth line's CRLF, so it spoils none of the record's lines.
    bytes.append(50u << 20, 'x');
    dir.write("LastMove.dat", bytes);
    game.cancelLastMove(view);
    EXPECT_EQ(model.squarePicture(9), "YellowB.bmp");
    EXPECT_EQ(model.moveTo(), 17);
}

TEST_F(GameFixture, ARecordWhoseLastLineHasNoLineEndIsReadFromTheFile) {
    game.presetOnLoad(view);
    startGame();
    game.dropPiece(view, Move{9, 17});
    reopenJournal();
    const std::string record = Valid;
    // Cuts the final CRLF, two bytes, so the file ends in " 0 ".
    dir.write("LastMove.dat", record.substr(0, record.size() - 2));
    game.cancelLastMove(view);
    EXPECT_EQ(model.occupant(9), Occupant::Yellow);
    EXPECT_EQ(model.occupant(17), Occupant::None);
}

TEST_F(GameFixture, APipeNamedLikeTheJournalIsNeverRead) {
    game.presetOnLoad(view);
    startGame();
    game.dropPiece(view, Move{9, 17});
    reopenJournal();
    std::filesystem::remove(dir.file("LastMove.dat"));
    ASSERT_EQ(mkfifo(dir.file("LastMove.dat").c_str(), 0600), 0);
    // Filled beforehand: a reader would find a whole record in it.
    const int pipe = open(dir.file("LastMove.dat").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    // The terminating zero is left out. These bytes would take the move from 9 to 17 back if they
    // were read, so a piece still on 17 shows that they were not.
    ASSERT_EQ(write(pipe, Valid, sizeof Valid - 1), ssize_t(sizeof Valid - 1));
    game.cancelLastMove(view);
    // Closed only after the cancel: a pipe loses its contents with its last open descriptor, and
    // the test would then prove nothing.
    close(pipe);
    EXPECT_EQ(model.occupant(17), Occupant::Yellow);
    EXPECT_EQ(model.occupant(9), Occupant::None);
}

} // namespace
