#pragma once

#include "registry.h"

#include <functional>
#include <optional>
#include <string>

namespace kelvor {

// Whether a file exists at `path`.
using FileExists = std::function<bool(const std::string& path)>;

// The system information tool the registry names: the PATH value of the key
// SOFTWARE\Microsoft\Shared Tools\MSINFO, or else MSINFO32.EXE in the folder
// that the MSINFO value of SOFTWARE\Microsoft\Shared Tools Location names, if
// `fileExists` finds it there. Nothing when neither leads to a program. Throws
// RegistryValueError (see readKeyValue) for a value too long to read.
std::optional<std::string> findSystemInfoProgram(Registry& registry, const FileExists& fileExists);

} // namespace kelvor
