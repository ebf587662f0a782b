// The settings store kept in a human-readable JSON file, every write made durable at once.
#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace jl {

// The file holds two sections, {"ints": {key: number}, "texts": {key: text}}. Each write
// replaces the file atomically (temporary file, flush, fsync, rename, fsync of the folder),
// so a crash at any moment leaves either the old file or the new one.
//
// A file that cannot be read at all is moved aside (name + ".corrupt-" + UTC timestamp) and
// the store starts empty; a single malformed entry is skipped and the rest kept. Each is one
// log line. A failed write keeps the value in memory, leaves the old file as it was and is
// logged once per kind of failure.
class FileSettingsStore : public SettingsStore {
  public:
    // Files larger than this are not settings we wrote; they are treated as unreadable.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    FileSettingsStore(std::filesystem::path path, Log& log);

    int getInt(std::string_view key, int defaultValue) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    using SettingsStore::getString;
    void setString(std::string_view key, std::string_view value) override;

    const StoreContents& contents() const { return contents_; }
    const std::filesystem::path& path() const { return path_; }
    // Where an unreadable file was moved at load; empty when none was.
    const std::filesystem::path& movedAside() const { return movedAside_; }

  protected:
    void batchEnded() override;

  private:
    void load();
    void loadText(const std::string& text);
    void moveAside(std::string_view reason);
    // Writes the file now, or at the end of the batch that is open.
    void save();
    void saveNow();
    bool writeDurably(const std::string& text);
    void logFailureOnce(const std::string& kind, const std::string& line);

    std::filesystem::path path_;
    Log& log_;
    StoreContents contents_;
    std::filesystem::path movedAside_;
    // The file no longer matches memory after a failed write; the next write retries.
    bool fileBehind_ = false;
    // A batch changed something that is not yet in the file.
    bool batchPending_ = false;
    std::set<std::string> loggedFailures_;
};

}  // namespace jl
