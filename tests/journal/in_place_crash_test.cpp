// A journal rewritten in place must survive a power cut at any moment as the
// old record or the new one. Until a flush, the disk may hold the file's last
// flushed bytes or its latest ones, and its last flushed length or its latest
// one, in any mix (the record lies in one sector, which the disk writes
// whole). The test stands in for the C library's writes, length changes and
// flushes and reads every such mix after each of them.

#include "board_text.h"
#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvor;
using namespace kelvor::test;
namespace fs = std::filesystem;

namespace {

template <typename Call> Call next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

// The file being watched and what a power cut could leave of it.
struct Watch {
    ino_t inode = 0;
    std::string flushedBytes;
    std::string latestBytes;
    std::optional<JournalValues> oldRecord;
    std::optional<JournalValues> newRecord;
    int mixesSeen = 0;
} watch;

bool watched(int fd) {
    struct stat status {};
    return watch.inode != 0 && fstat(fd, &status) == 0 && status.st_ino == watch.inode;
}

std::string contentOf(int fd) {
    struct stat status {};
    fstat(fd, &status);
    std::string bytes(std::size_t(status.st_size), '\0');
    const auto read = next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    const ssize_t got = read(fd, bytes.data(), bytes.size(), 0);
    bytes.resize(got > 0 ? std::size_t(got) : 0);
    return bytes;
}

// The bytes of one and the length of the other: a length beyond the bytes
// reads as zeros, as a file grown on disk before its data arrived.
std::string mix(const std::string& bytes, std::size_t length) {
    std::string file = bytes.substr(0, length);
    file.resize(length, '\0');
    return file;
}

void checkEveryMix(const char* after) {
    for (const std::string* bytes : {&watch.flushedBytes, &watch.latestBytes}) {
        for (const std::string* length : {&watch.flushedBytes, &watch.latestBytes}) {
            const std::string disk = mix(*bytes, length->size());
            const auto record = decodeRecord(disk);
            EXPECT_TRUE(record == watch.oldRecord || record == watch.newRecord)
                << "after " << after << ", a power cut could leave "
                << ::testing::PrintToString(disk);
            ++watch.mixesSeen;
        }
    }
}

void changed(int fd, const char* call) {
    if (watched(fd)) {
        watch.latestBytes = contentOf(fd);
        checkEveryMix(call);
    }
}

void flushed(int fd) {
    if (watched(fd)) {
        watch.flushedBytes = watch.latestBytes = contentOf(fd);
    }
}

} // namespace

extern "C" ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    const ssize_t n =
        next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, buffer, size, offset);
    changed(fd, "pwrite");
    return n;
}

extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    const ssize_t n = next<ssize_t (*)(int, const void*, size_t)>("write")(fd, buffer, size);
    changed(fd, "write");
    return n;
}

extern "C" int ftruncate(int fd, off_t length) {
    const int result = next<int (*)(int, off_t)>("ftruncate")(fd, length);
    changed(fd, "ftruncate");
    return result;
}

extern "C" int fdatasync(int fd) {
    const int result = next<int (*)(int)>("fdatasync")(fd);
    flushed(fd);
    return result;
}

extern "C" int fsync(int fd) {
    const int result = next<int (*)(int)>("fsync")(fd);
    flushed(fd);
    return result;
}

namespace {

// The record of a first move; the old records are longer, shorter and as long.
BoardModel movedModel() {
    BoardModel model;
    setBoard(model, {"WWWWWWWW", "WWWWWWWW", "........", "........", "........", "........",
                     "YYYYYYYY", "YYYYYYYY"});
    model.setMoveFrom(Position::fromNumber(9).value());
    model.setMoveTo(Position::fromNumber(17).value());
    return model;
}

struct CrashCase {
    const char* name;
    std::string oldRecord;
};

void PrintTo(const CrashCase& c, std::ostream* os) {
    *os << c.name;
}

class InPlaceCrash : public ::testing::TestWithParam<CrashCase> {};

TEST_P(InPlaceCrash, EveryMomentLeavesTheOldRecordOrTheNew) {
    const std::string newRecord = encodeMoveRecord(movedModel());
    const std::string& oldRecord = GetParam().oldRecord;
    ASSERT_TRUE(decodeRecord(oldRecord).has_value());
    ASSERT_NE(decodeRecord(oldRecord), decodeRecord(newRecord));

    TempProgramDir dir;
    dir.write("LastMove.dat", oldRecord);
    // A second name keeps the file from being replaced: it is rewritten in place.
    fs::create_hard_link(dir.file("LastMove.dat"), dir.file("second-name.dat"));
    struct stat status {};
    ASSERT_EQ(stat(dir.file("LastMove.dat").c_str(), &status), 0);
    LastMoveJournal journal{ProgramFolder(dir.path())};

    watch = Watch{.inode = status.st_ino,
                  .flushedBytes = oldRecord,
                  .latestBytes = oldRecord,
                  .oldRecord = decodeRecord(oldRecord),
                  .newRecord = decodeRecord(newRecord)};
    journal.saveLastMove(movedModel());
    watch.inode = 0;

    EXPECT_EQ(dir.read("LastMove.dat"), newRecord);
    EXPECT_GT(watch.mixesSeen, 0) << "no write of the journal was seen";
}

std::string sameLengthAs(const std::string& record) {
    std::string other = record;
    other.replace(other.find(" 9 "), 3, " 1 "); // moved from square 1 instead of 9
    return other;
}

const std::string NewRecord = encodeMoveRecord(movedModel());

INSTANTIATE_TEST_SUITE_P(
    Table, InPlaceCrash,
    ::testing::Values(
        // Two unset pictures: shorter than the new record.
        CrashCase{"Shorter", " 9 \r\n\r\n 5 \r\n 0 \r\n 17 \r\n\r\n 10 \r\n 0 \r\n"},
        CrashCase{"Longer", " 54 \r\nyellow-on-black.bmp.long-name\r\n 5 \r\n 0 \r\n 62 \r\n"
                            "white-on-black.bmp.long-name\r\n 5 \r\n 0 \r\n"},
        CrashCase{"SameLength", sameLengthAs(NewRecord)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
