// A record's texts read off the board, and the status texts read back.
#include "game/BoardTexts.h"

#include <array>
#include <utility>

#include "rules/Geometry.h"
#include "rules/Vocabulary.h"

namespace jl {

// Matches the whole text exactly, so "y", "" or "RS" give no status, and the caller has to handle
// that case.
std::optional<RecordStatus> statusNamed(std::string_view text) {
    constexpr std::array<std::pair<std::string_view, RecordStatus>, 3> kNames{{
        {kStatusFree, RecordStatus::Free},
        {kStatusTaken, RecordStatus::Taken},
        {kStatusInSequence, RecordStatus::InSequence},
    }};
    for (const auto& [name, status] : kNames) {
        if (name == text) return status;
    }
    return std::nullopt;
}

std::string_view statusText(const MatchState& state, int record) {
    if (state.board.recordFree(record)) return kStatusFree;
    // The cell test comes first because only board cells can belong to a sequence; a played Jack
    // is therefore reported as "R" without asking the board about sequences.
    return isBoardCell(record) && state.board.inSequence(record) ? kStatusInSequence : kStatusTaken;
}

std::string ownerText(const MatchState& state, int record) {
    const std::optional<rules::Player> owner = state.recordOwner(record);
    return owner ? std::string(rules::nameOf(*owner)) : std::string();
}

}  // namespace jl
