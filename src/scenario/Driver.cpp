// The one path of every input into the host.
#include "scenario/Driver.h"

#include "screen/SafeAreaMain.h"

#include "game/BoardTexts.h"
#include "game/Hands.h"
#include "platform/Device.h"
#include "platform/TextInput.h"
#include "scenario/MatchAccess.h"
#include "scenario/Recorder.h"
#include "scenario/StoreView.h"
#include "scenario/Words.h"

#include <cmath>
#include <cstdio>

namespace jl::sim {

// Passes each input on to the host, the random source, the store or the match, and writes a line
// for the recorder. Most setup methods first check that the input is possible and return a message
// if not, so a refused input leaves no line. The frame method then runs the host, the invariant
// checks and afterFrame, in that order. The constructor puts its own hook on the host and keeps
// the former one, so the host, random source and store must outlive the driver.
Driver::Driver(ScreenHost& host, ScriptedRandom& random, SettingsStore& store)
    : host_(host), random_(random), store_(store) {
    previousHook_ = host_.onScreenOpened;
    host_.onScreenOpened = [this](const std::string& id) { onScreenOpened(id); };
}

Driver::~Driver() {
    // The installed hook captures this driver, so it must be gone from the host before the driver
    // is.
    host_.onScreenOpened = previousHook_;
}

void Driver::enableChecks(std::function<void(const std::string&)> onViolation) {
    checking_ = true;
    onViolation_ = std::move(onViolation);
    // Checks may be switched on in the middle of a screen, so any baseline from before is dropped.
    checker_.screenOpened();
}

void Driver::record(const std::string& line) {
    // Lines carry the host's frame count, which ties each input to its place between frames.
    if (recorder_) recorder_->line(host_.frameCount(), line);
}

void Driver::onScreenOpened(const std::string& id) {
    checker_.screenOpened();
    ++screensOpened_;
    // While open runs, its own "open" line already accounts for the screen. Only other openings
    // are the game's, to be listed and recorded as "screen".
    if (!opening_) {
        gameOpened_.emplace_back(host_.frameCount(), id);
        record("screen " + word(id));
    }
    // The former hook still gets its call, after the driver's own bookkeeping.
    if (previousHook_) previousHook_(id);
}

void Driver::seed(std::uint64_t seed) {
    seed_ = seed;
    // The crash context gets the seed too, so that a crash report names the run that led to it.
    crashContext().seed = seed;
    random_.reseed(seed);
    record("seed " + std::to_string(seed));
}

void Driver::queueRandom(const std::vector<int>& values) {
    random_.queue(values);
    // The values 3 and 17 give the line "random 3 17".
    std::string line = "random";
    for (int value : values) {
        line += ' ';
        line += std::to_string(value);
    }
    record(line);
}

void Driver::storeInt(const std::string& key, int value) {
    store_.setInt(key, value);
    record("store int " + quote(key) + " " + std::to_string(value));
}

void Driver::storeText(const std::string& key, const std::string& value) {
    store_.setString(key, value);
    record("store text " + quote(key) + " " + quote(value));
}

void Driver::recordStoreContents() {
    StoreContents contents = storeContents(store_);
    // These lines have the same form as those of storeInt and storeText, so a reader of the record
    // needs no separate case for them.
    for (const auto& [key, value] : contents.ints)
        record("store int " + quote(key) + " " + std::to_string(value));
    for (const auto& [key, value] : contents.texts)
        record("store text " + quote(key) + " " + quote(value));
}

bool Driver::open(const std::string& screen) {
    if (!host_.hasScreen(screen)) return false;
    // Written before the host opens the screen, so it precedes whatever gets recorded during the
    // opening.
    record("open " + word(screen));
    opening_ = true;
    host_.open(screen);
    opening_ = false;
    return true;
}

void Driver::frame(float deltaTime) {
    // Set before the frame runs, so a crash inside it reports this frame and not the one before.
    crashContext().frame = host_.frameCount();
    if (recorder_) recorder_->frameRan(host_.frameCount(), deltaTime);
    // A back key pressed between frames is down for exactly the next one.
    const bool back = backKeyNext_ && controls_.setBackKey;
    // Cleared before the host runs: a press asked for during this frame stays pending for the next
    // one.
    backKeyNext_ = false;
    if (back) controls_.setBackKey(true);
    host_.frame(deltaTime);
    // The key is up again before the checks and afterFrame run.
    if (back) controls_.setBackKey(false);
    if (checking_) {
        std::string violation = checker_.check(host_, store_);
        if (!violation.empty() && onViolation_) onViolation_(violation);
    }
    if (afterFrame) afterFrame();
}

bool Driver::tap(const std::string& name) {
    if (recorder_) record("tap " + word(name));  // the line is made only for a recorder
    // The line above is written even when no control has the name and the result is false.
    return host_.tapByName(name);
}

bool Driver::type(const std::string& name, const std::string& text) {
    // Recorded before the field is looked up, so an attempt that finds no scene or field is in the
    // record as well.
    record("type " + word(name) + " " + quote(text));
    Scene* scene = host_.scene();
    if (!scene) return false;
    return typeInto(scene->findActive(name), text);
}

std::optional<DateTime> parseClockText(const std::string& text) {
    DateTime t;
    // Catches anything after the seconds: a trailing character would make sscanf return 7 instead
    // of 6. The length test turns away unpadded forms such as "2024-3-5 7:8:9", which has 14
    // characters, not 19.
    char tail = 0;
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6)
        return std::nullopt;
    // Six numbers can parse without forming a real date.
    if (!isValid(t)) return std::nullopt;
    return t;
}

