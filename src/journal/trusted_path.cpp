/*
 * Walks a path one part at a time, keeping in `current` the link-free folder reached so far and in
 * `pending` the parts still to come. A link is judged by its owner and its folder before its
 * target is put in its place among the pending parts. The walk ends with the resolved path, or at
 * the first part that is refused or cannot be reached, together with the reason.
 */
#include "trusted_path.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace kelvor {

namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows for one name.
constexpr int MaxLinks = 40;

bool sharedStickyFolder(const fs::path& folder, uid_t* owner) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) {
        return false;
    }
    *owner = status.st_uid;
    // Both bits are needed: without the sticky bit, or where only owner or group may write, the
    // rule for shared folders does not apply.
    return (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
}

// Why the link `link` (in `folder`) is not followed; empty when it may be.
std::string linkRefusal(const fs::path& link, const fs::path& folder, const struct stat& status,
                        bool namesTheFile) {
    const uid_t player = geteuid();
    if (status.st_uid == player) {
        return {};
    }
    const std::string owner = "(uid " + std::to_string(status.st_uid) + ")";
    // Stricter than the folder rule below: for the file itself even a link owned by root is
    // refused, unless root is the one running the program.
    if (namesTheFile) {
        return link.string() + " is a link of another user " + owner + ", not followed";
    }
    uid_t folderOwner = 0;
    if (sharedStickyFolder(folder, &folderOwner) && status.st_uid != folderOwner) {
        return link.string() + " is a link of another user " + owner +
               " in a shared folder, not followed";
    }
    return {};
}

// Reversed so that the next part is at the back, where taking it off and putting a link's target
// in front of the rest are both cheap.
std::vector<fs::path> reversedParts(const fs::path& path) {
    std::vector<fs::path> parts;
    for (const fs::path& part : path) {
        parts.push_back(part);
    }
    return {parts.rbegin(), parts.rend()};
}

} // namespace

TrustedPath resolveTrustedPath(const fs::path& path, PathEnd end) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) {
        return {path, "cannot tell where " + path.string() + " is: " + error.message()};
    }
    std::vector<fs::path> pending = reversedParts(absolute.relative_path());
    fs::path current = absolute.root_path();
    int links = 0;
    fs::path finalLink; // the last link followed for the file itself
    while (!pending.empty()) {
        const fs::path part = pending.back();
        pending.pop_back();
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            // `current` holds no links, so its textual parent is its real parent; at the root it
            // stays the root.
            current = current.parent_path();
            continue;
        }
        const fs::path next = current / part;
        struct stat status {};
        if (lstat(next.c_str(), &status) != 0) {
            // Only the last part may be missing. If a link led to it, the missing target is
            // refused instead of being left for the caller to create.
            if (errno == ENOENT && pending.empty()) {
                if (!finalLink.empty()) {
                    return {next, finalLink.string() + " is a link that leads nowhere"};
                }
                return {next, {}}; // a file still to be created
            }
            return {next, "cannot reach " + next.string() + ": " + std::strerror(errno)};
        }
        if (S_ISLNK(status.st_mode)) {
            std::string refusal =
                linkRefusal(next, current, status, end == PathEnd::File && pending.empty());
            // The count covers the whole path, not one chain, and ends link loops: the 41st link
            // is refused.
            if (refusal.empty() && ++links > MaxLinks) {
                refusal = next.string() + " is one link too many in a row";
            }
            std::error_code readError;
            const fs::path target = fs::read_symlink(next, readError);
            if (refusal.empty() && readError) {
                refusal = "cannot read the link " + next.string() + ": " + readError.message();
            }
            if (!refusal.empty()) {
                return {next, refusal};
            }
            if (pending.empty()) {
                finalLink = next;
            }
            // A relative target goes on from `current`, the folder that holds the link; an
            // absolute one starts again from the root.
            if (target.is_absolute()) {
                current = target.root_path();
            }
            // For /a/l/b with l leading to x/y, `pending` is [b] here and becomes [b, y, x], so x,
            // y and b follow in that order.
            const std::vector<fs::path> more = reversedParts(target.relative_path());
            pending.insert(pending.end(), more.begin(), more.end());
            continue;
        }
        // The last part may be of any kind, even for PathEnd::Folder; preparePrivateFolder() makes
        // its own check that it is a folder.
        if (!pending.empty() && !S_ISDIR(status.st_mode)) {
            return {next, next.string() + " is not a folder"};
        }
        current = next;
    }
    return {current, {}};
}

} // namespace kelvor
