// The expert's advice for the player to move: the move it would make in that seat. Its sampling
// runs on a random source of its own, seeded by the caller, so that asking for advice never
// changes what the match draws next.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/Match.h"
#include "rules/Move.h"

namespace jl {

// The move the expert suggests for the player whose turn it is; none when the hand has nothing
// to play or exchange. A dead card is suggested for exchange (it keeps the turn and brings a
// card) unless a card of the hand wins the match at once. The same match and seed always give
// the same advice.
std::optional<rules::Move> expertHint(const rules::Match& match, std::uint64_t seed);

// Whether the move, made now, wins the match for the player to move.
bool winsAtOnce(const rules::Match& match, const rules::Move& move);

}  // namespace jl