// These words and those of isAdsOutcome do not overlap ("skipped" here, "skip" there), so both
// commands can share the one setAdOutcome control.
bool isAdOutcome(const std::string& word) {
    return word == "loaded" || word == "rewarded" || word == "skipped" || word == "failed";
}

bool isAdsOutcome(const std::string& word) {
    return word == "fill" || word == "nofill" || word == "fail-init" || word == "fail-show" ||
           word == "skip";
}

std::string Driver::adsOutcome(const std::string& outcome) {
    if (!controls_.setAdOutcome) return "this host's ad service cannot be scripted";
    if (!isAdsOutcome(outcome)) return "ads takes fill, nofill, fail-init, fail-show or skip";
    record("ads " + outcome);
    controls_.setAdOutcome(outcome);
    return {};
}

std::string Driver::device(const std::string& name) {
    if (!controls_.setDevice) return "this host's device cannot be simulated";
    // "None" is accepted ahead of the lookup; other names must belong to a simulated device.
    if (name != "None" && !findSimulatedDevice(name))
        return "device takes None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL or Pixel3XL_LSR";
    record("device " + name);
    controls_.setDevice(name);
    return {};
}

std::string Driver::model(const std::string& text) {
    if (!controls_.setModel) return "this host's model name cannot be set";
    record("model " + quote(text));
    controls_.setModel(text);
    return {};
}

std::string Driver::keyBack() {
    if (!controls_.setBackKey) return "this host has no back key to press";
    record("key back");
    // Only marks the press; frame puts the key down and up. Two calls before the same frame record
    // two lines but make one press.
    backKeyNext_ = true;
    return {};
}

std::string Driver::setNow(const DateTime& time) {
    if (!controls_.setNow) return "this host's clock cannot be set";
    // Checked before the text is made, so the record holds only times that passed isValid.
    if (!isValid(time)) return "not a date and time";
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    record(std::string("now ") + quote(text));
    controls_.setNow(time);
    return {};
}

