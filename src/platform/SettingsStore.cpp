// The in-memory settings store.
#include "platform/SettingsStore.h"

namespace jl {

// Keeps integers and texts in two separate maps, so one key can hold a value of each kind. A read
// of an absent key returns the caller's default without inserting it, and a write replaces the old
// value at once, inside a batch or not.
int MemorySettingsStore::getInt(std::string_view key, int defaultValue) const {
    auto it = contents_.ints.find(key);
    return it == contents_.ints.end() ? defaultValue : it->second;
}

void MemorySettingsStore::setInt(std::string_view key, int value) {
    contents_.ints[std::string(key)] = value;
}

std::string MemorySettingsStore::getString(std::string_view key,
                                           std::string_view defaultValue) const {
    auto it = contents_.texts.find(key);
    return it == contents_.texts.end() ? std::string(defaultValue) : it->second;
}

void MemorySettingsStore::setString(std::string_view key, std::string_view value) {
    contents_.texts[std::string(key)] = std::string(value);
}

}  // namespace jl
