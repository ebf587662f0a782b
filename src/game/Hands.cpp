// Hand slots by player, and whether a record is in any hand.
#include "game/Hands.h"

#include <algorithm>

#include "rules/Geometry.h"
#include "rules/Hands.h"
#include "rules/Vocabulary.h"

namespace jl {

int seatOf(std::string_view player) {
    return rules::indexOf(rules::playerNamed(player).value_or(rules::Player::One));
}

SlotRange slotsOf(std::string_view player) {
    return rules::slotsOf(rules::playerAt(seatOf(player)));
}

bool inAnyHand(const std::vector<int>& handCards, int index) {
    return std::find(handCards.begin(), handCards.end(), index) != handCards.end();
}

}  // namespace jl
