/*
 * Reads one registry value as text: it opens the key, queries into a fixed buffer, looks for the
 * terminating zero and only then converts by type.
 */
#include "read_key_value.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kelvor {

namespace {

// Closes the key on each way out, the exception included. Copying is deleted because a second
// guard would close the same key again.
class OpenKey {
  public:
    OpenKey(Registry& registry, RegistryKey key) : registry_(registry), key_(key) {}
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() { registry_.closeKey(key_); }

  private:
    Registry& registry_;
    RegistryKey key_;
};

// Takes the lowest four bits first and puts each digit in front of the last. Bytes 2A 01 00 00
// make 0x12A and give "12A", without leading zeros; the do-while makes zero "0".
std::string numberAsHex(const char* bytes, std::uint32_t size) {
    // Little-endian: the last byte is the most significant.
    std::uint32_t number = 0;
    for (std::uint32_t i = std::min<std::uint32_t>(size, 4); i > 0; --i) {
        number = (number << 8) | static_cast<unsigned char>(bytes[i - 1]);
    }
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), Digits[number & 0xF]);
        number >>= 4;
    } while (number != 0);
    return text;
}

} // namespace

bool readKeyValue(Registry& registry, RegistryKey root, const std::string& keyPath,
                  const std::string& valueName, std::string& value) {
    RegistryKey key = 0;
    if (registry.openKey(root, keyPath, RegistryReadAccess, key) != 0) {
        value.clear();
        return false;
    }
    const OpenKey closer(registry, key);

    // Zeroed, so that a value shorter than the buffer finds an end even when it was stored without
    // one.
    std::array<char, KeyValueBufferSize> buffer{};
    std::uint32_t size = KeyValueBufferSize;
    std::uint32_t type = 0;
    if (registry.queryValue(key, valueName, type, buffer.data(), size) != 0) {
        value.clear();
        return false;
    }

    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    if (end == buffer.end()) {
        throw RegistryValueError("registry value " + valueName + " has no end");
    }

    if (type == RegistryString) {
        value.assign(buffer.begin(), end);
    } else if (type == RegistryNumber) {
        value = numberAsHex(buffer.data(), std::min<std::uint32_t>(size, KeyValueBufferSize));
    }
    return true;
}

} // namespace kelvor
