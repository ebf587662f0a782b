// The texts a catalogue record's place on the board is written with where the match meets the
// outside: the save, the scripts' setup and answers, the session hash and the tools. Inside the
// match the board is the MatchState's, and no rule reads these texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/MatchState.h"

namespace jl {

inline constexpr std::string_view kStatusFree = "Y";        // no chip; a Jack not yet played
inline constexpr std::string_view kStatusTaken = "R";       // a chip lies on it; a Jack played
inline constexpr std::string_view kStatusInSequence = "S";  // a chip of a completed sequence

// What a status text says of a record.
enum class RecordStatus { Free, Taken, InSequence };
std::optional<RecordStatus> statusNamed(std::string_view text);
// "R" or "S": the statuses a chip may be given.
inline bool isChipStatus(std::string_view text) {
    const std::optional<RecordStatus> status = statusNamed(text);
    return status && *status != RecordStatus::Free;
}

// A record's status and owner texts as the board has them: "Y", "R" or "S", and the owner's
// "player1" ... or "" when none.
std::string_view statusText(const MatchState& state, int record);
std::string ownerText(const MatchState& state, int record);

}  // namespace jl
