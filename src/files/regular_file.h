#pragma once

#include <filesystem>
#include <string>

namespace kelvor {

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
    long long size() const { return size_; }
    long long modifiedNs() const { return modifiedNs_; }

  private:
    int descriptor_ = -1;
    long long size_ = 0;
    long long modifiedNs_ = 0;
    std::string problem_;
};

} // namespace kelvor
