#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelvor {

// Makes `folder` ready to hold the player's own files: creates what is missing
// of it, readable by the player alone, then checks that nobody else can change
// what is in it. It must be a folder of the player's that others may not
// write, reached through links nobody else could have planted, in folders
// that belong to the player or to root and that others may not write (or
// that have the sticky bit, which keeps others from moving the player's
// entries). An existing folder that fails is refused, never repaired. Gives
// the refusal, naming the folder at fault; nothing when the folder is fit.
std::optional<std::string> preparePrivateFolder(const std::filesystem::path& folder);

} // namespace kelvor
