// The expert opponent: it looks a turn ahead by search instead of following fixed rules. It
// sees what a player at the table sees (the board, the Jacks already played, its own hand, the
// lines each player has) and deals the cards it cannot see at random, consistently with that,
// several times over; each candidate move is played against every deal, the opponents answering
// with their best-looking reply and the expert with its best follow-up from its hand.
#pragma once

#include <optional>

#include "platform/Random.h"
#include "rules/Match.h"
#include "rules/Move.h"

namespace jl {

// A fixed amount of work a move, so that the think time is the same in every build.
struct ExpertBudget {
    int candidates = 10;  // moves searched after the quick look at all of them
    int samples = 16;     // deals of the hidden cards each candidate is played against
};

// The expert's move for the player whose turn it is; none when its hand has no legal move. A
// dead card is exchanged first (the turn stays). Reads nothing of the other hands; its only
// randomness is `random`, and it draws from it the same way whatever the hidden cards are.
std::optional<rules::Move> chooseExpertMove(const rules::Match& match, Random& random,
                                            const ExpertBudget& budget = {});

// The expert's score of a position for player p (higher is better for p), from the board, the
// lines counted and p's hand: open lines, threats of the others, Jacks kept.
double expertScore(const rules::Match& match, rules::Player p);

}  // namespace jl
