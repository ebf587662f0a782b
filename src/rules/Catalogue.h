// The card catalogue as data: which card every board cell shows, the eight Jack records, and
// the small number each card goes by in the rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
// clang-format off
inline constexpr std::array<std::string_view, kBoardCells> kBoardCardNames{
    "j",  "d6", "d7", "d8", "d9", "d10", "dq", "dk", "da", "j",    // row 0
    "h2", "d5", "ha", "hk", "hq", "h10", "h9", "h8", "h7", "fa",   // row 1
    "h3", "d4", "f2", "b6", "b7", "b8",  "b9", "b10", "h6", "fk",  // row 2
    "h4", "d3", "f3", "b5", "d6", "d7",  "d8", "bq", "h5", "fq",   // row 3
    "h5", "d2", "f4", "b4", "d5", "d2",  "d9", "bk", "h4", "f10",  // row 4
    "h6", "ba", "f5", "b3", "d4", "d3",  "d10", "ba", "h3", "f9",  // row 5
    "h7", "bk", "f6", "b2", "da", "dk",  "dq", "fa", "h2", "f8",   // row 6
    "h8", "bq", "f7", "f8", "f9", "f10", "fq", "fk", "b2", "f7",   // row 7
    "h9", "b10", "b9", "b8", "b7", "b6", "b5", "b4", "b3", "f6",   // row 8
    "j",  "h10", "hq", "hk", "ha", "f2", "f3", "f4", "f5", "j",    // row 9
};
// clang-format on

// The card of a catalogue record (a board cell or a Jack record, 0..107).
Card cardOfRecord(int index);
// The card's name as the pictures and the catalogue write it ("d6", "j", "j1", "j2").
std::string_view cardName(Card card);
// The card a name names; none for a name no card has ("dj").
std::optional<Card> cardNamed(std::string_view name);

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
