/*
 * Opens the path first and then examines the descriptor, so that the type check and the identity
 * describe the very file that will be read, even if the path is replaced meanwhile.
 */
#include "regular_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvor {

RegularFile::RegularFile(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a pipe with no writer would wait for one.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem_ = std::strerror(errno);
        return;
    }
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        // Taken before close(), which may change errno.
        problem_ = std::strerror(errno);
        close(fd);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        problem_ = S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file";
        close(fd);
        return;
    }
    // Set only after the checks pass; until then each failure closes fd itself, since the
    // destructor would not.
    descriptor_ = fd;
    const auto ns = [](const timespec& time) {
        return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
    };
    identity_ = {status.st_dev, status.st_ino, ns(status.st_ctim), status.st_size,
                 ns(status.st_mtim)};
}

RegularFile::~RegularFile() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

} // namespace kelvor
