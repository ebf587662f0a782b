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

// Seeds the random source, opens "MainMenu" and taps through it as a person does (closing
// what shows, collecting a daily reward on offer, choosing the opponents and the difficulty),
// so the menu writes the match settings; in random mode it taps "multiPlayer" and opponent
// matching finds the opponent (the bot watches the out-of-coins ad when the balance is short)
// and opens the match after its countdown. Then it runs frames, the bot acting before each,
// until the match is over and the tail has run, or the limit is reached.
MatchReport playMatch(Driver& driver, HumanBot& bot, const PlaySettings& settings, int number,
                      std::uint64_t seed);

}  // namespace jl::sim
