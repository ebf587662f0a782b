// The file-backed settings store: loading with repair, and durable atomic writes.
#include "platform/FileSettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace jl {

namespace {

using Json = nlohmann::json;

constexpr const char* kIntsSection = "ints";
constexpr const char* kTextsSection = "texts";

std::string errnoText(int error) {
    return std::strerror(error);
}

// A UTC stamp of the real clock: names moved-aside files so that several never collide.
std::string timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// A rename is durable only once the folder that holds the name is synced. 0, or the error.
int syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Reads at most limit + 1 bytes, so that an oversized file is recognised without reading it all.
bool readLimited(int fd, std::size_t limit, std::string& text) {
    char buffer[16384];
    while (text.size() <= limit) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path path, Log& log)
    : path_(std::move(path)), log_(log) {
    load();
}

int FileSettingsStore::getInt(std::string_view key, int defaultValue) const {
    auto it = contents_.ints.find(key);
    return it == contents_.ints.end() ? defaultValue : it->second;
}

void FileSettingsStore::setInt(std::string_view key, int value) {
    auto it = contents_.ints.find(key);
    if (it != contents_.ints.end() && it->second == value && !fileBehind_) return;
    contents_.ints[std::string(key)] = value;
    save();
}

std::string FileSettingsStore::getString(std::string_view key,
                                         std::string_view defaultValue) const {
    auto it = contents_.texts.find(key);
    return it == contents_.texts.end() ? std::string(defaultValue) : it->second;
}

void FileSettingsStore::setString(std::string_view key, std::string_view value) {
    auto it = contents_.texts.find(key);
    if (it != contents_.texts.end() && it->second == value && !fileBehind_) return;
    contents_.texts[std::string(key)] = std::string(value);
    save();
}

void FileSettingsStore::load() {
    std::error_code folderError;
    std::filesystem::create_directories(folderOf(path_), folderError);
    if (folderError) {
        logFailureOnce("folder", "settings: cannot create the folder of " + path_.string() + " (" +
                                     folderError.message() + ")");
    }

    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is a first start, not a fault.
        if (errno != ENOENT) moveAside("cannot be opened (" + errnoText(errno) + ")");
        return;
    }
    struct stat info {};
    std::string text;
    std::string fault;
    if (::fstat(fd, &info) != 0) {
        fault = "cannot be examined (" + errnoText(errno) + ")";
    } else if (!S_ISREG(info.st_mode)) {
        fault = "is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
        fault = "is larger than 1 MiB";
    } else if (!readLimited(fd, kMaxFileBytes, text)) {
        fault = "cannot be read (" + errnoText(errno) + ")";
    } else if (text.size() > kMaxFileBytes) {
        fault = "is larger than 1 MiB";
    }
    ::close(fd);
    if (!fault.empty()) {
        moveAside(fault);
        return;
    }
    loadText(text);
}

void FileSettingsStore::loadText(const std::string& text) {
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        moveAside(text.empty() ? "is empty" : "is not valid JSON");
        return;
    }
    if (!document.is_object()) {
        moveAside("does not hold a JSON object");
        return;
    }
    // From here on the file is ours in shape: a bad entry costs only itself.
    if (auto ints = document.find(kIntsSection); ints != document.end()) {
        if (!ints->is_object()) {
            log_.write("settings: the \"ints\" section of " + path_.string() +
                       " is not an object; skipped");
        } else {
            for (const auto& [key, value] : ints->items()) {
                bool fits = false;
                std::int64_t number = 0;
                if (value.is_number_unsigned()) {
                    auto raw = value.get<std::uint64_t>();
                    fits = raw <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
                    number = fits ? static_cast<std::int64_t>(raw) : 0;
                } else if (value.is_number_integer()) {
                    number = value.get<std::int64_t>();
                    fits = number >= std::numeric_limits<int>::min() &&
                           number <= std::numeric_limits<int>::max();
                }
                if (fits) {
                    contents_.ints[key] = static_cast<int>(number);
                } else {
                    log_.write("settings: \"" + key + "\" in \"ints\" of " + path_.string() +
                               " is not a 32-bit integer; skipped");
                }
            }
        }
    }
    if (auto texts = document.find(kTextsSection); texts != document.end()) {
        if (!texts->is_object()) {
            log_.write("settings: the \"texts\" section of " + path_.string() +
                       " is not an object; skipped");
        } else {
            for (const auto& [key, value] : texts->items()) {
                if (value.is_string()) {
                    contents_.texts[key] = value.get<std::string>();
                } else {
                    log_.write("settings: \"" + key + "\" in \"texts\" of " + path_.string() +
                               " is not a text; skipped");
                }
            }
        }
    }
}

