// The file-backed settings store: loading with repair, and durable atomic writes.
#include "platform/FileSettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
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
// Temporary files are named after the file they replace: "settings.json.tmp-" and six letters.
constexpr const char* kTemporaryInfix = ".tmp-";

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

const char* kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISLNK(mode)) return "a link";
    return "of an unknown kind";
}

// The file a name leads to through symbolic links, so that writes replace the file the link
// points to instead of the link. A loop ends after as many steps as the kernel allows; opening
// what it ends on then fails and is treated as any unreadable file.
std::filesystem::path followLinks(const std::filesystem::path& name) {
    std::filesystem::path current = name;
    for (int step = 0; step < 40; ++step) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::error_code error;
        std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) return current;
        current = next.is_absolute() ? next : folderOf(current) / next;
    }
    return current;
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
    target_ = followLinks(path_);
    removeStaleTemporaries();

    // What the name is comes first: opening a FIFO for reading waits for a writer, forever.
    struct stat info {};
    if (::lstat(target_.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            moveAside("cannot be examined (" + errnoText(errno) + ")");
        } else if (target_ != path_) {
            log_.write("settings: " + path_.string() + " is a link to " + target_.string() +
                       ", which does not exist; starting from defaults, the first write makes it");
        }
        // A missing file is a first start, not a fault.
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        moveAside(std::string("is not a regular file but ") + kindOf(info.st_mode));
        return;
    }
    // Without blocking all the same: the name may have been replaced since it was examined.
    int fd = ::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) moveAside("cannot be opened (" + errnoText(errno) + ")");
        return;
    }
    std::string text;
    std::string fault;
    if (::fstat(fd, &info) != 0) {
        fault = "cannot be examined (" + errnoText(errno) + ")";
    } else if (!S_ISREG(info.st_mode)) {
        fault = std::string("is not a regular file but ") + kindOf(info.st_mode);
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
    // The parser would stop at a NUL and quietly take what came before it for the whole file.
    if (text.find('\0') != std::string::npos) {
        moveAside("holds a NUL byte");
        return;
    }
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        moveAside(text.empty() ? "is empty" : "is not valid JSON");
        return;
    }
    if (!document.is_object()) {
        moveAside("does not hold a JSON object");
        return;
    }
    // From here on the file is ours in shape: a bad entry costs only itself, and the file as it
    // was is copied aside before the first write leaves the entry out.
    bool skipped = false;
    auto skip = [&](const std::string& line) {
        log_.write("settings: " + line + "; skipped");
        skipped = true;
    };
    for (const auto& [member, value] : document.items()) {
        if (member != "format" && member != kIntsSection && member != kTextsSection)
            skip("\"" + member + "\" in " + path_.string() + " is not a part the game knows");
    }
    if (auto ints = document.find(kIntsSection); ints != document.end()) {
        if (!ints->is_object()) {
            skip("the \"ints\" section of " + path_.string() + " is not an object");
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
                    skip("\"" + key + "\" in \"ints\" of " + path_.string() +
                         " is not a 32-bit integer");
                }
            }
        }
    }
    if (auto texts = document.find(kTextsSection); texts != document.end()) {
        if (!texts->is_object()) {
            skip("the \"texts\" section of " + path_.string() + " is not an object");
        } else {
            for (const auto& [key, value] : texts->items()) {
                if (value.is_string()) {
                    contents_.texts[key] = value.get<std::string>();
                } else {
                    skip("\"" + key + "\" in \"texts\" of " + path_.string() + " is not a text");
                }
            }
        }
    }
    if (skipped) skippedOriginal_ = text;
}

std::filesystem::path FileSettingsStore::asideName(const std::string& kind) const {
    const std::string stamp = timestamp();
    std::filesystem::path aside = target_;
    aside += "." + kind + "-" + stamp;
    std::error_code error;
    for (int suffix = 2;
         std::filesystem::exists(std::filesystem::symlink_status(aside, error)) && suffix < 1000;
         ++suffix) {
        aside = target_;
        aside += "." + kind + "-" + stamp + "-" + std::to_string(suffix);
    }
    return aside;
}

