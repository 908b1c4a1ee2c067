#include "files/program_folder.h"
#include "log_capture.h"
#include "temp_program_dir.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using kelvor::ProgramFolder;
using kelvor::test::LogCapture;
using kelvor::test::readFile;
using kelvor::test::TempProgramDir;

namespace {

const QString Listing = QStringLiteral("kelvor.files: listed the folder");

} // namespace

TEST(ProgramFolder, FindsAFileWhateverTheLetterCaseOfTheName) {
    TempProgramDir dir;
    dir.write("board2.bmp", "x");
    const ProgramFolder files(dir.path());
    EXPECT_EQ(files.file("Board2.bmp"), dir.file("board2.bmp"));
    EXPECT_EQ(files.file("BOARD2.BMP"), dir.file("board2.bmp"));
    EXPECT_EQ(files.file("board2.bmp"), dir.file("board2.bmp"));
}

TEST(ProgramFolder, NamesAMissingFileInTheProgramDirectory) {
    TempProgramDir dir;
    const ProgramFolder files(dir.path());
    EXPECT_EQ(files.file("LastMove.dat"), dir.file("LastMove.dat"));
}

TEST(ProgramFolder, PrefersTheExactNameAndChoosesAmongOthersByName) {
    TempProgramDir dir;
    dir.write("YELLOWB.bmp", "a");
    dir.write("yellowb.bmp", "b");
    const ProgramFolder files(dir.path());
    EXPECT_EQ(files.file("yellowb.bmp"), dir.file("yellowb.bmp"));
    EXPECT_EQ(files.file("YellowB.bmp"), dir.file("YELLOWB.bmp"));
}

TEST(ProgramFolder, AMissingDirectoryIsNoError) {
    const ProgramFolder files("/nonexistent/kelvor");
    EXPECT_EQ(files.file("board2.bmp"), std::filesystem::path("/nonexistent/kelvor/board2.bmp"));
}

TEST(ProgramFolder, ListsTheFolderOnceForANameAndFollowsItsChangesWithoutListingAgain) {
    QLoggingCategory::setFilterRules(QStringLiteral("kelvor.files.debug=true"));
    TempProgramDir dir;
    for (int i = 0; i < 2000; ++i) {
        dir.write("other-" + std::to_string(i) + ".bmp", "");
    }
    dir.write("BOARD2.BMP", "x");
    dir.write("YELLOWB.BMP", "x");
    const ProgramFolder files(dir.path());
    LogCapture log;

    // Each name asked for the first time lists once; asked again, never.
    for (int move = 0; move < 100; ++move) {
        EXPECT_EQ(files.file("board2.bmp"), dir.file("BOARD2.BMP"));
        EXPECT_EQ(files.file("YellowB.bmp"), dir.file("YELLOWB.BMP"));
        EXPECT_EQ(files.file("WhiteB.bmp"), dir.file("WhiteB.bmp"));
    }
    EXPECT_EQ(log.count(Listing), 3);
    EXPECT_EQ(log.count(QStringLiteral("2002 entries")), 3);

    // Files that come, go or are renamed later are seen as they are.
    dir.write("whiteb.BMP", "x");
    EXPECT_EQ(files.file("WhiteB.bmp"), dir.file("whiteb.BMP"));
    dir.write("WHITEB.BMP", "x"); // smaller: it wins
    EXPECT_EQ(files.file("WhiteB.bmp"), dir.file("WHITEB.BMP"));
    std::filesystem::remove(dir.file("BOARD2.BMP"));
    EXPECT_EQ(files.file("board2.bmp"), dir.file("board2.bmp"));
    std::filesystem::rename(dir.file("YELLOWB.BMP"), dir.file("Yellowb.bmp"));
    EXPECT_EQ(files.file("YellowB.bmp"), dir.file("Yellowb.bmp"));

    // The journal rewritten beside the pictures changes nothing.
    for (int move = 0; move < 10; ++move) {
        dir.write("LastMove.dat.new", "record");
        std::filesystem::rename(dir.file("LastMove.dat.new"), dir.file("LastMove.dat"));
        EXPECT_EQ(files.file("YellowB.bmp"), dir.file("Yellowb.bmp"));
    }
    EXPECT_EQ(log.count(Listing), 3);

    // A name whose exact spelling exists needs no listing at all.
    EXPECT_EQ(files.file("other-7.bmp"), dir.file("other-7.bmp"));
    EXPECT_EQ(log.count(Listing), 3);
    QLoggingCategory::setFilterRules(QString());
}

TEST(ProgramFolder, FindsAFileThatCameWhileTheKernelsNotesOfChangesOverflowed) {
    TempProgramDir dir;
    const ProgramFolder files(dir.path());
    EXPECT_EQ(files.file("WhiteB.bmp"), dir.file("WhiteB.bmp")); // listed, and followed from now

    // A file made and removed is two notes: more of them than the kernel
    // keeps, then the file asked for, whose own note is lost.
    const std::string queueLength = readFile("/proc/sys/fs/inotify/max_queued_events");
    ASSERT_FALSE(queueLength.empty());
    for (long notes = 0; notes <= std::stol(queueLength); notes += 2) {
        dir.write("other.bmp", "");
        std::filesystem::remove(dir.file("other.bmp"));
    }
    dir.write("whiteb.BMP", "x");
    EXPECT_EQ(files.file("WhiteB.bmp"), dir.file("whiteb.BMP"));
}
