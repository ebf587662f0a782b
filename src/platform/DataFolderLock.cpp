// The data folder's lock.
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace jl {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // O_CLOEXEC matters because a flock lasts while any copy of the descriptor is open: a launched
    // program inheriting it could keep the folder locked after the game ends.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem_ = "cannot make the lock file " + file.string() + " (" + std::strerror(errno) + ")";
        return;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Only EWOULDBLOCK means another holder; ENOLCK, say, leaves busy_ false.
        busy_ = errno == EWOULDBLOCK;
        problem_ = busy_ ? "the game is already running with the data folder " + folder.string()
                         : "cannot lock " + file.string() + " (" + std::strerror(errno) + ")";
        ::close(fd);
        return;
    }
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    // The close releases the lock; the file stays, since unlinking it could let two programs lock
    // different files under one name.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace jl