std::string Driver::advanceHours(double hours) {
    if (!controls_.setNow || !controls_.now) return "this host's clock cannot be set";
    // The limit is 876000 hours in either direction. NaN needs the isfinite test, since a
    // comparison with NaN is false and would let it through to the rounding.
    if (!std::isfinite(hours) || std::abs(hours) > 24.0 * 365 * 100)
        return "advance takes hours, at most a hundred years";
    // Hours become whole seconds: 1.5 gives 5400, and -0.25 gives -900, which moves the clock
    // back.
    const DateTime moved =
        addSeconds(controls_.now(), static_cast<long long>(std::llround(hours * 3600.0)));
    if (!isValid(moved)) return "the clock would leave the years 1 to 9999";
    // Recorded as the time it reached, so a replay needs no arithmetic of its own.
    return setNow(moved);
}

std::string Driver::adOutcome(const std::string& outcome) {
    if (!controls_.setAdOutcome) return "this host's ad service cannot be scripted";
    if (!isAdOutcome(outcome)) return "ad takes loaded, rewarded, skipped or failed";
    record("ad " + outcome);
    controls_.setAdOutcome(outcome);
    return {};
}

// Everything is checked before the line is recorded and the match touched. The present test must
// come first, because setupChip on the view uses the controller without testing it.
std::string Driver::chip(int index, const std::string& owner, const std::string& status) {
    MatchView match(host_);
    if (!match.present()) return "no match controller on the current screen";
    if (index < 0 || index > 107)
        return "catalogue index " + std::to_string(index) + " is not 0 to 107";
    if (!isPlayer(owner)) return "owner " + owner + " is not player1, player2 or player3";
    if (!isChipStatus(status)) return "status " + status + " is not R or S";
    record("chip " + std::to_string(index) + " " + owner + " " + status);
    match.setupChip(index, owner, status);
    return {};
}

std::string Driver::freeCell(int index) {
    MatchView match(host_);
    if (!match.present()) return "no match controller on the current screen";
    if (index < 0 || index > 107)
        return "catalogue index " + std::to_string(index) + " is not 0 to 107";
    record("free " + std::to_string(index));
    match.setupFree(index);
    return {};
}

std::string Driver::hand(const std::string& player, const std::array<int, 5>& indices) {
    MatchView match(host_);
    if (!match.present()) return "no match controller on the current screen";
    if (!isPlayer(player)) return "player " + player + " is not player1, player2 or player3";
    // The player's slot range must end within the match's slots, or the five cards would have no
    // place to go.
    int needed = slotsOf(player).end;
    if (match.slotCount() < needed) return "this match has no hand slots for " + player;
    // Built while the indices are checked, but recorded only once the whole hand has passed.
    std::string line = "hand " + player;
    for (int index : indices) {
        if ((index < 0 || index > 107) && index != 555) {
            return "hand index " + std::to_string(index) + " is not 0 to 107 or 555";
        }
        line += ' ';
        line += std::to_string(index);
    }
    for (std::size_t a = 0; a < indices.size(); ++a) {
        for (std::size_t b = a + 1; b < indices.size(); ++b) {
            // 555 may repeat, a catalogue index may not: 12, 555, 555, 40, 12 is refused when the
            // first 12 meets the last.
            if (indices[a] != 555 && indices[a] == indices[b]) {
                return "hand index " + std::to_string(indices[a]) + " is given twice";
            }
        }
    }
    record(line);
    match.setupHand(player, indices);
    return {};
}

std::string Driver::network(bool reachable) {
    // Here the switch comes before the record, because only its result tells whether the host can
    // do it.
    if (!host_.platform().device.setNetworkForTesting(reachable))
        return "this host's network cannot be switched";
    record(std::string("net ") + (reachable ? "on" : "off"));
    return {};
}

std::string Driver::turn(const std::string& player) {
    MatchView match(host_);
    if (!match.present()) return "no match controller on the current screen";
    if (!isPlayer(player)) return "player " + player + " is not player1, player2 or player3";
    // The name alone is valid, but a match for two has no such turn to give.
    if (player == "player3" && match.totalPlayers() < 3) return "this match has no player3";
    record("turn " + player);
    match.setupTurn(player);
    return {};
}

}  // namespace jl::sim
