/*
 * Declares the Registry that talks to the real system; it keeps no list of open keys, so whoever
 * opens one must close it.
 */
#pragma once

#include "registry.h"

namespace kelvor {

// The system registry, through its narrow-character calls.
class WindowsRegistry : public Registry {
  public:
    long openKey(RegistryKey root, const std::string& path, std::uint32_t access,
                 RegistryKey& key) override;
    long queryValue(RegistryKey key, const std::string& name, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override;
    long closeKey(RegistryKey key) override;
};

} // namespace kelvor
