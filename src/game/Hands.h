// Hand slots and lookups by card name over the catalogue.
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

// The catalogue indices whose cardName equals the name, in increasing order.
std::vector<int> findCard(const std::vector<Cards>& cards, std::string_view cardName);
// The same, with the records' idNo values.
std::vector<int> findCardId(const std::vector<Cards>& cards, std::string_view cardName);

bool inAnyHand(const std::vector<int>& handCards, int index);

}  // namespace jl
