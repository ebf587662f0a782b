// The expert on the human's side: it sees what the human sees (the board, the Jacks played,
// the five cards its slots show, the sequences counted) and chooses by the expert's search.
// The bot on the screen and the engine-only runner build its view by the same function, so
// both paths play the same matches from the same seeds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "BotChoice.h"
#include "platform/Random.h"
#include "rules/Match.h"
#include "rules/Move.h"

namespace jl::sim {

// The match as the human's side sees it, its turn: the hand's cards become catalogue records
// (the first free record of each card that no other slot took), the other hands are empty.
rules::Match humanView(const rules::Board& board, const BotHand& hand,
                       const std::array<int, 3>& sequences, int players);

// The expert's move for the human's side from that view; none when nothing can be played.
std::optional<rules::Move> chooseHumanExpertMove(const rules::Board& board, const BotHand& hand,
                                                 const std::array<int, 3>& sequences, int players,
                                                 Random& random);

// The seed of the human expert's own random source for the match with that seed: its search
// never draws from the match's stream.
std::uint64_t humanExpertSeed(std::uint64_t matchSeed);

}  // namespace jl::sim
