// The catalogue record's status and owner, read as what they say. The record keeps them as the
// texts the catalogue is built and saved with ("Y", "R", "S"; "player1" ...); these are the only
// places that read those texts back.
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

}  // namespace jl
