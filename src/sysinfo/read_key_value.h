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

// Reads the value `valueName` of the key `keyPath` under `root` into `value`:
// a string as it is, a 32-bit number as hexadecimal text; a value of another
// type leaves `value` alone. Gives false, with `value` emptied, when the key or
// the value cannot be read. Throws RegistryValueError for a value that fills
// the buffer without a terminating zero. The key is opened for reading only
// and always closed.
bool readKeyValue(Registry& registry, RegistryKey root, const std::string& keyPath,
                  const std::string& valueName, std::string& value);

} // namespace kelvor
