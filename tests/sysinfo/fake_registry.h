/*
 * Answers registry calls from nested maps that a test fills through set(). openKey() turns a path
 * into a numbered handle, queryValue() follows that handle back through paths_ to the stored
 * values, and closeKey() retires it. The public members record what the code under test did, so a
 * test can check afterwards that each opened key was closed.
 */
#pragma once

#include "sysinfo/registry.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kelvor::test {

inline constexpr long FileNotFound = 2;
inline constexpr long InvalidHandle = 6;
inline constexpr long MoreData = 234;

inline const std::string MsinfoKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
inline const std::string LocationKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";

struct RegistryValue {
    std::uint32_t type;
    std::string bytes;
};

// A string value's bytes as the registry stores them, with their end.
inline std::string withEnd(const std::string& text) {
    return text + '\0';
}

// A registry held in memory under the local machine root that keeps track of
// the keys it hands out.
class FakeRegistry : public Registry {
  public:
    void set(const std::string& key, const std::string& name, RegistryValue value) {
        // Creates the key on first use; setting the same name again replaces its value.
        keys_[key][name] = std::move(value);
    }

    long openKey(RegistryKey root, const std::string& path, std::uint32_t access,
                 RegistryKey& key) override {
        accessMasks.push_back(access);
        const auto found = keys_.find(path);
        if (root != RegistryLocalMachine || found == keys_.end()) {
            return FileNotFound;
        }
        // Handles count up from 100 and are not reused, so one kept after closing is refused with
        // InvalidHandle.
        key = nextHandle_++;
        paths_[key] = path;
        openHandles.insert(key);
        return 0;
    }

    long queryValue(RegistryKey key, const std::string& name, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override {
        if (!openHandles.count(key)) {
            return InvalidHandle;
        }
        const auto& values = keys_.at(paths_.at(key));
        const auto found = values.find(name);
        if (found == values.end()) {
            return FileNotFound;
        }
        const RegistryValue& value = found->second;
        type = value.type;
        // On entry size is the room in buffer, on return the value's length. A 10-byte value
        // offered 8 bytes sets size to 10, leaves buffer untouched and returns MoreData; exactly
        // 10 bytes of room is enough.
        if (value.bytes.size() > size) {
            size = static_cast<std::uint32_t>(value.bytes.size());
            return MoreData;
        }
        std::memcpy(buffer, value.bytes.data(), value.bytes.size());
        size = static_cast<std::uint32_t>(value.bytes.size());
        return 0;
    }

    long closeKey(RegistryKey key) override {
        // Failed closes count too, so closing a key twice shows up here.
        ++closeCalls;
        return openHandles.erase(key) == 1 ? 0 : InvalidHandle;
    }

    std::vector<std::uint32_t> accessMasks;
    std::set<RegistryKey> openHandles;
    int closeCalls = 0;

  private:
    std::map<std::string, std::map<std::string, RegistryValue>> keys_;
    std::map<RegistryKey, std::string> paths_;
    RegistryKey nextHandle_ = 100;
};

} // namespace kelvor::test
