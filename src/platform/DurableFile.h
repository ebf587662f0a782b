// The pieces of a durable file write and of a careful read, shared by the files the game keeps
// beside each other in its data folder (the settings, the match left unfinished).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace jl::durable {

// Temporary files are named after the file they replace: "settings.json.tmp-" and six letters.
inline constexpr const char* kTemporaryInfix = ".tmp-";

std::string errnoText(int error);
// A UTC stamp of the real clock: names moved-aside files so that several never collide.
std::string timestamp();
std::filesystem::path folderOf(const std::filesystem::path& file);
// A rename is durable only once the folder that holds the name is synced. 0, or the error.
int syncFolder(const std::filesystem::path& folder);
// "a FIFO", "a folder" ... for a file that is not a regular one.
const char* kindOf(unsigned mode);

// A free name beside the file: name + "." + kind + "-" + UTC timestamp (and "-2", "-3" ...).
std::filesystem::path asideName(const std::filesystem::path& file, const std::string& kind);

// Temporary files beside the file that no writer holds any longer are removed.
void removeStaleTemporaries(const std::filesystem::path& file);

// The file's text when it is a regular file of at most limit bytes. Otherwise the text stays
// empty and `fault` says why ("" with `missing` set when there is no such file at all). Never
// blocks on a FIFO or a device.
struct ReadResult {
    std::string text;
    std::string fault;
    bool missing = false;
};
ReadResult readRegularFile(const std::filesystem::path& file, std::size_t limit);

// Replaces the file atomically: a temporary file of this write's own (locked until renamed),
// write, fsync, rename, fsync of the folder. On failure the old file is kept; `step` names the
// failed step ("open", "lock", "write", "fsync", "rename") and `error` its errno. A folder that
// cannot be synced after the rename still counts as written; `folderSyncError` tells.
struct WriteResult {
    bool written = false;
    const char* step = "";
    int error = 0;
    int folderSyncError = 0;
};
WriteResult writeFile(const std::filesystem::path& destination, const std::string& text);

}  // namespace jl::durable
