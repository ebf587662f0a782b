// The sequence scan walking the board cell by cell, as the match first counted lines, kept beside
// the rules' scan on cell sets so that the two can be compared on many boards.
#pragma once

#include "rules/Board.h"
#include "rules/Geometry.h"
#include "rules/Sequences.h"

namespace jl {

using rules::acceptsSecondLine;
using rules::SequenceLine;
using rules::SequencesFound;

// The scan of the match's sequence check for the player: at most two lines, the second one only
// when the acceptance rule takes it.
SequencesFound walkSequences(const rules::Board& board, rules::Player player);

}  // namespace jl
