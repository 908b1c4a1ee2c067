#pragma once

#include <filesystem>
#include <string_view>

namespace kelvor {

// Locates the program's files in its own directory. Names match without
// regard to letter case, so "Board2.bmp" finds "board2.bmp" on any file system.
class ProgramFolder {
  public:
    explicit ProgramFolder(std::filesystem::path directory);

    // The existing file whose name matches, or directory/name when none does.
    std::filesystem::path file(std::string_view name) const;

    const std::filesystem::path& directory() const { return directory_; }

  private:
    std::filesystem::path directory_;
};

// The folder of the running program's executable, named by the file system's
// own bytes, so that a name that is not UTF-8 still leads there.
std::filesystem::path executableDirectory();

} // namespace kelvor
