#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <time.h>

namespace kelvor {

// Locates the program's files in its own directory. Names match without
// regard to letter case, so "Board2.bmp" finds "board2.bmp" on any file system.
// Where the exact name is missing, the folder is listed once for each new name
// asked, and what the listing found is kept up to date from the kernel's notes
// of entries that come, go or are renamed (inotify); where it cannot watch,
// the folder is listed again when its modification time changes. On file
// systems whose changes may come from elsewhere (FUSE, NFS, SMB and the like),
// which inotify does not hear of, no notes are taken, and a name not found,
// or found before but gone, is looked for in a new listing. A folder of
// many files thus costs one listing per name, not one for every look-up, and
// the journal rewritten beside the pictures costs nothing. For one thread.
class ProgramFolder {
  public:
    explicit ProgramFolder(std::filesystem::path directory);
    ~ProgramFolder();
    // A copy names the same folder and lists it anew.
    ProgramFolder(const ProgramFolder& other);
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // The existing file whose name matches, or directory/name when none does.
    std::filesystem::path file(std::string_view name) const;

    const std::filesystem::path& directory() const { return directory_; }

  private:
    // Brings the matches up to date with what changed since the listing;
    // false when only a new listing can tell.
    bool followChanges(const timespec& modified) const;
    // Finds, for every name asked so far, the smallest matching name in the folder.
    void list(const timespec& modified) const;

    std::filesystem::path directory_;
    // Each name asked for, in folded case, and the folder's names that match it.
    mutable std::map<std::string, std::set<std::string>> matches_;
    // The folder's modification time at the last listing; a change of the
    // folder's entries changes it.
    mutable timespec listed_{-1, 0};
    // The kernel's notes of entries that came, went or were renamed since the
    // listing (inotify); -1 where it cannot watch.
    mutable int watch_ = -1;
    // The folder lies on a file system that others change unseen.
    mutable bool changedFromElsewhere_ = false;
};

// The folder of the running program's executable, named by the file system's
// own bytes, so that a name that is not UTF-8 still leads there.
std::filesystem::path executableDirectory();

} // namespace kelvor
