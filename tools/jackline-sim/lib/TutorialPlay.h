// Whole tutorials of "DemoMainGame", the human side played by a bot that follows the pointers.
#pragma once

#include <cstdint>

#include "Play.h"
#include "scenario/Driver.h"

namespace jl::sim {

// Writes the settings as the main menu does before the tutorial (the player count and the
// difficulty of an ordinary match are left as the settings hold them: the tutorial must not
// care), seeds the random source, opens "DemoMainGame", closes the introduction and plays by
// the pointers: the pointed hand slot, then the pointed cell (the ringed one, or the one under
// the bouncing arrow). A turn whose pointers lead nowhere, or a move that is refused, ends the
// tutorial as stalled.
MatchReport playTutorial(Driver& driver, const PlaySettings& settings, int number,
                         std::uint64_t seed);

}  // namespace jl::sim
