// A journal of what a process does to the files of one folder, loaded with LD_PRELOAD: every
// file it creates or opens for writing there, every write, fsync, rename and unlink, and every
// fsync of the folder itself, one line each in the order they happen. From it a replay can
// rebuild the folder as a power cut at any of these operations would leave it (only what was
// made durable); and the process can be killed at any of them.
//   JACKLINE_JOURNAL_FOLDER  the folder to watch (absolute, as the process names it)
//   JACKLINE_JOURNAL_FILE    where the journal goes (outside the folder), appended
//   JACKLINE_JOURNAL_KILL_AT when set to N: SIGKILL just before the operation after the Nth
// Lines (names are the file names inside the folder; ids are "inode.generation", the
// generation counting the files made on that inode while the journal ran):
//   init NAME ID HEX      a file there at the start, with its bytes (not an operation)
//   create NAME ID        a new file
//   open NAME ID          an existing file opened for writing (truncated or not)
//   write ID BYTES
//   fsync ID HEX          the file's bytes at its fsync: what a cut keeps of it
//   rename FROM TO
//   unlink NAME
//   dirsync NAME ID ...   the folder's names at its fsync: what a cut keeps of them
//   failed KIND ...       an operation that failed
// Every operation is one line, so the Nth line is the Nth operation.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace {

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using OpenAt = int (*)(int, const char*, int, ...);
using Write = ssize_t (*)(int, const void*, size_t);
using PWrite = ssize_t (*)(int, const void*, size_t, off_t);
using Sync = int (*)(int);
using Rename = int (*)(const char*, const char*);
using RenameAt = int (*)(int, const char*, int, const char*);
using RenameAt2 = int (*)(int, const char*, int, const char*, unsigned);
using Unlink = int (*)(const char*);
using UnlinkAt = int (*)(int, const char*, int);
using MkTemp = int (*)(char*, int);
using MkTempSuffix = int (*)(char*, int, int);
using Close = int (*)(int);

struct Journal {
    std::string folder;
    int out = -1;
    long long killAt = -1;
    long long operations = 0;
    std::map<ino_t, int> generations;
    std::map<int, std::string> files;  // fd -> id of a watched file
    std::map<int, bool> folderFds;     // fd of the folder itself
    std::recursive_mutex mutex;
    bool active = false;
};

Journal& journal() {
    static Journal* j = new Journal;  // never destroyed: writes may come during exit
    return *j;
}

thread_local bool inside = false;

std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2 + 1);
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out.empty() ? "-" : out;
}

