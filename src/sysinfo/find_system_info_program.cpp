/*
 * Asks two registry places in a fixed order and stops at the first one that gives a path.
 */
#include "find_system_info_program.h"

#include "read_key_value.h"

namespace kelvor {

std::optional<std::string> findSystemInfoProgram(Registry& registry, const FileExists& fileExists) {
    std::string path;
    if (readKeyValue(registry, RegistryLocalMachine, R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)",
                     "PATH", path)) {
        return path;
    }
    if (readKeyValue(registry, RegistryLocalMachine, R"(SOFTWARE\Microsoft\Shared Tools Location)",
                     "MSINFO", path)) {
        // This value names a folder, so the file name is added: C:\Info becomes
        // C:\Info\MSINFO32.EXE.
        std::string program = path + R"(\MSINFO32.EXE)";
        if (fileExists(program)) {
            return program;
        }
    }
    return std::nullopt;
}

} // namespace kelvor
