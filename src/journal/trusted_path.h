#pragma once

#include <filesystem>
#include <string>

namespace kelvor {

// Where a path leads, links resolved, or why it was not followed.
struct TrustedPath {
    std::filesystem::path path; // absolute, free of links; the last part may not exist
    std::string refusal;        // empty when `path` may be used
};

// Resolves `path` as the kernel would, but follows a link that names the file
// itself (the last part, or where a chain of links for it leads) only when
// the running user owns that link: nobody else can point the journal at
// another file. A link to a folder on the way is followed unless it sits in
// a folder others may write and that has the sticky bit, and belongs neither
// to the running user nor to that folder's owner (as with the kernel's
// protected_symlinks, on or off).
TrustedPath resolveTrustedPath(const std::filesystem::path& path);

} // namespace kelvor