void FileSettingsStore::moveAside(std::string_view reason) {
    contents_ = {};
    std::filesystem::path aside = path_;
    aside += ".corrupt-" + timestamp();
    std::error_code error;
    for (int suffix = 2; std::filesystem::exists(aside, error) && suffix < 1000; ++suffix) {
        aside = path_;
        aside += ".corrupt-" + timestamp() + "-" + std::to_string(suffix);
    }
    std::filesystem::rename(path_, aside, error);
    std::string line = "settings: " + path_.string() + " " + std::string(reason);
    if (error) {
        line += "; it could not be moved aside (" + error.message() + "); starting from defaults";
    } else {
        movedAside_ = aside;
        // Unsynced, the move is merely less durable: the next start finds the file again.
        syncFolder(folderOf(path_));
        line += "; moved aside to " + aside.filename().string() + ", starting from defaults";
    }
    log_.write(line);
}

void FileSettingsStore::save() {
    if (inBatch()) {
        batchPending_ = true;
        return;
    }
    saveNow();
}

void FileSettingsStore::batchEnded() {
    if (!batchPending_) return;
    batchPending_ = false;
    saveNow();
}

void FileSettingsStore::saveNow() {
    Json document = Json::object();
    document["format"] = 1;
    document[kIntsSection] = Json::object();
    document[kTextsSection] = Json::object();
    for (const auto& [key, value] : contents_.ints) document[kIntsSection][key] = value;
    for (const auto& [key, value] : contents_.texts) document[kTextsSection][key] = value;
    // Text that is not valid UTF-8 is written with replacement characters rather than failing
    // the whole write: the file must stay JSON that the next start can read.
    std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    if (text.size() > kMaxFileBytes) {
        fileBehind_ = true;
        logFailureOnce("size", "settings: not written, the values would make " + path_.string() +
                                   " larger than 1 MiB; they are kept in memory");
        return;
    }
    fileBehind_ = !writeDurably(text);
}

bool FileSettingsStore::writeDurably(const std::string& text) {
    std::filesystem::path temporary = path_;
    temporary += ".tmp";
    auto fail = [&](const char* step, int error, bool removeTemporary) {
        if (removeTemporary) ::unlink(temporary.c_str());
        logFailureOnce(std::string(step) + ":" + std::to_string(error),
                       "settings: cannot write " + path_.string() + " (" + step + ": " +
                           errnoText(error) +
                           "); the old file is kept and the value stays in memory");
        return false;
    };

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open", errno, false);
    if (!writeAll(fd, text)) {
        int error = errno;
        ::close(fd);
        return fail("write", error, true);
    }
    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        return fail("fsync", error, true);
    }
    if (::close(fd) != 0) return fail("close", errno, true);
    if (::rename(temporary.c_str(), path_.c_str()) != 0) return fail("rename", errno, true);

    // The new file is in place; if the folder cannot be synced it is merely less durable.
    if (int syncError = syncFolder(folderOf(path_)); syncError != 0) {
        logFailureOnce("folder-sync:" + std::to_string(syncError),
                       "settings: cannot sync the folder of " + path_.string() + " (" +
                           errnoText(syncError) + ")");
    }
    return true;
}

void FileSettingsStore::logFailureOnce(const std::string& kind, const std::string& line) {
    if (loggedFailures_.insert(kind).second) log_.write(line);
}

}  // namespace jl
