// The settings store kept in a human-readable JSON file, every write made durable at once.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace jl {

// The file holds two sections, {"ints": {key: number}, "texts": {key: text}}. Each write
// replaces the file atomically (a temporary file of its own, flush, fsync, rename, fsync of the
// folder), so a crash at any moment leaves either the old file or the new one, and two writers
// on one folder never see each other's half-written files. A name that is a symbolic link stays
// one: writes replace the file it points to.
//
// A file that cannot be read at all (anything but a regular file, a NUL byte, not JSON) is
// moved aside (name + ".corrupt-" + UTC timestamp) and the store starts empty; a single
// malformed entry is skipped and the rest kept, and the file as it was is copied to name +
// ".skipped-" + UTC timestamp before the first write leaves the entry out. Each is one log
// line. A failed write keeps the value in memory, leaves the old file as it was and is logged
// once per kind of failure.
class FileSettingsStore : public SettingsStore {
  public:
    // Files larger than this are not settings we wrote; they are treated as unreadable.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    FileSettingsStore(std::filesystem::path path, Log& log);
    // Writes still held are made durable before the store goes.
    ~FileSettingsStore() override;

    // From here until writeHeld() the writes stay in memory: the game's start shows its first
    // frame before it pays for a durable write. What is held is only what this run wrote since;
    // a crash before writeHeld() leaves the file as the run found it, whole.
    void holdWrites() { holding_ = true; }
    // Makes the held writes durable, as one change, and writes at once from then on. Inside a
    // batch the held writes join it and are written when it ends.
    void writeHeld();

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
    // A free name beside the file: name + "." + kind + "-" + UTC timestamp.
    std::filesystem::path asideName(const std::string& kind) const;
    void moveAside(std::string_view reason);
    // Temporary files beside the file that no writer holds any longer.
    void removeStaleTemporaries();
    // Writes the file now, or at the end of the batch that is open.
    void save();
    void saveNow();
    bool keepSkippedCopy();
    bool writeDurably(const std::filesystem::path& destination, const std::string& text);
    void logFailureOnce(const std::string& kind, const std::string& line);

    std::filesystem::path path_;
    // The file itself: path_, or where path_ leads when it is a symbolic link.
    std::filesystem::path target_;
    Log& log_;
    StoreContents contents_;
    std::filesystem::path movedAside_;
    // The file as loaded, when entries of it were skipped and no copy is kept yet.
    std::optional<std::string> skippedOriginal_;
    // The file no longer matches memory after a failed write; the next write retries.
    bool fileBehind_ = false;
    // A batch changed something that is not yet in the file.
    bool batchPending_ = false;
    // Writes are held (holdWrites), and one was asked for since.
    bool holding_ = false;
    bool heldPending_ = false;
    std::set<std::string> loggedFailures_;
};

}  // namespace jl
