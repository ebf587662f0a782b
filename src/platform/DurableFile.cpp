// Durable writes and careful reads of the game's own files.
#include "platform/DurableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <system_error>

namespace jl::durable {

namespace {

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

std::string sizeFault(std::size_t limit) {
    return limit == 1024 * 1024 ? "is larger than 1 MiB"
                                : "is larger than " + std::to_string(limit) + " bytes";
}

}  // namespace

std::string errnoText(int error) {
    return std::strerror(error);
}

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

int syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

const char* kindOf(unsigned mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISLNK(mode)) return "a link";
    return "of an unknown kind";
}

std::filesystem::path asideName(const std::filesystem::path& file, const std::string& kind) {
    const std::string stamp = timestamp();
    std::filesystem::path aside = file;
    aside += "." + kind + "-" + stamp;
    std::error_code error;
    for (int suffix = 2;
         std::filesystem::exists(std::filesystem::symlink_status(aside, error)) && suffix < 1000;
         ++suffix) {
        aside = file;
        aside += "." + kind + "-" + stamp + "-" + std::to_string(suffix);
    }
    return aside;
}

void removeStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + kTemporaryInfix;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(file), error)) {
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

ReadResult readRegularFile(const std::filesystem::path& file, std::size_t limit) {
    ReadResult result;
    // What the name is comes first: opening a FIFO for reading waits for a writer, forever.
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno == ENOENT)
            result.missing = true;
        else
            result.fault = "cannot be examined (" + errnoText(errno) + ")";
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.fault = std::string("is not a regular file but ") + kindOf(info.st_mode);
        return result;
    }
    // Without blocking all the same: the name may have been replaced since it was examined.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            result.missing = true;
        else
            result.fault = "cannot be opened (" + errnoText(errno) + ")";
        return result;
    }
    if (::fstat(fd, &info) != 0) {
        result.fault = "cannot be examined (" + errnoText(errno) + ")";
    } else if (!S_ISREG(info.st_mode)) {
        result.fault = std::string("is not a regular file but ") + kindOf(info.st_mode);
    } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        result.fault = sizeFault(limit);
    } else if (!readLimited(fd, limit, result.text)) {
        result.fault = "cannot be read (" + errnoText(errno) + ")";
    } else if (result.text.size() > limit) {
        result.fault = sizeFault(limit);
    }
    ::close(fd);
    if (!result.fault.empty()) result.text.clear();
    return result;
}

WriteResult writeFile(const std::filesystem::path& destination, const std::string& text) {
    WriteResult result;
    std::filesystem::path temporary;
    auto fail = [&](const char* step, int error, bool removeTemporary) {
        if (removeTemporary) ::unlink(temporary.c_str());
        result.step = step;
        result.error = error;
        return result;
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
    result.written = true;
    result.folderSyncError = syncFolder(folderOf(destination));
    return result;
}

}  // namespace jl::durable
