#include "files/program_folder.h"
#include "log_capture.h"
#include "temp_program_dir.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using kelvor::ProgramFolder;
using kelvor::test::LogCapture;
using kelvor::test::readFile;
using kelvor::test::TempProgramDir;
using kelvor::test::writeFile;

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

namespace {

// A folder shown through FUSE (bindfs) at `mountPoint`, until this goes away.
// The kernel keeps no names or times of it, so what the other side does shows
// at once, as it does after a moment with the usual caching.
class FuseView {
  public:
    FuseView(const std::filesystem::path& source, const std::filesystem::path& mountPoint)
        : mountPoint_(mountPoint) {
        std::filesystem::create_directories(mountPoint);
        const std::string command = "bindfs -o entry_timeout=0,attr_timeout=0,negative_timeout=0 " +
                                    source.string() + " " + mountPoint.string() + " 2>&1";
        mounted_ = std::system(command.c_str()) == 0;
    }
    ~FuseView() {
        if (mounted_) {
            EXPECT_EQ(std::system(("umount " + mountPoint_.string()).c_str()), 0);
        }
    }
    FuseView(const FuseView&) = delete;
    FuseView& operator=(const FuseView&) = delete;
    bool mounted() const { return mounted_; }

  private:
    std::filesystem::path mountPoint_;
    bool mounted_ = false;
};

struct OtherSideCase {
    const char* name;
    // The folder's modification time put back after each change, as a copy
    // that keeps times (rsync -t, cp -p of a folder) leaves it.
    bool folderTimeKept;
};

void PrintTo(const OtherSideCase& c, std::ostream* os) {
    *os << c.name;
}

class FuseFolder : public ::testing::TestWithParam<OtherSideCase> {};

} // namespace

// Renames and new files made on the other side of a FUSE mount, which inotify
// on the mount never reports, are found all the same.
TEST_P(FuseFolder, FindsWhatChangedOnTheOtherSide) {
    if (geteuid() != 0 || std::system("command -v bindfs >/dev/null") != 0) {
        GTEST_SKIP() << "a FUSE mount takes root and bindfs";
    }
    TempProgramDir dir;
    const std::filesystem::path source = dir.file("source");
    const std::filesystem::path shown = dir.file("mnt");
    std::filesystem::create_directory(source);
    writeFile(source / "YellowB.bmp", "x");
    const FuseView view(source, shown);
    ASSERT_TRUE(view.mounted());
    struct stat before {};
    ASSERT_EQ(stat(source.c_str(), &before), 0);
    const auto otherSide = [&](const std::function<void()>& change) {
        change();
        if (GetParam().folderTimeKept) {
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
        }
    };

    const ProgramFolder files(shown);
    EXPECT_EQ(files.file("yellowb.bmp"), shown / "YellowB.bmp");
    EXPECT_EQ(files.file("WhiteB.bmp"), shown / "WhiteB.bmp");

    otherSide([&] { std::filesystem::rename(source / "YellowB.bmp", source / "YELLOWB.BMP"); });
    EXPECT_EQ(files.file("yellowb.bmp"), shown / "YELLOWB.BMP");
    otherSide([&] { writeFile(source / "whiteb.BMP", "x"); });
    EXPECT_EQ(files.file("WhiteB.bmp"), shown / "whiteb.BMP");
}

INSTANTIATE_TEST_SUITE_P(Table, FuseFolder,
                         ::testing::Values(OtherSideCase{"FolderTimeChanged", false},
                                           OtherSideCase{"FolderTimeKept", true}),
                         [](const auto& info) { return std::string(info.param.name); });
