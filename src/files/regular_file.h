#pragma once

#include <filesystem>
#include <string>

namespace kelvor {

// What tells one version of a file from another. A file replaced by another
// of the same size and modification time (copied with its times kept, or
// unpacked from an archive) is another inode, or has a later change time.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long changedNs = 0;
    long long size = 0;
    long long modifiedNs = 0;

    bool operator==(const FileIdentity&) const = default;
};

// A regular file opened for reading, closed with the object. Opening never
// blocks and never keeps anything else open: a link is followed, and a pipe,
// device, socket or folder of that name is refused. Nothing here throws.
class RegularFile {
  public:
    explicit RegularFile(const std::filesystem::path& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // Why the file is not open, in words for the log.
    const std::string& problem() const { return problem_; }

    int descriptor() const { return descriptor_; }
    // As the file system says; some files of /proc say 0 and yet hold bytes.
    long long size() const { return identity_.size; }
    const FileIdentity& identity() const { return identity_; }

  private:
    int descriptor_ = -1;
    FileIdentity identity_;
    std::string problem_;
};

} // namespace kelvor
