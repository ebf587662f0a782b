// Every input that the tool gives the host goes through here: so it can be recorded, checked
// after each frame and replayed the same way.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ScreenHost.h"
#include "platform/Calendar.h"
#include "platform/SeededRandom.h"
#include "platform/SettingsStore.h"
#include "scenario/Checks.h"

namespace jl::sim {

class Recorder;

// What a host lets a script set beyond taps: the device's back key, the calendar's clock and
// the scripted ad service's outcomes. A host leaves empty what it cannot set.
struct HostControls {
    std::function<void(bool down)> setBackKey;
    std::function<DateTime()> now;
    std::function<void(const DateTime&)> setNow;
    // "loaded", "rewarded", "skipped" or "failed" (`ad`), or "fill", "nofill", "fail-init",
    // "fail-show" or "skip" (`ads`).
    std::function<void(const std::string&)> setAdOutcome;
    // A simulated device of the preview ("iPhoneX" ...) and the device's model name.
    std::function<void(const std::string&)> setDevice, setModel;
};

// The outcomes `ad` knows, and those `ads` knows.
bool isAdOutcome(const std::string& word);
bool isAdsOutcome(const std::string& word);
// "YYYY-MM-DD HH:MM:SS", the way scripts and records write a time; none when it is not one.
std::optional<DateTime> parseClockText(const std::string& text);

class Driver {
  public:
    Driver(ScreenHost& host, ScriptedRandom& random, SettingsStore& store);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Optional: a log of every input, and the invariants checked after each frame. A violation
    // goes to onViolation (with the message); the driver goes on unless that stops it.
    void setRecorder(Recorder* recorder) { recorder_ = recorder; }
    void setControls(HostControls controls) { controls_ = std::move(controls); }
    void enableChecks(std::function<void(const std::string&)> onViolation);
    // Called after every frame (after the checks); may be empty.
    std::function<void()> afterFrame;

    void seed(std::uint64_t seed);
    void queueRandom(const std::vector<int>& values);
    void storeInt(const std::string& key, int value);
    void storeText(const std::string& key, const std::string& value);
    // Writes what the store already holds into the record (a session on a data folder starts
    // from its file), without writing the store.
    void recordStoreContents();
    // False when no screen has that identifier.
    bool open(const std::string& screen);
    void frame(float deltaTime);
    // False when no active control has that name (then nothing happened).
    bool tap(const std::string& name);
    // Types the text into the shown text field of that name as a person would: its content type
    // and character limit apply. False when no such field is shown (then nothing happened).
    bool type(const std::string& name, const std::string& text);

    // The device's back key goes down for the next frame; "" or what is wrong.
    std::string keyBack();
    // The calendar's local time, set or moved on by hours; "" or what is wrong.
    std::string setNow(const DateTime& time);
    std::string advanceHours(double hours);
    // How the ad service answers from now on; "" or what is wrong.
    std::string adOutcome(const std::string& outcome);
    std::string adsOutcome(const std::string& outcome);
    // The simulated device (its screen, orientation and safe area in the preview) and the
    // model name; "" or what is wrong.
    std::string device(const std::string& name);
    std::string model(const std::string& text);

    // Test setup on the match of the current screen; each returns "" or what is wrong.
    std::string chip(int index, const std::string& owner, const std::string& status);
    std::string freeCell(int index);
    std::string hand(const std::string& player, const std::array<int, 5>& indices);
    std::string turn(const std::string& player);
    // Switches the device's network reachability; "" or what is wrong.
    std::string network(bool reachable);

    // Screens the game opened by itself (not through open), oldest first, with the frame count
    // at the time; a replay compares them with the recording.
    std::deque<std::pair<std::uint64_t, std::string>>& screensOpenedByGame() { return gameOpened_; }
    std::uint64_t seedValue() const { return seed_; }
    // Counts every screen opening, so that a reader can tell a new scene from the old one.
    std::uint64_t screensOpened() const { return screensOpened_; }

    ScreenHost& host() { return host_; }
    SettingsStore& store() { return store_; }
    ScriptedRandom& random() { return random_; }

  private:
    void record(const std::string& line);
    void onScreenOpened(const std::string& id);

    ScreenHost& host_;
    ScriptedRandom& random_;
    SettingsStore& store_;
    Recorder* recorder_ = nullptr;
    HostControls controls_;
    bool backKeyNext_ = false;
    bool checking_ = false;
    std::function<void(const std::string&)> onViolation_;
    InvariantChecker checker_;
    std::function<void(const std::string&)> previousHook_;
    bool opening_ = false;
    std::uint64_t seed_ = 1;
    std::uint64_t screensOpened_ = 0;
    std::deque<std::pair<std::uint64_t, std::string>> gameOpened_;
};

}  // namespace jl::sim
