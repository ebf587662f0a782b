// The card catalogue as data: which card every board cell shows, the eight Jack records, and
// the small number each card goes by in the rules.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rules/Geometry.h"

namespace jl::rules {

// A card's number: 0 for a corner's "j", 1..48 for the suit-and-rank cards in the order the
// board first shows them, then the two kinds of Jack.
using Card = std::uint8_t;
inline constexpr Card kCornerCard = 0;
inline constexpr Card kOneEyedJack = 49;
inline constexpr Card kTwoEyedJack = 50;
inline constexpr int kCardKinds = 51;

// The card name of every board cell, row by row: the board's one table. Each of the 48
// suit-and-rank cards is on two cells; "j" on the four corners.
extern const std::array<std::string_view, kBoardCells> kBoardCardNames;

// The card of a catalogue record (a board cell or a Jack record, 0..107).
Card cardOfRecord(int index);
// The card's name as the pictures and the catalogue write it ("d6", "j", "j1", "j2").
std::string_view cardName(Card card);

// The records that carry a card: both cells of a board card, the four corners of "j", the
// four records of a Jack kind; in increasing order.
struct RecordsOfCard {
    std::array<std::uint8_t, 4> index{};
    int count = 0;
    const std::uint8_t* begin() const { return index.data(); }
    const std::uint8_t* end() const { return index.data() + count; }
};
const RecordsOfCard& recordsOf(Card card);

}  // namespace jl::rules
