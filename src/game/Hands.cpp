// Hand slots and lookups by card name.
#include "game/Hands.h"

#include <algorithm>

#include "rules/Geometry.h"

namespace jl {

// Any name other than "player2" or "player3", an empty one included, gets the first player's
// slots.
SlotRange slotsOf(std::string_view player) {
    if (player == "player2") return {5, 10};
    if (player == "player3") return {10, 15};
    return {0, 5};
}

// Status is ignored, so taken cells and played Jacks are returned too; an unknown name gives an
// empty list.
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

// The range test must come first, since it guards cards[index]. It also turns away the empty-slot
// value 555, which lies beyond the catalogue's 108 records.
bool isDrawable(const std::vector<Cards>& cards, const std::vector<int>& handCards, int index) {
    return index >= 0 && index < static_cast<int>(cards.size()) && !inAnyHand(handCards, index) &&
           cards[index].status == "Y";
}

}  // namespace jl
