// The place of the match that was left unfinished: one text, written whole at every turn
// change and read back when the game starts again.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace jl {

class Log;

class MatchSave {
  public:
    virtual ~MatchSave() = default;

    // What the last run left behind, as it was when this run started; none when nothing was.
    // Writes of this run never change it: only the next start sees them.
    const std::optional<std::string>& leftBehind() const { return leftBehind_; }
    // The left-behind text is settled (resumed, paid or dropped) and offered no more.
    void settleLeftBehind() { leftBehind_.reset(); }
    // A left-behind text that is no match of ours: it is moved aside with one log line, and
    // the saved match of this run is gone with it.
    virtual void discardLeftBehind(std::string_view reason) = 0;

    // Replaces the saved text at once and durably.
    virtual void write(const std::string& text) = 0;
    // Nothing is saved any longer.
    virtual void clear() = 0;
    // What is saved now, as the next start would find it.
    virtual std::optional<std::string> current() const = 0;

    // The match the player chose to continue, handed from the menu to the match screen once.
    void requestResume(std::string text) { resume_ = std::move(text); }
    std::optional<std::string> takeResume() {
        std::optional<std::string> taken = std::move(resume_);
        resume_.reset();
        return taken;
    }

  protected:
    std::optional<std::string> leftBehind_;

  private:
    std::optional<std::string> resume_;
};

// In memory, for tests and the headless tool; `restart` plays the next start of the game.
class MemoryMatchSave : public MatchSave {
  public:
    void discardLeftBehind(std::string_view reason) override;
    void write(const std::string& text) override { saved_ = text; }
    void clear() override { saved_.reset(); }
    std::optional<std::string> current() const override { return saved_; }
    void restart() {
        leftBehind_ = saved_;
        takeResume();
    }
    // Where discarded texts went, and why the last one was.
    int discarded = 0;
    std::string lastReason;

  private:
    std::optional<std::string> saved_;
};

// A file beside the settings (match.json), written as the settings file is: a temporary file
// of its own per write, fsync, rename, fsync of the folder. A file that cannot be read, or whose
// text is no match of ours, is moved aside (name + ".corrupt-" + UTC timestamp) with one log line.
class FileMatchSave : public MatchSave {
  public:
    // A saved match is small; anything larger is not one of ours.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    FileMatchSave(std::filesystem::path path, Log& log);
    // Called before each change of the file: what the file's next state relies on (the
    // settings' held writes) is made durable first.
    void beforeEachChange(std::function<void()> first) { beforeChange_ = std::move(first); }

    void discardLeftBehind(std::string_view reason) override;
    void write(const std::string& text) override;
    void clear() override;
    std::optional<std::string> current() const override;
    const std::filesystem::path& path() const { return path_; }

  private:
    void moveAside(std::string_view reason);
    void logOnce(const std::string& kind, const std::string& line);

    std::filesystem::path path_;
    Log& log_;
    std::string loggedFailure_;
    std::function<void()> beforeChange_;
};

}  // namespace jl
