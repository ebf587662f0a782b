// The catalogue record's status, owner and card, read as what they say. The record keeps them as
// the texts the catalogue is built and saved with ("Y", "R", "S"; "player1" ...; "j1", "j2"):
// these are the only places in the match that read those texts back.
#pragma once

#include <optional>
#include <string_view>

#include "game/Cards.h"
#include "rules/Vocabulary.h"

namespace jl {

inline constexpr std::string_view kStatusFree = "Y";        // no chip; a Jack not yet played
inline constexpr std::string_view kStatusTaken = "R";       // a chip lies on it; a Jack played
inline constexpr std::string_view kStatusInSequence = "S";  // a chip of a completed sequence

inline bool isFree(const Cards& record) {
    return record.status == kStatusFree;
}
inline bool isTaken(const Cards& record) {
    return record.status == kStatusTaken;
}
inline bool inSequence(const Cards& record) {
    return record.status == kStatusInSequence;
}

// The player whose chip lies on the cell, or who played the Jack; none for "".
inline std::optional<rules::Player> recordOwner(const Cards& record) {
    return rules::playerNamed(record.playerName);
}

// The cards a match tells apart from the suit-and-rank ones, by the record's cardName.
inline bool isCornerCard(std::string_view cardName) {
    return cardName == "j";
}
inline bool isOneEyedJackCard(std::string_view cardName) {
    return cardName == "j1";
}
inline bool isTwoEyedJackCard(std::string_view cardName) {
    return cardName == "j2";
}

}  // namespace jl
