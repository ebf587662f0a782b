// Boards for rule tests, written as ten rows of ten characters.
//   '.' free   '1' '2' '3' a chip of player1/2/3   'A' 'B' 'C' a chip of a completed line
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/Cards.h"
#include "game/CardsDatabase.h"
#include "rules/Board.h"
#include "rules/Geometry.h"
#include "rules/Vocabulary.h"

namespace jl::test {

using BoardRows = std::array<std::string_view, 10>;

// The player of a mark, none for '.'.
inline std::optional<rules::Player> playerOf(char mark) {
    switch (mark) {
        case '1':
        case 'A':
            return rules::Player::One;
        case '2':
        case 'B':
            return rules::Player::Two;
        case '3':
        case 'C':
            return rules::Player::Three;
        default:
            return std::nullopt;
    }
}

// The fresh catalogue: the cards of the cells and the Jacks.
inline std::vector<Cards> freshCatalogue() {
    return ::jl::freshCatalogue();
}

inline void placeChip(rules::Board& board, int cell, char mark) {
    if (mark == '.') {
        board.remove(cell);
        return;
    }
    const std::optional<rules::Player> player = playerOf(mark);
    if (!player) throw std::invalid_argument("unknown board mark");
    board.place(cell, *player);
    if (mark >= 'A' && mark <= 'C') board.markSequence(cell);
}

// The board of the drawing; Jack records stay unplayed.
inline rules::Board boardOf(const BoardRows& rows) {
    rules::Board board;
    for (int row = 0; row < 10; ++row) {
        if (rows[row].size() != 10) throw std::invalid_argument("a board row needs ten cells");
        for (int column = 0; column < 10; ++column)
            placeChip(board, 10 * row + column, rows[row][column]);
    }
    return board;
}

// A board given as a list of chips: {cell, mark} pairs on an empty board.
struct Chip {
    int cell;
    char mark;
};
inline rules::Board boardWith(std::initializer_list<Chip> chips) {
    rules::Board board;
    for (const Chip& chip : chips) placeChip(board, chip.cell, chip.mark);
    return board;
}

// Fifteen empty hand slots, with the given cards from the first slot of the range on.
inline std::vector<int> handsWith(int firstSlot, std::initializer_list<int> held) {
    std::vector<int> hands(15, kNone);
    int slot = firstSlot;
    for (int card : held) hands.at(slot++) = card;
    return hands;
}

}  // namespace jl::test
