// Whole matches of the standard match screen, the human side played by the bot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Bot.h"
#include "scenario/Driver.h"

namespace jl::sim {

// The kinds of match `play` plays, each on its own screen.
enum class PlayMode { Standard, Level };

struct PlayModeInfo {
    PlayMode mode;
    std::string_view name;    // the --mode word
    std::string_view screen;  // the screen that plays it
};

inline constexpr std::array<PlayModeInfo, 2> kPlayModes{{
    {PlayMode::Standard, "standard", "MainGame"},
    {PlayMode::Level, "level", "LevelGame"},
}};

// The mode of a --mode word; none when unknown.
const PlayModeInfo* findPlayMode(std::string_view name);
const PlayModeInfo& playModeInfo(PlayMode mode);

struct PlaySettings {
    PlayMode mode = PlayMode::Standard;
    int players = 2;                    // 2 or 3
    std::string difficulty = "medium";  // easy, medium, hard (the level match always plays hard)
    bool randomMode = false;
    int level = 0;  // the level mode's level; 0: match k plays level (k - 1) mod 12 + 1
    float deltaTime = 1.0f / 60.0f;
    double gameSecondsLimit = 3600;  // a match not over by then has stalled
    double tailSeconds = 5;          // frames run after the end (the board clearing takes 4.5 s)
    double panelTailSeconds = 0.5;   // after a level's complete or failure panel (it slides in)
};

struct MatchReport {
    int number = 0;
    std::uint64_t seed = 0;
    // won, wonlost, lost, draw; in the level mode also complete or failed; "stalled" when the
    // limit was reached.
    std::string result;
    int level = 0;       // the level played (level mode)
    std::string winner;  // the match's winner field at the end
    std::array<int, 3> seq{};
    int turns = 0;  // turn changes (usedCards)
    std::uint64_t frames = 0;
    bool stalled = false;
};

// Writes the settings as the main menu does (or, in random mode, as opponent matching does; in
// the level mode as the level selection does), seeds the random source, opens the mode's
// screen and runs frames, the bot acting before each, until the match is over and the tail has
// run, or the limit is reached. A level match is over when the complete or the failure panel
// shows, or the match is decided; after the tail the bot leaves through the panel's control.
MatchReport playMatch(Driver& driver, HumanBot& bot, const PlaySettings& settings, int number,
                      std::uint64_t seed);

}  // namespace jl::sim
