// The journal on a really full file system (a loop-mounted ext4, a tmpfs with
// a size limit, a tmpfs with every inode in use) and under a file size limit that fails the write
// itself, on both write paths: a replace of the player's own file, an in-place rewrite of a file
// with a second name. Without room for a new file, the record goes into the old file's block; a
// failure never costs the old record. Mounting takes root; run as an ordinary user, only the
// file-size-limit cases run.

#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "journal_sandbox.h"
#include "log_capture.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <optional>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace kelvor;
using namespace kelvor::test;
namespace fs = std::filesystem;

namespace {

// An older record with two unset pictures: shorter than any move's record,
// so that the new one needs more room than the old one takes.
constexpr char OldRecord[] = " 9 \r\n\r\n 5 \r\n 0 \r\n 17 \r\n\r\n 10 \r\n 0 \r\n";

enum class Disk { Ext4, Tmpfs, NoInodes, FileSizeLimit };
enum class WritePath { Replace, InPlace };

// A small file system mounted below `mountPoint` until this goes away.
class SmallFileSystem {
  public:
    SmallFileSystem(Disk disk, const fs::path& tree) : mountPoint_(tree / "mnt") {
        fs::create_directory(mountPoint_);
        std::string output;
        if (disk == Disk::Tmpfs) {
            mounted_ = mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=128k,mode=0755") == 0;
        } else if (disk == Disk::NoInodes) {
            mounted_ = mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0,
                             "size=1m,nr_inodes=16,mode=0755") == 0;
        } else {
            const fs::path image = tree / "ext4.img";
            mounted_ = commandOutput(
                "truncate -s 2M " + image.string() + " && mkfs.ext4 -q -F -m 0 " + image.string() +
                    " && mount -o loop " + image.string() + " " + mountPoint_.string(),
                &output);
        }
        EXPECT_TRUE(mounted_) << "cannot mount a small file system: " << output;
        chmod(mountPoint_.c_str(), 0755);
    }
    ~SmallFileSystem() {
        if (mounted_ && umount(mountPoint_.c_str()) != 0) {
            ADD_FAILURE() << "cannot unmount " << mountPoint_;
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    const fs::path& root() const { return mountPoint_; }

  private:
    fs::path mountPoint_;
    bool mounted_ = false;
};

// Writes into one file until the file system takes no byte more.
void fill(const fs::path& filler) {
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    for (int round = 0; round < 3; ++round) {
        while (write(fd, block.data(), block.size()) > 0) {
        }
        while (write(fd, "x", 1) > 0) {
        }
        fsync(fd); // blocks held back for delayed allocation are counted now
    }
    close(fd);
}

// Makes empty files until the file system has no inode left.
void useUpInodes(const fs::path& folder) {
    for (int n = 0;; ++n) {
        const int fd = open((folder / ("filler-" + std::to_string(n))).c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            ASSERT_EQ(errno, ENOSPC) << "the inodes did not run out";
            return;
        }
        close(fd);
    }
}

struct FullDiskCase {
    const char* name;
    Disk disk;
    WritePath path;
    // True when the new record fits into what the old file holds already and
    // so is written; false when the write fails and the old record must stay.
    bool newRecordWritten;
};

void PrintTo(const FullDiskCase& c, std::ostream* os) {
    *os << c.name;
}

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, NeverCostsTheOldRecord) {
    const FullDiskCase& c = GetParam();
    if (c.disk != Disk::FileSizeLimit && geteuid() != 0) {
        GTEST_SKIP() << "mounting a small file system to fill takes root";
    }
    SandboxTree tree;
    std::optional<SmallFileSystem> disk;
    fs::path top = tree.root();
    if (c.disk != Disk::FileSizeLimit) {
        disk.emplace(c.disk, tree.root());
        ASSERT_TRUE(disk->mounted());
        top = disk->root();
    }
    const fs::path program = top / "program";
    fs::create_directory(program);
    EXPECT_EQ(lchown(program.c_str(), playerUid(), playerGid()), 0) << program;
    const fs::path journal = program / "LastMove.dat";
    const fs::path secondName = program / "second-name.dat";
    {
        writeFile(journal, OldRecord);
        const int fd = open(journal.c_str(), O_RDONLY);
        fsync(fd); // the old record's blocks are on disk, as after any earlier run
        close(fd);
    }
    EXPECT_EQ(lchown(journal.c_str(), playerUid(), playerGid()), 0) << journal;
    if (c.path == WritePath::InPlace) {
        fs::create_hard_link(journal, secondName);
    }
    if (c.disk == Disk::NoInodes) {
        useUpInodes(top);
    } else if (c.disk != Disk::FileSizeLimit) {
        fill(top / "filler");
    }
    struct stat before {};
    ASSERT_EQ(stat(journal.c_str(), &before), 0);

    const BoardModel model = stepNineToSeventeen();
    const std::string record = encodeMoveRecord(model);
    ASSERT_GT(record.size(), sizeof OldRecord - 1) << "the new record must need more room";
    const int warnings = runInChild(true, [&] {
        if (c.disk == Disk::FileSizeLimit) {
            // No file of the player's may grow past the old record's length.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{sizeof OldRecord - 1, sizeof OldRecord - 1};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        LogCapture log;
        LastMoveJournal(ProgramFolder(program)).saveLastMove(model);
        std::cerr << log.messages.join('\n').toStdString() << "\n";
        return log.count("kelvor.journal: cannot write " + QString::fromStdString(journal));
    });

    struct stat after {};
    ASSERT_EQ(stat(journal.c_str(), &after), 0);
    EXPECT_EQ(readFile(journal), c.newRecordWritten ? record : OldRecord);
    EXPECT_EQ(warnings, c.newRecordWritten ? 0 : 1) << "one warning for a failed write";
    // Neither a full disk nor a size limit leaves room for a new file.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
    if (c.path == WritePath::InPlace) {
        EXPECT_EQ(readFile(secondName), readFile(journal));
    }
    for (const auto& entry : fs::directory_iterator(program)) {
        EXPECT_TRUE(entry.path() == journal || entry.path() == secondName)
            << entry.path() << " was left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FullDisk,
    ::testing::Values(
        // No block for a new file: the record goes into the block the old one holds.
        FullDiskCase{"FullExt4Replace", Disk::Ext4, WritePath::Replace, true},
        FullDiskCase{"FullTmpfsReplace", Disk::Tmpfs, WritePath::Replace, true},
        // In place, a record fits into the block the old one holds.
        FullDiskCase{"FullExt4InPlace", Disk::Ext4, WritePath::InPlace, true},
        FullDiskCase{"FullTmpfsInPlace", Disk::Tmpfs, WritePath::InPlace, true},
        // Without a free inode for a new file, the old one is rewritten in place.
        FullDiskCase{"NoInodesReplace", Disk::NoInodes, WritePath::Replace, true},
        FullDiskCase{"NoInodesInPlace", Disk::NoInodes, WritePath::InPlace, true},
        // A file may not grow past the old record: both writes fail.
        FullDiskCase{"FileSizeLimitReplace", Disk::FileSizeLimit, WritePath::Replace, false},
        FullDiskCase{"FileSizeLimitInPlace", Disk::FileSizeLimit, WritePath::InPlace, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
