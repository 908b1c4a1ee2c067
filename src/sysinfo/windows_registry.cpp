/*
 * Passes each registry call on to its Win32 counterpart, converting keys and sizes on the way and
 * returning the system's code unchanged.
 */
#include "windows_registry.h"

#include <windows.h>

namespace kelvor {

namespace {

// The predefined roots are sign-extended handles on 64-bit systems.
HKEY toHandle(RegistryKey key) {
    // RegistryLocalMachine is 0x80000002 with zeros above it in a 64-bit key, while the system's
    // own handle has those upper bits set, so a plain cast would name another key.
    if (key == RegistryLocalMachine) {
        return HKEY_LOCAL_MACHINE;
    }
    return reinterpret_cast<HKEY>(key);
}

} // namespace

long WindowsRegistry::openKey(RegistryKey root, const std::string& path, std::uint32_t access,
                              RegistryKey& key) {
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(toHandle(root), path.c_str(), 0, access, &opened);
    key = reinterpret_cast<RegistryKey>(opened);
    return result;
}

long WindowsRegistry::queryValue(RegistryKey key, const std::string& name, std::uint32_t& type,
                                 char* buffer, std::uint32_t& size) {
    DWORD valueType = 0;
    // Separate DWORD variables, because DWORD is an unsigned long and a pointer to std::uint32_t
    // does not convert to it.
    DWORD valueSize = size;
    const LONG result = RegQueryValueExA(toHandle(key), name.c_str(), nullptr, &valueType,
                                         reinterpret_cast<BYTE*>(buffer), &valueSize);
    type = valueType;
    size = valueSize;
    return result;
}

long WindowsRegistry::closeKey(RegistryKey key) {
    return RegCloseKey(toHandle(key));
}

} // namespace kelvor
