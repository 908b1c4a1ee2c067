#pragma once

#include "registry.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace kelvor {

inline constexpr std::size_t KeyValueBufferSize = 1024;

// A value that filled the whole buffer without an end: it cannot be read.
class RegistryValueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the value `SubKeyRef` of the key `KeyName` under `KeyRoot` into
// `KeyVal`: a string as it is, a 32-bit number as hexadecimal text; a value of
// another type leaves `KeyVal` alone. Gives false, with `KeyVal` emptied, when
// the key or the value cannot be read. Throws RegistryValueError for a value
// that fills the buffer without a terminating zero. The key is always closed.
bool GetKeyValue(Registry& registry, RegistryKey KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

} // namespace kelvor
