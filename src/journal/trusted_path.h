#pragma once

#include <filesystem>
#include <string>

namespace kelvor {

// Where a path leads, links resolved, or why it was not followed.
struct TrustedPath {
    std::filesystem::path path; // absolute, free of links; the last part may not exist
    std::string refusal;        // empty when `path` may be used
};

enum class PathEnd {
    File,   // the path names a file to be written
    Folder, // the path names a folder
};

// Resolves `path` as the kernel would, with the kernel's protected_symlinks
// rule applied whether the kernel has it on or not: a link is not followed
// when it sits in a folder others may write that has the sticky bit, and
// belongs neither to the running user nor to that folder's owner. A link
// that names a file (the last part, or where a chain of links for it leads)
// is followed only when the running user owns it: nobody else can point the
// journal at another file.
TrustedPath resolveTrustedPath(const std::filesystem::path& path, PathEnd end);

} // namespace kelvor
