// The hands: five slots a player, "player1" 0..4, "player2" 5..9, "player3" 10..14; each slot
// holds a catalogue index or 555 (kNone).
#pragma once

#include <algorithm>
#include <vector>

#include "rules/Board.h"
#include "rules/Geometry.h"
#include "rules/Vocabulary.h"

namespace jl::rules {

inline constexpr int kHandSize = 5;

struct SlotRange {
    int begin;
    int end;  // one past the last slot
};
inline constexpr SlotRange slotsOf(Player p) {
    return {kHandSize * indexOf(p), kHandSize * indexOf(p) + kHandSize};
}

inline bool inAnyHand(const std::vector<int>& hands, int index) {
    return std::find(hands.begin(), hands.end(), index) != hands.end();
}

// Drawable: a record in no slot that is still free (a free cell's card, a free corner's "j",
// an unplayed Jack).
inline bool isDrawable(const Board& board, const std::vector<int>& hands, int index) {
    return index >= 0 && index < kCatalogueSize && board.recordFree(index) &&
           !inAnyHand(hands, index);
}

inline int cardsHeld(const std::vector<int>& hands, Player p) {
    const SlotRange range = slotsOf(p);
    int held = 0;
    for (int slot = range.begin; slot < range.end && slot < static_cast<int>(hands.size()); ++slot)
        held += hands[slot] != kNone;
    return held;
}

}  // namespace jl::rules
