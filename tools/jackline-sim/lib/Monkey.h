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
    std::uint64_t namesTyped = 0;   // names typed into the profile's name field
    std::map<std::string, std::uint64_t> screensOpened;
};

// Starts at "MainMenu" when the game has it, else at "MainGame" (after writing a random
// player count, difficulty and mode as the main menu or opponent matching would). On about
// one frame in six it taps one of: the name of an object of the current scene, a board cell, a
// hand slot, one of the menu's controls, one of the quit, exit and replay controls, or a name
// that exists nowhere; about one frame in 60 it types a name into the profile's name field
// when that shows (and taps "save" after every other one); about one frame in 900 it presses
// the back key, and when the game quits it is started again at the start screen, one start in
// three as for a new player (the tutorial not yet played, so that "ssNext" leads to it). When a
// finished match has offered no way on for a minute of game time (a screen it leads to is not
// in this build), or after half a minute of game time in the tutorial (which leads on only
// through the moves it points at), the monkey opens the start screen again.
MonkeyReport runMonkey(Driver& driver, std::uint64_t frames, std::uint64_t seed);

}  // namespace jl::sim
