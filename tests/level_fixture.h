// A level match opened through the screen host on the headless platform, with helpers that
// build positions and play turns the way the goals are met.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "app/ScreenHost.h"
#include "game/BoardTexts.h"
#include "game/CardsDatabase.h"
#include "match_fixture.h"
#include "modes/LevelGameScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"
#include "state/StoredKeys.h"

namespace jl::test {

struct LevelOptions {
    int level = 1;
    bool storeLevel = true;
    std::string players = "2";
    std::string sound = "on";
    int coins = -1;  // -1: not stored
    std::uint64_t seed = 11;
    SettingsStore* store = nullptr;
};

class LevelMatch {
  public:
    explicit LevelMatch(const LevelOptions& options = {})
        : platform(options.seed, options.store), host(platform.services) {
        SettingsStore& store = *platform.store;
        if (options.storeLevel) store.setInt(keys::kLevel, options.level);
        store.setString(keys::kSingleOpponent, options.players);
        store.setString(keys::kSound, options.sound);
        if (options.coins >= 0) store.setInt(keys::kPlayerCoins, options.coins);
        registerScreens(host);
        host.open("LevelGame");
    }

    LevelGameScript& script() const { return *host.findComponent<LevelGameScript>(); }
    std::vector<Cards>& cards() const { return host.findComponent<CardsDatabase>()->cardsList; }
    // A record's status ("Y", "R", "S") and owner ("" when none) as the match's board has them.
    std::string status(int index) const { return std::string(statusText(script().state, index)); }
    std::string owner(int index) const { return ownerText(script().state, index); }
    ObjectHandle object(const std::string& name) const { return host.scene()->find(name); }
    bool shown(const std::string& name) const { return object(name).isActiveInHierarchy(); }
    bool tap(const std::string& name) { return host.tapByName(name); }
    bool tapCell(int index) { return tap(std::to_string(idNoOf(index))); }
    std::string field(std::string_view name) const {
        return script().field(name).value_or("<none>");
    }
    int storedInt(std::string_view key) const { return platform.store->getInt(key, -1); }

    // Chips of a player on the cells, as if played earlier.
    void chips(const std::string& owner, std::initializer_list<int> cells) {
        for (int cell : cells) script().setupChip(cell, owner, "R");
    }

    // The human plays the card `record` (a catalogue index) on the cell by taps; true when the
    // move was made.
    bool humanPlays(int record, int cell) {
        script().setupHand("player1", {record, kNone, kNone, kNone, kNone});
        tap("card1");
        tapCell(cell);
        return script().state.p1Played;
    }
    // The human puts a chip on the cell with the card it shows.
    bool humanPlaces(int cell) { return humanPlays(cell, cell); }

    // Frames until the running turn has ended (its change timer has run out): the goal check
    // has run and the turn has passed on, or the match stands still.
    void finishTurn() {
        for (int i = 0; i < 60 * 30 && script().state.changeTimer.running; ++i) host.frame(kFrame);
    }
    // The computer's turn with one card in its hand that cannot reach any line: it thinks,
    // moves, and its turn ends.
    void computerTurn(const std::string& player = "player2", int record = 10) {
        script().setupHand(player, {record, kNone, kNone, kNone, kNone});
        if (script().state.currentPlayer != rules::playerNamed(player)) script().setupTurn(player);
        for (int i = 0; i < 60 * 10 && !script().state.changeTimer.running; ++i) host.frame(kFrame);
        finishTurn();
    }

    HeadlessPlatform platform;
    mutable ScreenHost host;
};

}  // namespace jl::test