void FileSettingsStore::moveAside(std::string_view reason) {
    contents_ = {};
    skippedOriginal_.reset();
    const std::filesystem::path aside = asideName("corrupt");
    std::error_code error;
    std::filesystem::rename(target_, aside, error);
    std::string line = "settings: " + target_.string() + " " + std::string(reason);
    if (error) {
        line += "; it could not be moved aside (" + error.message() + "); starting from defaults";
    } else {
        movedAside_ = aside;
        // Unsynced, the move is merely less durable: the next start finds the file again.
        syncFolder(folderOf(target_));
        line += "; moved aside to " + aside.filename().string() + ", starting from defaults";
    }
    log_.write(line);
}

void FileSettingsStore::removeStaleTemporaries() {
    const std::string prefix = target_.filename().string() + kTemporaryInfix;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(target_), error)) {
        if (!entry.path().filename().string().starts_with(prefix)) continue;
        int fd = ::open(entry.path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        // A writer holds the lock on its temporary file until it has renamed it: one that can
        // be locked was left by a writer that died.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(entry.path().c_str());
        }
        ::close(fd);
    }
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
    if (skippedOriginal_ && !keepSkippedCopy()) {
        fileBehind_ = true;
        return;
    }
    fileBehind_ = !writeDurably(target_, text);
}

bool FileSettingsStore::keepSkippedCopy() {
    const std::filesystem::path copy = asideName("skipped");
    if (!writeDurably(copy, *skippedOriginal_)) return false;
    skippedOriginal_.reset();
    log_.write("settings: " + target_.string() +
               " had entries that were skipped; it is kept as it was in " +
               copy.filename().string());
    return true;
}

bool FileSettingsStore::writeDurably(const std::filesystem::path& destination,
                                     const std::string& text) {
    std::filesystem::path temporary;
    auto fail = [&](const char* step, int error, bool removeTemporary) {
        if (removeTemporary) ::unlink(temporary.c_str());
        logFailureOnce(std::string(step) + ":" + std::to_string(error),
                       "settings: cannot write " + destination.string() + " (" + step + ": " +
                           errnoText(error) +
                           "); the old file is kept and the value stays in memory");
        return false;
    };

    // A temporary file of this write's own, locked until it is renamed. A store starting at the
    // same moment may have removed the name between its creation and the lock (it took the
    // file for a dead writer's): then the write starts again with a new one.
    int fd = -1;
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        std::string pattern = destination.string() + kTemporaryInfix + "XXXXXX";
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) return fail("open", errno, false);
        temporary = pattern;
        struct stat held {};
        struct stat named {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &held) != 0 ||
            ::stat(temporary.c_str(), &named) != 0 || held.st_ino != named.st_ino ||
            held.st_dev != named.st_dev) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) return fail("lock", EAGAIN, false);
    // The file keeps the permissions it had; a new one is the player's alone.
    struct stat old {};
    if (::stat(destination.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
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
    // Renamed while still locked, so that no starting store takes it for a dead writer's.
    if (::rename(temporary.c_str(), destination.c_str()) != 0) {
        int error = errno;
        ::close(fd);
        return fail("rename", error, true);
    }
    ::close(fd);

    // The new file is in place; if the folder cannot be synced it is merely less durable.
    if (int syncError = syncFolder(folderOf(destination)); syncError != 0) {
        logFailureOnce("folder-sync:" + std::to_string(syncError),
                       "settings: cannot sync the folder of " + destination.string() + " (" +
                           errnoText(syncError) + ")");
    }
    return true;
}

void FileSettingsStore::logFailureOnce(const std::string& kind, const std::string& line) {
    if (loggedFailures_.insert(kind).second) log_.write(line);
}

}  // namespace jl
