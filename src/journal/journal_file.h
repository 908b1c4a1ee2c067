#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace kelvor {

// What writing the journal at a path would do, decided from what is there now.
enum class JournalFileState {
    Absent,          // nothing there yet, in a folder the player can write: created
    Replaceable,     // a regular file the player owns, with one link, in such a folder
    WritableInPlace, // a regular file the player may write but not replace
    NotWritable,     // anything else: never written, never replaced
};

// A link is followed: the state is that of the file it leads to. A dangling
// link, and anything that is not a regular file, is NotWritable.
JournalFileState journalFileState(const std::filesystem::path& path);

// Makes `bytes` the whole content of the journal at `path`: replaced
// atomically (a new file renamed over the old, keeping its mode) or, where
// it may not be replaced, rewritten in place (truncated, written, flushed to
// disk), keeping owner, mode and links. A file this creates gets
// `newFileMode` (less the umask). Gives the reason when nothing was written.
std::optional<std::string> writeJournalFile(const std::filesystem::path& path,
                                            std::string_view bytes, mode_t newFileMode);

// At most `limit` bytes of the regular file at `path`; nothing when it is
// missing, unreadable or not a regular file (a pipe or device would block
// or never end).
std::optional<std::string> readJournalFile(const std::filesystem::path& path, std::size_t limit);

} // namespace kelvor
