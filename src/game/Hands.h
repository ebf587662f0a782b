// Hand slots by player, and whether a record is in any hand.
#pragma once

#include <string_view>
#include <vector>

#include "game/Cards.h"
#include "rules/Hands.h"
#include "rules/Vocabulary.h"

namespace jl {

// The player's seat, 0 to 2: 1 for "player2", 2 for "player3", and 0 for "player1" and any text
// that names nobody.
int seatOf(std::string_view player);
inline int seatOf(rules::Player player) {
    return rules::indexOf(player);
}

// Slots 0..4 are "player1", 5..9 "player2", 10..14 "player3"; each holds a catalogue index or 555.
using SlotRange = rules::SlotRange;
SlotRange slotsOf(std::string_view player);


bool inAnyHand(const std::vector<int>& handCards, int index);

}  // namespace jl
