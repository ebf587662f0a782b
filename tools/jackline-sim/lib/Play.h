// Whole matches of the standard match screen, the human side played by the bot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Bot.h"
#include "scenario/Driver.h"

namespace jl::sim {

struct PlaySettings {
    int players = 2;                    // 2 or 3
    std::string difficulty = "medium";  // easy, medium, hard
    bool randomMode = false;
    std::string mode = "standard";  // a name from playModes()
    float deltaTime = 1.0f / 60.0f;
    double gameSecondsLimit = 3600;  // a match not over by then has stalled
    double tailSeconds = 5;          // frames run after the end (the board clearing takes 4.5 s)
};

struct MatchReport {
    int number = 0;
    std::uint64_t seed = 0;
    std::string result;  // won, wonlost, lost, draw; "stalled" when the limit was reached
    std::string winner;  // the match's winner field at the end
    std::array<int, 3> seq{};
    int turns = 0;  // turn changes (usedCards)
    std::uint64_t frames = 0;
    bool stalled = false;
};

// How a match of a mode begins: what is written and which screens lead to the match. The lead
// returns false when the match screen did not open within its time.
struct PlayMode {
    std::string_view name;
    std::string_view help;  // one line for --help
    bool (*lead)(Driver& driver, const PlaySettings& settings, std::uint64_t seed);
};
const std::vector<PlayMode>& playModes();
const PlayMode* findPlayMode(std::string_view name);

// Writes the settings as the main menu does (or, in random mode, as opponent matching does),
// seeds the random source, opens "MainGame" and runs frames, the bot acting before each, until
// the match is over and the tail has run, or the limit is reached.
MatchReport playMatch(Driver& driver, HumanBot& bot, const PlaySettings& settings, int number,
                      std::uint64_t seed);

}  // namespace jl::sim
