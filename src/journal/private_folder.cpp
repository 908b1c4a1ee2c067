#include "private_folder.h"

#include "trusted_path.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace kelvor {

namespace {

namespace fs = std::filesystem;

constexpr mode_t PrivateFolderMode = 0700;

std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
    return text;
}

// Why `folder` (the folder itself, or one that holds it) is not safe.
std::optional<std::string> unsafe(const fs::path& folder, bool isTheFolder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) {
        return "cannot look at " + folder.string() + ": " + std::strerror(errno);
    }
    if (!S_ISDIR(status.st_mode)) {
        return folder.string() + " is not a folder";
    }
    const std::string name = folder.string() + (isTheFolder ? "" : ", which holds it,");
    const uid_t player = geteuid();
    if (status.st_uid != player && (isTheFolder || status.st_uid != 0)) {
        return name + " belongs to another user (uid " + std::to_string(status.st_uid) + ")";
    }
    const bool othersMayWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (othersMayWrite && (isTheFolder || (status.st_mode & S_ISVTX) == 0)) {
        return name + " may be written by others (mode " + octal(status.st_mode) + ")";
    }
    return std::nullopt;
}

// Why `folder` may not hold the player's folder: it, or one above it, fails
// as a holder.
std::optional<std::string> unsafeHolders(const fs::path& folder) {
    for (fs::path above = folder; !above.empty(); above = above.parent_path()) {
        if (auto refusal = unsafe(above, false)) {
            return refusal;
        }
        if (above == above.root_path()) {
            break;
        }
    }
    return std::nullopt;
}

// Creates what is missing of `folder`, one part after the other, each part
// reached through trusted links only, so no planted link decides where. A
// folder on the way is checked as a holder before anything is made in it or a
// link in it is followed: nothing is created in, and no link followed out of,
// a folder another user controls (root with a player's HOME leaves that home
// as it was). Folders that are there are checked once the path is complete.
std::optional<std::string> makeMissingFolders(const fs::path& folder) {
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    if (error) {
        return "cannot tell where " + folder.string() + " is: " + error.message();
    }
    fs::path holder = absolute.root_path();
    for (const fs::path& part : absolute.relative_path()) {
        if (part.empty() || part == ".") {
            continue;
        }
        struct stat status {};
        if (part != ".." && lstat((holder / part).c_str(), &status) == 0 &&
            S_ISDIR(status.st_mode)) {
            holder /= part;
            continue;
        }
        if (auto refusal = unsafeHolders(holder)) {
            return refusal;
        }
        const TrustedPath resolved = resolveTrustedPath(holder / part, PathEnd::Folder);
        if (!resolved.refusal.empty()) {
            return resolved.refusal;
        }
        if (mkdir(resolved.path.c_str(), PrivateFolderMode) != 0 && errno != EEXIST) {
            if (errno == ENOTDIR) {
                return resolved.path.parent_path().string() + " is not a folder";
            }
            return "cannot create " + resolved.path.string() + ": " + std::strerror(errno);
        }
        holder = resolved.path;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> preparePrivateFolder(const fs::path& folder) {
    if (auto refusal = makeMissingFolders(folder)) {
        return refusal;
    }
    const TrustedPath resolved = resolveTrustedPath(folder, PathEnd::Folder);
    if (!resolved.refusal.empty()) {
        return resolved.refusal;
    }
    if (auto refusal = unsafe(resolved.path, true)) {
        return refusal;
    }
    return unsafeHolders(resolved.path.parent_path());
}

} // namespace kelvor
