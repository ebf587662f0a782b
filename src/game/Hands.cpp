// Hand slots and lookups by card name.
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

std::vector<int> findCard(const std::vector<Cards>& cards, std::string_view cardName) {
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        if (cards[i].cardName == cardName) found.push_back(i);
    }
    return found;
}

std::vector<int> findCardId(const std::vector<Cards>& cards, std::string_view cardName) {
    std::vector<int> found;
    for (const Cards& card : cards) {
        if (card.cardName == cardName) found.push_back(card.idNo);
    }
    return found;
}

bool inAnyHand(const std::vector<int>& handCards, int index) {
    return std::find(handCards.begin(), handCards.end(), index) != handCards.end();
}

}  // namespace jl
