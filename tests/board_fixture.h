// Boards for rule tests, written as ten rows of ten characters.
//   '.' free   '1' '2' '3' a chip ("R") of player1/2/3   'A' 'B' 'C' a chip of a completed line
//   ("S")
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Geometry.h"
#include "game/Cards.h"
#include "game/CardsDatabase.h"

namespace jl::test {

using BoardRows = std::array<std::string_view, 10>;

inline const char* playerOf(char mark) {
    switch (mark) {
        case '1':
        case 'A':
            return "player1";
        case '2':
        case 'B':
            return "player2";
        case '3':
        case 'C':
            return "player3";
        default:
            return "";
    }
}

// The fresh catalogue with no chip on it.
inline std::vector<Cards> freshCatalogue() {
    return ::jl::freshCatalogue();
}

inline void placeChip(std::vector<Cards>& cards, int cell, char mark) {
    // Whole strings are moved in: assigning literals trips a false -Wrestrict of GCC 12 at -O3.
    Cards& card = cards.at(cell);
    if (mark == '.') {
        card.status = std::string("Y");
        card.playerName = std::string();
        return;
    }
    std::string player = playerOf(mark);
    if (player.empty()) throw std::invalid_argument("unknown board mark");
    card.status = std::string((mark >= 'A' && mark <= 'C') ? "S" : "R");
    card.playerName = std::move(player);
}

// The catalogue with the chips of the drawing; Jack records stay unplayed.
inline std::vector<Cards> boardOf(const BoardRows& rows) {
    std::vector<Cards> cards = freshCatalogue();
    for (int row = 0; row < 10; ++row) {
        if (rows[row].size() != 10) throw std::invalid_argument("a board row needs ten cells");
        for (int column = 0; column < 10; ++column)
            placeChip(cards, 10 * row + column, rows[row][column]);
    }
    return cards;
}

// A board given as a list of chips: {cell, mark} pairs on an empty board.
struct Chip {
    int cell;
    char mark;
};
inline std::vector<Cards> boardWith(std::initializer_list<Chip> chips) {
    std::vector<Cards> cards = freshCatalogue();
    for (const Chip& chip : chips) placeChip(cards, chip.cell, chip.mark);
    return cards;
}

// A Jack record played by someone: it can no longer be drawn.
inline void playJackRecord(std::vector<Cards>& cards, int index, std::string_view player) {
    cards.at(index).status = std::string("R");
    cards.at(index).playerName = std::string(player);
}

// Fifteen empty hand slots, with the given cards from the first slot of the range on.
inline std::vector<int> handsWith(int firstSlot, std::initializer_list<int> held) {
    std::vector<int> hands(15, kNone);
    int slot = firstSlot;
    for (int card : held) hands.at(slot++) = card;
    return hands;
}

}  // namespace jl::test
