// The command line of jackline-sim: options, dispatch and the commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Play.h"

namespace jl::sim {

struct CliOptions {
    std::string command;
    std::vector<std::string> positional;
    int matches = 1;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    int players = 2;
    std::string difficulty = "medium";
    std::string opponent = "classic";  // "expert": the menu's expert instead of the difficulty
    bool opponentGiven = false;        // balance: only the classic computer's or the expert's rows
    std::string human = "bot";         // "expert": the expert plays the human's side
    int level = 0;                     // 0: the level mode cycles through the campaign
    bool levelGiven = false;
    bool randomMode = false;
    std::string mode = "standard";
    float deltaTime = 1.0f / 60.0f;
    bool check = false;
    bool json = false;
    bool hash = false;
    std::optional<std::string> dataDir;
    bool matchSave = false;  // keep the unfinished match in the data folder too
    std::optional<std::string> record;
    std::optional<std::string> out;  // balance: the JSON's file (default: standard output)
    bool engine = false;             // balance: the matches on the rules alone
    std::uint64_t frames = 0;
    bool framesGiven = false;
};

int runCli(int argc, char** argv);

int runPlay(const CliOptions& options);
// The names of play's modes, and whether a name is one of them.
bool isPlayMode(const std::string& name);
std::string playModeNames();
// How play plays one match of that mode (the standard match for a name it does not know).
using PlayFunction = MatchReport (*)(Driver&, HumanBot&, const PlaySettings&, int, std::uint64_t);
PlayFunction playFunctionOf(const std::string& mode);
int runBalance(const CliOptions& options);
int runScript(const CliOptions& options);
int runReplay(const CliOptions& options);
int runMonkeyCommand(const CliOptions& options);
void printHelp();

}  // namespace jl::sim
