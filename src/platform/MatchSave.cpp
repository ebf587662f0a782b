// The saved unfinished match, in memory and in its file.
#include "platform/MatchSave.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/DurableFile.h"
#include "platform/Log.h"

namespace jl {

// Keeps the text of an unfinished match, either in memory or in one file. The file version reads
// its file once at construction into leftBehind_, and moves it aside if it cannot be read. Later
// writes and clears go straight to disk, and current reads the file afresh. write, clear and
// discardLeftBehind each run beforeChange_, when set, before touching the file.
void MemoryMatchSave::discardLeftBehind(std::string_view reason) {
    leftBehind_.reset();
    saved_.reset();
    ++discarded;
    lastReason = std::string(reason);
}

FileMatchSave::FileMatchSave(std::filesystem::path path, Log& log)
    : path_(std::move(path)), log_(log) {
    std::error_code folderError;
    std::filesystem::create_directories(durable::folderOf(path_), folderError);
    durable::removeStaleTemporaries(path_);
    durable::ReadResult read = durable::readRegularFile(path_, kMaxFileBytes);
    if (read.missing) return;
    if (!read.fault.empty()) {
        moveAside(read.fault);
        return;
    }
    // The text is taken as it is, without parsing; a caller that cannot use it hands it back
    // through discardLeftBehind.
    leftBehind_ = std::move(read.text);
}

void FileMatchSave::moveAside(std::string_view reason) {
    const std::filesystem::path aside = durable::asideName(path_, "corrupt");
    std::error_code error;
    // The new name lies in the same folder, so the rename does not cross file systems.
    std::filesystem::rename(path_, aside, error);
    std::string line = "match save: " + path_.string() + " " + std::string(reason);
    if (error) {
        // Then it goes: a save that cannot be read must not stand in the way of every start.
        std::error_code removeError;
        std::filesystem::remove(path_, removeError);
        if (removeError) {
            // A folder the game may not change: the file stays, and says so at every start.
            line += "; it can be neither moved aside nor removed (" + error.message() +
                    "), so it stays; the menu starts as usual";
        } else {
            line += "; it could not be moved aside and is removed; the menu starts as usual";
        }
    } else {
        // Makes the rename last through a power cut; its result is ignored, as the move itself has
        // already happened.
        durable::syncFolder(durable::folderOf(path_));
        line += "; moved aside to " + aside.filename().string() + ", the menu starts as usual";
    }
    log_.write(line);
}

void FileMatchSave::discardLeftBehind(std::string_view reason) {
    if (beforeChange_) beforeChange_();
    leftBehind_.reset();
    moveAside(reason);
}

void FileMatchSave::write(const std::string& text) {
    if (beforeChange_) beforeChange_();
    const durable::WriteResult result = durable::writeFile(path_, text);
    if (!result.written) {
        logOnce(result.step, "match save: cannot write " + path_.string() + " (" + result.step +
                                 ": " + durable::errnoText(result.error) +
                                 "); the match is not saved");
    }
}

void FileMatchSave::clear() {
    if (beforeChange_) beforeChange_();
    // A file that is already gone counts as cleared, so calling this twice logs nothing.
    if (::unlink(path_.c_str()) == 0) {
        durable::syncFolder(durable::folderOf(path_));
    } else if (errno != ENOENT) {
        logOnce("remove", "match save: cannot remove " + path_.string() + " (" +
                              durable::errnoText(errno) + ")");
    }
}

std::optional<std::string> FileMatchSave::current() const {
    durable::ReadResult read = durable::readRegularFile(path_, kMaxFileBytes);
    // A missing file and an unreadable one look alike to the caller; unlike the constructor, this
    // leaves a bad file where it is.
    if (read.missing || !read.fault.empty()) return std::nullopt;
    return read.text;
}

void FileMatchSave::logOnce(const std::string& kind, const std::string& line) {
    // Only the latest kind is remembered: failures at "write", "write", "fsync", "write" log three
    // lines, as the last one differs from the one before it.
    if (loggedFailure_ == kind) return;
    loggedFailure_ = kind;
    log_.write(line);
}

}  // namespace jl
