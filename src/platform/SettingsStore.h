// The persistent key-value settings store: integer and text values under text keys.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace jl {

// The five operations the game uses, and no others: no deletion, no presence test, no flush.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual int getInt(std::string_view key, int defaultValue) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue) const = 0;
    std::string getString(std::string_view key) const { return getString(key, ""); }
    virtual void setString(std::string_view key, std::string_view value) = 0;
};

// What a store holds, for the tools that hash or print it (the game never enumerates).
struct StoreContents {
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::string, std::less<>> texts;
    friend bool operator==(const StoreContents&, const StoreContents&) = default;
};

// A store in memory, for tests and the headless host.
class MemorySettingsStore : public SettingsStore {
  public:
    int getInt(std::string_view key, int defaultValue) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    using SettingsStore::getString;
    void setString(std::string_view key, std::string_view value) override;
    const StoreContents& contents() const { return contents_; }

  private:
    StoreContents contents_;
};

}  // namespace jl
