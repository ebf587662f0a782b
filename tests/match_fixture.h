// A standard match opened through the screen host on the headless platform, driven by taps.
#pragma once

#include <functional>
#include <string>

#include "app/ScreenHost.h"
#include "app/Screens.h"
#include "frontend/StoredKeys.h"
#include "game/CardsDatabase.h"
#include "game/PlayerScript.h"
#include "layouts/MainGameLayout.h"
#include "platform/headless/HeadlessPlatform.h"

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
    std::uint64_t seed = 7;
};

class Match {
  public:
    explicit Match(const MatchOptions& options = {})
        : platform(options.seed), host(platform.services) {
        SettingsStore& store = *platform.store;
        store.setString(keys::kSingleOpponent, options.players);
        store.setString(keys::kSingleDifficulty, options.difficulty);
        store.setString(keys::kRandom, options.random);
        store.setString(keys::kSound, options.sound);
        store.setInt(keys::kSelectedChip, options.selectedChip);
        if (options.coins >= 0) store.setInt(keys::kPlayerCoins, options.coins);
        registerScreens(host);
        if (options.testMode) {
            // The layout's testMode switch: the same screen with scripted draws.
            ScreenDefinition scripted{
                buildMainGame,
                {[](ScreenContext& c) { return std::make_unique<CardsDatabase>(c); },
                 [](ScreenContext& c) {
                     auto script = std::make_unique<PlayerScript>(c);
                     script->testMode = true;
                     return script;
                 }}};
            host.registerScreen("MainGame", std::move(scripted));
        }
        host.open("MainGame");
    }

    PlayerScript& script() const { return *host.findComponent<PlayerScript>(); }
    std::vector<Cards>& cards() const { return CardsDatabase::cardsList; }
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

    HeadlessPlatform platform;
    mutable ScreenHost host;
};

}  // namespace jl::test
