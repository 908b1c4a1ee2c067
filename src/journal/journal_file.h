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

struct JournalFileCheck {
    JournalFileState state;
    std::string refusal; // why it is NotWritable, naming the file at fault
};

// Links are followed as resolveTrustedPath() allows: the state is that of the
// file they lead to. A dangling link, a link of another user, and anything
// that is not a regular file, is NotWritable.
JournalFileCheck inspectJournalFile(const std::filesystem::path& path);

// Makes `bytes` the whole content of the journal at `path`: replaced
// atomically (a new file with the old one's group, mode and access ACL,
// renamed over it) or, where it may not be replaced, those cannot be kept or
// the disk or quota has no room for a new file, rewritten in place (space
// reserved first, the old bytes overwritten, the length set, each step
// flushed to disk), keeping owner, group, mode and links. Either way a crash
// leaves the old record or the new one. A file this creates gets
// `newFileMode` (less the umask). A failure leaves the old record as it was.
// Gives the reason when nothing was written.
std::optional<std::string> writeJournalFile(const std::filesystem::path& path,
                                            std::string_view bytes, mode_t newFileMode);

// Removes the temporary files that writers of the journal at `path` left
// beside it when they were killed: only the player's own, older than a minute,
// of a process that no longer runs.
void removeStaleTemporaries(const std::filesystem::path& path);

// At most `limit` bytes of the regular file at `path`; nothing when it is
// missing, unreadable or not a regular file (a pipe or device would block
// or never end).
std::optional<std::string> readJournalFile(const std::filesystem::path& path, std::size_t limit);

} // namespace kelvor
