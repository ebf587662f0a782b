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
    int level = 0;  // 0: the level mode cycles through the campaign
    bool levelGiven = false;
    bool randomMode = false;
    std::string mode = "standard";
    float deltaTime = 1.0f / 60.0f;
    bool check = false;
    bool json = false;
    bool hash = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> record;
    std::uint64_t frames = 0;
    bool framesGiven = false;
};

int runCli(int argc, char** argv);

int runPlay(const CliOptions& options);
// The names of play's modes, and whether a name is one of them.
bool isPlayMode(const std::string& name);
std::string playModeNames();
int runScript(const CliOptions& options);
int runReplay(const CliOptions& options);
int runMonkeyCommand(const CliOptions& options);
void printHelp();

}  // namespace jl::sim
