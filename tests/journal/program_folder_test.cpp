/*
 * Checks how a ProgramFolder turns a file name into a path in its directory: a file of exactly
 * that name first, then one whose name differs only in letter case, and the name as it was asked
 * for when nothing matches.
 */
#include "journal/program_folder.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

using kelvor::ProgramFolder;
using kelvor::test::TempProgramDir;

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
    // Neither file matches exactly, so the order of the names decides: capitals come before small
    // letters in ASCII, which puts "YELLOWB.bmp" first.
    EXPECT_EQ(files.file("YellowB.bmp"), dir.file("YELLOWB.bmp"));
}

TEST(ProgramFolder, AMissingDirectoryIsNoError) {
    const ProgramFolder files("/nonexistent/kelvor");
    EXPECT_EQ(files.file("board2.bmp"), std::filesystem::path("/nonexistent/kelvor/board2.bmp"));
}
