#pragma once

#include <cstdint>
#include <string>

namespace kelvor {

// An open key or a predefined root key, as the system's registry hands them out.
using RegistryKey = std::uintptr_t;

inline constexpr RegistryKey RegistryLocalMachine = 0x80000002;

// Standard read rights: query values, list sub-keys, be notified of changes.
inline constexpr std::uint32_t RegistryReadAccess = 0x20019;

inline constexpr std::uint32_t RegistryString = 1;
inline constexpr std::uint32_t RegistryNumber = 4; // 32 bits, least significant byte first

// The few registry calls the system information launcher needs. Each gives 0
// on success and a system error code otherwise.
class Registry {
  public:
    virtual ~Registry() = default;

    virtual long openKey(RegistryKey root, const std::string& path, std::uint32_t access,
                         RegistryKey& key) = 0;

    // `size` holds the buffer's capacity on entry and the value's length in
    // bytes on return.
    virtual long queryValue(RegistryKey key, const std::string& name, std::uint32_t& type,
                            char* buffer, std::uint32_t& size) = 0;

    virtual long closeKey(RegistryKey key) = 0;
};

} // namespace kelvor
