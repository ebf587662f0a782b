// The one path of every input into the host.
#include "scenario/Driver.h"

#include "game/Hands.h"
#include "platform/Device.h"
#include "scenario/MatchAccess.h"
#include "scenario/Recorder.h"
#include "scenario/StoreView.h"
#include "scenario/Words.h"

namespace jl::sim {

Driver::Driver(ScreenHost& host, ScriptedRandom& random, SettingsStore& store)
    : host_(host), random_(random), store_(store) {
    previousHook_ = host_.onScreenOpened;
    host_.onScreenOpened = [this](const std::string& id) { onScreenOpened(id); };
}

Driver::~Driver() {
    host_.onScreenOpened = previousHook_;
}

void Driver::enableChecks(std::function<void(const std::string&)> onViolation) {
    checking_ = true;
    onViolation_ = std::move(onViolation);
    checker_.screenOpened();
}

void Driver::record(const std::string& line) {
    if (recorder_) recorder_->line(host_.frameCount(), line);
}

void Driver::onScreenOpened(const std::string& id) {
    checker_.screenOpened();
    ++screensOpened_;
    if (!opening_) {
        gameOpened_.emplace_back(host_.frameCount(), id);
        record("screen " + word(id));
    }
    if (previousHook_) previousHook_(id);
}

void Driver::seed(std::uint64_t seed) {
    seed_ = seed;
    crashContext().seed = seed;
    random_.reseed(seed);
    record("seed " + std::to_string(seed));
}

void Driver::queueRandom(const std::vector<int>& values) {
    random_.queue(values);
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
    for (const auto& [key, value] : contents.ints)
        record("store int " + quote(key) + " " + std::to_string(value));
    for (const auto& [key, value] : contents.texts)
        record("store text " + quote(key) + " " + quote(value));
}

bool Driver::open(const std::string& screen) {
    if (!host_.hasScreen(screen)) return false;
    record("open " + word(screen));
    opening_ = true;
    host_.open(screen);
    opening_ = false;
    return true;
}

void Driver::frame(float deltaTime) {
    crashContext().frame = host_.frameCount();
    if (recorder_) recorder_->frameRan(host_.frameCount(), deltaTime);
    host_.frame(deltaTime);
    if (checking_) {
        std::string violation = checker_.check(host_, store_);
        if (!violation.empty() && onViolation_) onViolation_(violation);
    }
    if (afterFrame) afterFrame();
}

bool Driver::tap(const std::string& name) {
    record("tap " + word(name));
    return host_.tapByName(name);
}

std::string Driver::chip(int index, const std::string& owner, const std::string& status) {
    MatchView match(host_);
    if (!match.present()) return "no match controller on the current screen";
    if (index < 0 || index > 107)
        return "catalogue index " + std::to_string(index) + " is not 0 to 107";
    if (!isPlayer(owner)) return "owner " + owner + " is not player1, player2 or player3";
    if (status != "R" && status != "S") return "status " + status + " is not R or S";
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
    int needed = slotsOf(player).end;
    if (match.slotCount() < needed) return "this match has no hand slots for " + player;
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
    if (!host_.platform().device.setNetworkForTesting(reachable))
        return "this host's network cannot be switched";
    record(std::string("net ") + (reachable ? "on" : "off"));
    return {};
}

std::string Driver::turn(const std::string& player) {
    MatchView match(host_);
    if (!match.present()) return "no match controller on the current screen";
    if (!isPlayer(player)) return "player " + player + " is not player1, player2 or player3";
    if (player == "player3" && match.totalPlayers() < 3) return "this match has no player3";
    record("turn " + player);
    match.setupTurn(player);
    return {};
}

}  // namespace jl::sim
