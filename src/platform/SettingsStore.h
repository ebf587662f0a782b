// The persistent key-value settings store: integer and text values under text keys.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace jl {

// The five operations the game uses, and no others: no deletion, no presence test, no flush.
// Writes inside a batch (StoreBatch) are kept together: a store that writes a file writes
// them all at once when the outermost batch ends, so a crash keeps all of them or none.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual int getInt(std::string_view key, int defaultValue) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue) const = 0;
    std::string getString(std::string_view key) const { return getString(key, ""); }
    virtual void setString(std::string_view key, std::string_view value) = 0;

    void beginBatch() { ++batchDepth_; }
    void endBatch() {
        if (batchDepth_ > 0 && --batchDepth_ == 0) batchEnded();
    }

  protected:
    bool inBatch() const { return batchDepth_ > 0; }
    // The outermost batch has ended: make what it wrote durable.
    virtual void batchEnded() {}

  private:
    int batchDepth_ = 0;
};

// One event's writes as one durable change, for as long as this object lives.
class StoreBatch {
  public:
    explicit StoreBatch(SettingsStore& store) : store_(store) { store_.beginBatch(); }
    ~StoreBatch() { store_.endBatch(); }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

  private:
    SettingsStore& store_;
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
