// Opening the program's files: only a regular file is kept, and nothing blocks.
#include "files/regular_file.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using kelvor::RegularFile;
using kelvor::test::TempProgramDir;

namespace {

// What `plant` puts at the path before it is opened, and the exact text problem() must then give.
struct Refused {
    const char* name;
    void (*plant)(const std::filesystem::path& at);
    const char* problem;
};

// GoogleTest finds this through the argument's namespace and prints the name in place of the
// struct's bytes.
void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.name;
}

class RegularFileRefuses : public ::testing::TestWithParam<Refused> {};

// A refused file must look closed in each way a caller can ask: isOpen() is false, the descriptor
// is -1 and problem() gives the reason.
TEST_P(RegularFileRefuses, AnythingButARegularFile) {
    TempProgramDir dir;
    const std::filesystem::path at = dir.file("logo.bmp");
    GetParam().plant(at);
    const RegularFile file(at);
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.descriptor(), -1);
    EXPECT_EQ(file.problem(), GetParam().problem);
}

// The names of the cases become part of the test names, so they must differ and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Planted, RegularFileRefuses,
    ::testing::Values(
        Refused{"Missing", [](const std::filesystem::path&) {}, "No such file or directory"},
        // Opening a pipe without O_NONBLOCK would wait for a writer for ever.
        Refused{"NamedPipe", [](const std::filesystem::path& at) { mkfifo(at.c_str(), 0644); },
                "it is not a regular file"},
        Refused{"LinkToDevZero",
                [](const std::filesystem::path& at) {
                    // The link is followed, so its target counts: a character device, not a
                    // regular file.
                    std::filesystem::create_symlink("/dev/zero", at);
                },
                "it is not a regular file"},
        Refused{"Folder",
                [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
                "it is a folder"},
        Refused{"DanglingLink",
                [](const std::filesystem::path& at) {
                    // Nothing is ever made at "gone", so opening the link fails with the same text
                    // as a missing file.
                    std::filesystem::create_symlink(at.parent_path() / "gone", at);
                },
                "No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegularFile, OpensARegularFileThroughALinkAndTellsItsSizeAndTime) {
    TempProgramDir dir;
    dir.write("logo-1.bmp", "twelve bytes");
    // The relative target is looked up from the link's own folder, where logo-1.bmp lies.
    std::filesystem::create_symlink("logo-1.bmp", dir.file("logo.bmp"));
    // UTIME_OMIT leaves the access time alone. The modification time of 1'000'000'000 s and 5 ns
    // must come out as 1'000'000'000 * 1'000'000'000 + 5 ns; the 5 would be lost if the sum went
    // through a double.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 5}};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.file("logo-1.bmp").c_str(), times, 0), 0);

    const RegularFile file(dir.file("logo.bmp"));
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.problem(), "");
    EXPECT_EQ(file.size(), 12);
    EXPECT_EQ(file.identity().modifiedNs, 1'000'000'000'000'000'005LL);
    struct stat status {};
    // Asks for the status of the target by its own name, so the identity must be that of the file
    // behind the link. The change time cannot be set by hand and is therefore compared with what
    // stat() tells.
    ASSERT_EQ(stat(dir.file("logo-1.bmp").c_str(), &status), 0);
    EXPECT_EQ(file.identity().inode, status.st_ino);
    EXPECT_EQ(file.identity().device, status.st_dev);
    EXPECT_EQ(file.identity().changedNs,
              status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec);
    char first = 0;
    EXPECT_EQ(read(file.descriptor(), &first, 1), 1);
    EXPECT_EQ(first, 't');
}

} // namespace
