// Whole matches of the standard match screen, the human side played by the bot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Bot.h"
#include "scenario/Driver.h"
#include "scenario/MatchAccess.h"

namespace jl::sim {

struct PlaySettings {
    int players = 2;                    // 2 or 3
    std::string difficulty = "medium";  // easy, medium, hard (the level match always plays hard)
    bool randomMode = false;
    bool expert = false;  // the standard match's menu choice is "expert" (it plays "hard")
    std::string mode = "standard";  // play's mode: standard, random, level or tutorial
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

// Seeds the random source, opens "MainMenu" and taps through it as a person does (closing
// what shows, collecting a daily reward on offer, choosing the opponents and the difficulty),
// so the menu writes the match settings; in random mode it taps "multiPlayer" and opponent
// matching finds the opponent (the bot watches the out-of-coins ad when the balance is short)
// and opens the match after its countdown. Then it runs frames, the bot acting before each,
// until the match is over and the tail has run, or the limit is reached. The level mode writes
// the level and opens "LevelGame" as the level selection does; a level match is over when its
// complete or failure panel shows, or the match is decided, and after the tail the bot leaves
// through the panel's control.
// What a match left behind: its frames since firstFrame, its winner, counts and turns. A screen
// that changed under the match (since the opening count) took its controller with it.
void readMatchEnd(MatchReport& report, Driver& driver, const MatchView& match,
                  std::uint64_t opening, std::uint64_t firstFrame);
// A decided match's result by the winner it ended with: won, wonlost or draw.
std::string resultOfWinner(const std::string& winnerAtEnd);

MatchReport playMatch(Driver& driver, HumanBot& bot, const PlaySettings& settings, int number,
                      std::uint64_t seed);

}  // namespace jl::sim
