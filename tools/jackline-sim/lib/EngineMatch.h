// Whole matches on the rules alone: the bot's reckoning and the computer choose moves, the one
// step carries them out; no screen, no frames. A match of the standard mode as `play` plays
// it, only thousands of times faster.
#pragma once

#include <cstdint>

#include "Play.h"
#include "rules/Vocabulary.h"

namespace jl::sim {

// Who plays each side: the bot or the expert on the human's, the classic computer or the
// expert on the others' (the expert is dealt the cards of the difficulty, "hard" on the menu).
struct EngineSides {
    bool humanExpert = false;
    bool opponentExpert = false;
};

// One match of `players` (2 or 3) against the computer at `difficulty`, seeded as `play` seeds
// match `number`: the deal, then turn after turn until the match is decided. The report's
// result is won, wonlost or draw, or stalled when the human's side is left with nothing to
// play while cards can still be drawn (the screen's match would wait for it forever); it has
// no frames.
MatchReport playEngineMatch(int players, rules::Difficulty difficulty, int number,
                            std::uint64_t seed, const EngineSides& sides = {});

}  // namespace jl::sim