void emit(const std::string& line) {
    Journal& j = journal();
    std::string text = line + "\n";
    static Write realWrite = real<Write>("write");
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = realWrite(j.out, at, left);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            std::abort();
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Counts an operation about to happen, and dies before it when that is the one.
void operation() {
    Journal& j = journal();
    if (j.killAt >= 0 && j.operations == j.killAt) ::kill(::getpid(), SIGKILL);
    ++j.operations;
}

// The name inside the watched folder, or "" when the path is elsewhere.
std::string watchedName(int dirFd, const char* path) {
    Journal& j = journal();
    if (!j.active || !path) return "";
    std::string full = path;
    if (full.empty()) return "";
    if (full[0] != '/') {
        if (dirFd != AT_FDCWD) {
            if (!j.folderFds.count(dirFd)) return "";
            full = j.folder + "/" + full;
        } else {
            char cwd[4096];
            if (!::getcwd(cwd, sizeof cwd)) return "";
            full = std::string(cwd) + "/" + full;
        }
    }
    const std::size_t slash = full.rfind('/');
    if (full.substr(0, slash) != j.folder) return "";
    return full.substr(slash + 1);
}

bool isFolder(const char* path) {
    Journal& j = journal();
    if (!j.active || !path) return false;
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p == j.folder;
}

std::string idOf(ino_t inode) {
    return std::to_string(inode) + "." + std::to_string(journal().generations[inode]);
}

std::string contentsOf(int fd) {
    std::string bytes;
    char buffer[65536];
    off_t at = 0;
    for (;;) {
        ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return bytes;
}

std::string listing() {
    Journal& j = journal();
    std::string line;
    DIR* dir = ::opendir(j.folder.c_str());
    if (!dir) return line;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat info {};
        if (::lstat((j.folder + "/" + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        line += " " + name + " " + idOf(info.st_ino);
    }
    ::closedir(dir);
    return line;
}

// A file descriptor just opened on a watched name: created or opened for writing.
void tracked(int fd, const std::string& name, bool created) {
    Journal& j = journal();
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        emit("failed open " + name);
        return;
    }
    if (created) ++j.generations[info.st_ino];
    j.files[fd] = idOf(info.st_ino);
    emit(std::string(created ? "create " : "open ") + name + " " + j.files[fd]);
}

__attribute__((constructor)) void start() {
    Journal& j = journal();
    const char* folder = std::getenv("JACKLINE_JOURNAL_FOLDER");
    const char* file = std::getenv("JACKLINE_JOURNAL_FILE");
    if (!folder || !file) return;
    j.folder = folder;
    while (j.folder.size() > 1 && j.folder.back() == '/') j.folder.pop_back();
    if (const char* kill = std::getenv("JACKLINE_JOURNAL_KILL_AT")) j.killAt = std::atoll(kill);
    static OpenAt realOpenAt = real<OpenAt>("openat");
    j.out = realOpenAt(AT_FDCWD, file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (j.out < 0) std::abort();
    DIR* dir = ::opendir(j.folder.c_str());
    while (dirent* entry = dir ? ::readdir(dir) : nullptr) {
        std::string name = entry->d_name;
        const std::string path = j.folder + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        int fd = realOpenAt(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        emit("init " + name + " " + idOf(info.st_ino) + " " + hex(contentsOf(fd)));
        ::close(fd);
    }
    if (dir) ::closedir(dir);
    j.active = true;
}

int openCommon(int dirFd, const char* path, int flags, mode_t mode) {
    static OpenAt realOpenAt = real<OpenAt>("openat");
    Journal& j = journal();
    if (inside || !j.active) return realOpenAt(dirFd, path, flags, mode);
    std::lock_guard<std::recursive_mutex> lock(j.mutex);
    inside = true;
    const std::string name = watchedName(dirFd, path);
    const bool writing = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    bool existed = false;
    if (!name.empty() && writing) {
        struct stat info {};
        existed = ::lstat((j.folder + "/" + name).c_str(), &info) == 0;
        operation();
    }
    int fd = realOpenAt(dirFd, path, flags, mode);
    if (!name.empty() && writing)
        tracked(fd, name, !existed);
    else if (fd >= 0 && dirFd == AT_FDCWD && isFolder(path))
        j.folderFds[fd] = true;
    inside = false;
    return fd;
}

int tempCommon(char* pattern, int flags, int suffix, bool withSuffix) {
    static MkTemp realMk = real<MkTemp>("mkostemp");
    static MkTempSuffix realMkSuffix = real<MkTempSuffix>("mkostemps");
    Journal& j = journal();
    auto call = [&] {
        return withSuffix ? realMkSuffix(pattern, suffix, flags) : realMk(pattern, flags);
    };
    if (inside || !j.active) return call();
    std::lock_guard<std::recursive_mutex> lock(j.mutex);
    inside = true;
    const std::string name = watchedName(AT_FDCWD, pattern);
    if (!name.empty()) operation();
    int fd = call();
    if (!name.empty()) tracked(fd, fd >= 0 ? watchedName(AT_FDCWD, pattern) : name, true);
    inside = false;
    return fd;
}

// A write on a watched file is journaled with its size.
void wrote(int fd, ssize_t bytes) {
    Journal& j = journal();
    auto it = j.files.find(fd);
    if (it != j.files.end()) emit("write " + it->second + " " + std::to_string(bytes));
}

bool watchedFd(int fd) {
    Journal& j = journal();
    return j.active && !inside && (j.files.count(fd) || j.folderFds.count(fd));
}

int syncCommon(int fd, Sync realSync) {
    Journal& j = journal();
    if (!watchedFd(fd)) return realSync(fd);
    std::lock_guard<std::recursive_mutex> lock(j.mutex);
    inside = true;
    operation();
    int result = realSync(fd);
    auto it = j.files.find(fd);
    if (result != 0)
        emit("failed sync");
    else if (it != j.files.end())
        emit("fsync " + it->second + " " + hex(contentsOf(fd)));
    else
        emit("dirsync" + listing());
    inside = false;
    return result;
}

int renameCommon(int fromDir, const char* from, int toDir, const char* to,
                 const std::function<int()>& call) {
    Journal& j = journal();
    if (inside || !j.active) return call();
    std::lock_guard<std::recursive_mutex> lock(j.mutex);
    inside = true;
    const std::string a = watchedName(fromDir, from), b = watchedName(toDir, to);
    if (!a.empty() || !b.empty()) operation();
    int result = call();
    if (!a.empty() || !b.empty())
        emit(std::string(result == 0 ? "rename " : "failed rename ") +
             (a.empty() ? std::string("-") : a) + " " + (b.empty() ? std::string("-") : b));
    inside = false;
    return result;
}

int unlinkCommon(int dirFd, const char* path, const std::function<int()>& call) {
    Journal& j = journal();
    if (inside || !j.active) return call();
    std::lock_guard<std::recursive_mutex> lock(j.mutex);
    inside = true;
    const std::string name = watchedName(dirFd, path);
    if (!name.empty()) operation();
    int result = call();
    if (!name.empty()) emit(std::string(result == 0 ? "unlink " : "failed unlink ") + name);
    inside = false;
    return result;
}

}  // namespace

// The mode that follows the flags of a call that creates a file: a variadic argument, so it is
// read in the intercepted function itself.
#define JOURNAL_MODE_AFTER(flags)          \
    mode_t mode = 0;                       \
    if ((flags) & (O_CREAT | O_TMPFILE)) { \
        va_list args;                      \
        va_start(args, flags);             \
        mode = va_arg(args, mode_t);       \
        va_end(args);                      \
    }

extern "C" {

int open(const char* path, int flags, ...) {
    JOURNAL_MODE_AFTER(flags);
    return openCommon(AT_FDCWD, path, flags, mode);
}
int open64(const char* path, int flags, ...) {
    JOURNAL_MODE_AFTER(flags);
    return openCommon(AT_FDCWD, path, flags, mode);
}
int openat(int dirFd, const char* path, int flags, ...) {
    JOURNAL_MODE_AFTER(flags);
    return openCommon(dirFd, path, flags, mode);
}
int openat64(int dirFd, const char* path, int flags, ...) {
    JOURNAL_MODE_AFTER(flags);
    return openCommon(dirFd, path, flags, mode);
}
int creat(const char* path, mode_t mode) {
    return openCommon(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}
int mkstemp(char* pattern) {
    return tempCommon(pattern, 0, 0, false);
}
int mkostemp(char* pattern, int flags) {
    return tempCommon(pattern, flags, 0, false);
}
int mkostemps(char* pattern, int suffix, int flags) {
    return tempCommon(pattern, flags, suffix, true);
}

ssize_t write(int fd, const void* data, size_t size) {
    static Write realWrite = real<Write>("write");
    if (!watchedFd(fd)) return realWrite(fd, data, size);
    Journal& j = journal();
    std::lock_guard<std::recursive_mutex> lock(j.mutex);
    inside = true;
    operation();
    ssize_t n = realWrite(fd, data, size);
    wrote(fd, n);
    inside = false;
    return n;
}
ssize_t pwrite(int fd, const void* data, size_t size, off_t at) {
    static PWrite realPWrite = real<PWrite>("pwrite");
    if (!watchedFd(fd)) return realPWrite(fd, data, size, at);
    Journal& j = journal();
    std::lock_guard<std::recursive_mutex> lock(j.mutex);
    inside = true;
    operation();
    ssize_t n = realPWrite(fd, data, size, at);
    wrote(fd, n);
    inside = false;
    return n;
}
ssize_t pwrite64(int fd, const void* data, size_t size, off_t at) {
    return pwrite(fd, data, size, at);
}

int fsync(int fd) {
    static Sync realFsync = real<Sync>("fsync");
    return syncCommon(fd, realFsync);
}
int fdatasync(int fd) {
    static Sync realFdatasync = real<Sync>("fdatasync");
    return syncCommon(fd, realFdatasync);
}

int close(int fd) {
    static Close realClose = real<Close>("close");
    Journal& j = journal();
    if (j.active && !inside) {
        std::lock_guard<std::recursive_mutex> lock(j.mutex);
        j.files.erase(fd);
        j.folderFds.erase(fd);
    }
    return realClose(fd);
}

int rename(const char* from, const char* to) {
    static Rename realRename = real<Rename>("rename");
    return renameCommon(AT_FDCWD, from, AT_FDCWD, to, [&] { return realRename(from, to); });
}
int renameat(int fromDir, const char* from, int toDir, const char* to) {
    static RenameAt realRenameAt = real<RenameAt>("renameat");
    return renameCommon(fromDir, from, toDir, to,
                        [&] { return realRenameAt(fromDir, from, toDir, to); });
}
int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    static RenameAt2 realRenameAt2 = real<RenameAt2>("renameat2");
    return renameCommon(fromDir, from, toDir, to,
                        [&] { return realRenameAt2(fromDir, from, toDir, to, flags); });
}

int unlink(const char* path) {
    static Unlink realUnlink = real<Unlink>("unlink");
    return unlinkCommon(AT_FDCWD, path, [&] { return realUnlink(path); });
}
int unlinkat(int dirFd, const char* path, int flags) {
    static UnlinkAt realUnlinkAt = real<UnlinkAt>("unlinkat");
    return unlinkCommon(dirFd, path, [&] { return realUnlinkAt(dirFd, path, flags); });
}
int remove(const char* path) {
    static Unlink realRemove = real<Unlink>("remove");
    return unlinkCommon(AT_FDCWD, path, [&] { return realRemove(path); });
}

}  // extern "C"
