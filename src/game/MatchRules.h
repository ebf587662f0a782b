// The rule steps of a match that need no screen: whose turn comes next, what can still be drawn
// or played, and the draws themselves. The match controller carries their answers out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Cards.h"
#include "game/MatchState.h"
#include "platform/Random.h"
#include "rules/Board.h"

namespace jl {

// The player whose turn follows `player`'s among `totalPlayers` (2 or 3); the human after the
// third player whatever the count.
rules::Player turnAfter(rules::Player player, int totalPlayers);

// Whether one of the human's cards can still go somewhere: a card with a free cell, a two-eyed
// Jack while any cell is free, a one-eyed Jack while an opponent's chip may be taken.
bool humanHasPlayableCard(const rules::Board& board, const std::vector<int>& handCards);

// One draw for the human: up to 22 attempts, random picks over 0..106 first (the scripted picks
// in test mode), the lowest drawable index at the last two, on the match's board. `forced`, when
// given, may replace each attempt's pick before it is checked. The index drawn, or -1.
int drawForHuman(MatchState& state, Random& random, const std::function<int(int)>& forced = {});

// One draw for a computer player: as the human's, but "easy" picks no Jack and no corner 99,
// and at "medium" each computer may take at most two Jacks. The index drawn, or -1.
int drawForComputer(MatchState& state, rules::Player player, Random& random);

}  // namespace jl
