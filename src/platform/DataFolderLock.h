// One program at a time on a data folder: an advisory lock on a file in it.
#pragma once

#include <filesystem>
#include <string>

namespace jl {

// Takes the lock (flock on "jackline.lock" in the folder, made when missing) at construction
// and holds it for as long as the object lives; a process that dies lets it go by itself.
class DataFolderLock {
  public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Another program holds the folder: it must be left alone.
    bool busy() const { return busy_; }
    // Why the lock is not held ("" when it is): another program has the folder, or the lock
    // file cannot be made (then nothing else holds it either).
    const std::string& problem() const { return problem_; }

    static constexpr const char* kFileName = "jackline.lock";

  private:
    int fd_ = -1;
    bool busy_ = false;
    std::string problem_;
};

}  // namespace jl
