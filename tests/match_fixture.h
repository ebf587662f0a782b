// A standard match opened through the screen host on the headless platform, driven by taps.
#pragma once

#include <functional>
#include <string>

#include "app/ScreenHost.h"
#include "game/BoardTexts.h"
#include "game/CardsDatabase.h"
#include "game/PlayerScript.h"
#include "layouts/MainGameLayout.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"
#include "state/StoredKeys.h"

namespace jl::test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct MatchOptions {
    std::string players = "2";
    std::string difficulty = "medium";
    std::string random = "N";
    std::string sound = "on";
    int selectedChip = 1;
    int coins = -1;  // -1: not stored
    bool testMode = false;
    bool storeRandom = true;                         // false: "Seq Random" stays absent
    std::string oppoName{}, oppoAvatar{}, avatar{};  // stored when not empty
    std::uint64_t seed = 7;
    SettingsStore* store = nullptr;  // the platform's memory store when none
    // When not empty the match starts from the main menu, past the tutorial, by tapping the
    // player count and then this choice ("easy" ... "expert"); the players and difficulty above
    // are then the menu's to write.
    std::string menuChoice{};
};

inline constexpr Color kHighlightTint{1, 0.92156863f, 0.015686275f, 1};

class Match {
  public:
    explicit Match(const MatchOptions& options = {})
        : platform(options.seed, options.store), host(platform.services) {
        SettingsStore& store = *platform.store;
        if (options.menuChoice.empty()) {
            store.setString(keys::kSingleOpponent, options.players);
            store.setString(keys::kSingleDifficulty, options.difficulty);
        }
        if (options.storeRandom) store.setString(keys::kRandom, options.random);
        store.setString(keys::kSound, options.sound);
        store.setInt(keys::kSelectedChip, options.selectedChip);
        if (options.coins >= 0) store.setInt(keys::kPlayerCoins, options.coins);
        if (!options.oppoName.empty()) store.setString(keys::kOppoName, options.oppoName);
        if (!options.oppoAvatar.empty()) store.setString(keys::kOppoAvatar, options.oppoAvatar);
        if (!options.avatar.empty()) store.setString(keys::kAvatar, options.avatar);
        registerScreens(host);
        if (options.testMode) {
            // The layout's testMode switch: the same screen with scripted draws.
            ScreenDefinition scripted{
                buildMainGame,
                {[](ScreenContext& c) { return std::make_unique<CardsDatabase>(c); },
                 [](ScreenContext& c) {
                     auto script = std::make_unique<PlayerScript>(c);
                     script->state.testMode = true;
                     return script;
                 }}};
            host.registerScreen("MainGame", std::move(scripted));
        }
        if (options.menuChoice.empty()) {
            host.open("MainGame");
            return;
        }
        store.setString(keys::kDemo, "Yes");
        host.open("MainMenu");
        host.tapByName("singlePlayer");
        host.tapByName(options.players == "3" ? "player2" : "player1");
        host.tapByName(options.menuChoice);
        for (int i = 0; i < 600 && host.currentScreen() != "MainGame"; ++i) host.frame(kFrame);
    }

    PlayerScript& script() const { return *host.findComponent<PlayerScript>(); }
    std::vector<Cards>& cards() const { return host.findComponent<CardsDatabase>()->cardsList; }
    // A record's status ("Y", "R", "S") and owner ("" when none) as the match's board has them.
    std::string status(int index) const { return std::string(statusText(script().state, index)); }
    std::string owner(int index) const { return ownerText(script().state, index); }
    ObjectHandle object(const std::string& name) const { return host.scene()->find(name); }
    bool tap(const std::string& name) { return host.tapByName(name); }
    // Taps the board cell of a catalogue index.
    bool tapCell(int index) { return tap(std::to_string(idNoOf(index))); }

    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) host.frame(dt);
    }
    // Runs frames until the condition holds; false when it did not within the limit.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 60 * 60, float dt = kFrame) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            host.frame(dt);
        }
        return done();
    }
    std::string field(std::string_view name) const {
        return script().field(name).value_or("<none>");
    }

    // The human may move now: their turn, no move made yet, no result.
    bool humanToMove() const {
        const PlayerScript& s = script();
        return s.state.currentPlayer == rules::Player::One && !s.state.p1Played &&
               s.state.winner == rules::MatchResult::Undecided && !s.state.gameOverShown;
    }
    bool decided() const {
        return script().state.winner != rules::MatchResult::Undecided ||
               script().state.gameOverShown;
    }

    // One move of the human the way a person makes it: tap a hand card, then a cell it lit up
    // (for a two-eyed Jack any free cell, for a one-eyed Jack an opponent's plain chip).
    // False when no card in the hand could be played.
    bool playHumanTurnByTaps() {
        for (int k = 1; k <= 5; ++k) {
            const std::string slot = "card" + std::to_string(k);
            if (!object(slot).isActiveInHierarchy()) continue;
            tap(slot);
            const std::string selected = script().field("cname").value_or("");
            for (int cell : targetsFor(selected)) {
                tapCell(cell);
                if (script().state.p1Played) return true;
            }
        }
        return false;
    }

    std::vector<int> targetsFor(const std::string& selected) const {
        std::vector<int> targets;
        const MatchState& state = script().state;
        for (int i = 0; i < kBoardCells; ++i) {
            if (selected == "j2") {
                if (state.board.isFree(i)) targets.push_back(i);
            } else if (selected == "j1") {
                if (state.plainChip(i) && !state.board.ownedBy(i, rules::Player::One))
                    targets.push_back(i);
            } else if (object(std::to_string(idNoOf(i))).tint() == kHighlightTint) {
                targets.push_back(i);
            }
        }
        return targets;
    }

    // Plays until the match has a result: the bot moves whenever the human may.
    bool playToEnd(int maxFrames = 60 * 60 * 30) {
        for (int i = 0; i < maxFrames && !decided(); ++i) {
            if (humanToMove()) playHumanTurnByTaps();
            host.frame(kFrame);
        }
        return decided();
    }

    HeadlessPlatform platform;
    mutable ScreenHost host;
};

}  // namespace jl::test
