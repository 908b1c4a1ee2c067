/*
 * Tests the path an AppFilePath gives for a file name: the file with exactly that name if there is
 * one, else one that differs only in letter case, else the name as asked for, in the same folder.
 */
#include "game/app_file_path.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

using kelvor::AppFilePath;
using kelvor::test::TempProgramDir;

TEST(AppFilePath, FindsAFileWhateverTheLetterCaseOfTheName) {
    TempProgramDir dir;
    dir.write("board2.bmp", "x");
    const AppFilePath files(dir.path());
    EXPECT_EQ(files("Board2.bmp"), dir.file("board2.bmp"));
    EXPECT_EQ(files("BOARD2.BMP"), dir.file("board2.bmp"));
    EXPECT_EQ(files("board2.bmp"), dir.file("board2.bmp"));
}

TEST(AppFilePath, NamesAMissingFileInTheProgramDirectory) {
    TempProgramDir dir;
    const AppFilePath files(dir.path());
    EXPECT_EQ(files("LastMove.dat"), dir.file("LastMove.dat"));
}

// Both files fit "YellowB.bmp" equally well; "YELLOWB.bmp" is chosen because capital letters sort
// before small ones.
TEST(AppFilePath, PrefersTheExactNameAndChoosesAmongOthersByName) {
    TempProgramDir dir;
    dir.write("YELLOWB.bmp", "a");
    dir.write("yellowb.bmp", "b");
    const AppFilePath files(dir.path());
    EXPECT_EQ(files("yellowb.bmp"), dir.file("yellowb.bmp"));
    EXPECT_EQ(files("YellowB.bmp"), dir.file("YELLOWB.bmp"));
}

TEST(AppFilePath, AMissingDirectoryIsNoError) {
    const AppFilePath files("/nonexistent/kelvor");
    EXPECT_EQ(files("board2.bmp"), std::filesystem::path("/nonexistent/kelvor/board2.bmp"));
}
