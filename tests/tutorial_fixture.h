// The tutorial screen opened through the screen host on the headless platform, with a player
// who follows its pointers.
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "app/ScreenHost.h"
#include "game/BoardTexts.h"
#include "game/CardsDatabase.h"
#include "modes/DemoPlayerScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"
#include "state/StoredKeys.h"

namespace jl::test {

struct TutorialOptions {
    std::string players = "2";
    std::string difficulty = "medium";
    std::string sound = "on";
    int coins = -1;  // -1: not stored
    int selectedChip = 1;
    std::uint64_t seed = 7;
    SettingsStore* store = nullptr;  // the platform's memory store when none
};

class Tutorial {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit Tutorial(const TutorialOptions& options = {})
        : platform(options.seed, options.store), host(platform.services) {
        SettingsStore& store = *platform.store;
        store.setString(keys::kSingleOpponent, options.players);
        store.setString(keys::kSingleDifficulty, options.difficulty);
        store.setString(keys::kRandom, "N");
        store.setString(keys::kSound, options.sound);
        store.setInt(keys::kSelectedChip, options.selectedChip);
        if (options.coins >= 0) store.setInt(keys::kPlayerCoins, options.coins);
        registerScreens(host);
        host.open("DemoMainGame");
    }

    DemoPlayerScript& script() const { return *host.findComponent<DemoPlayerScript>(); }
    std::vector<Cards>& cards() const { return host.findComponent<CardsDatabase>()->cardsList; }
    // A record's status ("Y", "R", "S") and owner ("" when none) as the match's board has them.
    std::string status(int index) const { return std::string(statusText(script().state, index)); }
    std::string owner(int index) const { return ownerText(script().state, index); }
    ObjectHandle object(const std::string& name) const { return host.scene()->find(name); }
    bool shown(const std::string& name) const { return object(name).isActiveInHierarchy(); }
    bool tap(const std::string& name) { return host.tapByName(name); }
    bool tapCell(int index) { return tap(std::to_string(idNoOf(index))); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) host.frame(kFrame);
    }
    bool runUntil(const std::function<bool()>& done, int maxFrames = 60 * 60) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            host.frame(kFrame);
        }
        return done();
    }
    bool decided() const {
        return script().state.winner != rules::MatchResult::Undecided ||
               script().state.gameOverShown;
    }
    bool humanToMove() const {
        const auto& s = script().state;
        return s.currentPlayer == rules::Player::One && !s.p1Played && !decided();
    }
    // Waits for the human's turn; false when the match ended instead.
    bool waitForHumanTurn() {
        return runUntil([&] { return humanToMove() || decided(); }) && humanToMove();
    }
    std::size_t soundsPlayed() const { return platform.sound.played.size(); }

    // The hand slot ("card1".."card5") a shown pointer stands over, by position.
    std::optional<std::string> pointedSlot() const {
        for (int k = 1; k <= 5; ++k) {
            ObjectHandle pointer = object("demoHand" + std::to_string(k));
            if (!pointer.isActiveInHierarchy()) continue;
            for (int s = 1; s <= 5; ++s) {
                ObjectHandle slot = object("card" + std::to_string(s));
                if (std::abs(slot.position().x - pointer.position().x) < 1e-3f &&
                    pointer.position().y > slot.position().y)
                    return slot.name();
            }
        }
        return std::nullopt;
    }

    // The cell a shown cell pointer rings, or else the cell under the bouncing arrow: its
    // catalogue index.
    std::optional<int> pointedCell() const {
        for (const char* name : {"demoHand6", "demoHand7", "bonusCardImage"}) {
            ObjectHandle pointer = object(name);
            if (pointer.isActiveInHierarchy()) return cellAt(pointer.position());
        }
        ObjectHandle arrow = object("arrow1");
        // Takes off the arrow's 6 units of height above its cell. With cellAt's tolerance of
        // 0.001, an arrow that has bounced away from that height matches no cell.
        if (arrow.isActiveInHierarchy()) return cellAt(arrow.position() - Vec3{0, 6, 0});
        return std::nullopt;
    }

    std::optional<int> cellAt(Vec3 at) const {
        for (int i = 0; i < kBoardCells; ++i) {
            Vec3 cell = object(std::to_string(idNoOf(i))).position();
            if (std::abs(cell.x - at.x) < 1e-3f && std::abs(cell.y - at.y) < 1e-3f) return i;
        }
        return std::nullopt;
    }

    // Declared before the host, which is built from its services and must be destroyed first.
    HeadlessPlatform platform;
    mutable ScreenHost host;
};

}  // namespace jl::test
