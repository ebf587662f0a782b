// Random taps on random frames, following whatever screens they open.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "scenario/Driver.h"

namespace jl::sim {

struct MonkeyReport {
    std::uint64_t frames = 0;
    std::uint64_t taps = 0;
    std::uint64_t tapsThatHit = 0;  // taps on an active control
    std::uint64_t restarts = 0;     // the start screen opened again by the monkey
    std::uint64_t quits = 0;        // the game quit (the back key on the menu) and started again
    std::map<std::string, std::uint64_t> screensOpened;
};

// Starts at "MainMenu" when the game has it, else at "MainGame" (after writing a random
// player count, difficulty and mode as the main menu or opponent matching would). On about
// one frame in six it taps one of: the name of an object of the current scene, a board cell, a
// hand slot, one of the menu's controls, one of the quit, exit and replay controls, or a name
// that exists nowhere; about one frame in 900 it presses the back key, and when the game quits
// it is started again at the start screen. When a
// finished match has offered no way on for a minute of game time (a screen it leads to is not
// in this build), the monkey opens the start screen again.
MonkeyReport runMonkey(Driver& driver, std::uint64_t frames, std::uint64_t seed);

}  // namespace jl::sim
