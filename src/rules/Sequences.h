// Finding a player's completed lines ("sequences") on the board. Pure: reads the board and
// changes nothing; the match counts what it finds and marks the cells.
#pragma once

#include <array>

#include "rules/Board.h"
#include "rules/Geometry.h"

namespace jl::rules {

struct SequenceLine {
    int start = kNone;  // catalogue index of the start cell, 555 for none
    int count = 0;      // 4 for a corner line, 5 otherwise; 0 for none
    int direction = 0;  // direction code 1..8; 0 for none
    bool exists() const { return start != kNone; }
    // The line's cells in walking order from its start: four for a corner line.
    std::array<int, 5> cells() const;
    friend bool operator==(const SequenceLine&, const SequenceLine&) = default;
};

struct SequencesFound {
    SequenceLine first;
    SequenceLine second;
    int lines() const { return first.exists() ? (second.exists() ? 2 : 1) : 0; }
    friend bool operator==(const SequencesFound&, const SequencesFound&) = default;
};

// At most two lines of p, the second one only when the acceptance rule takes it. The scan goes
// through p's chips in cell order, and at each start step by step, all directions at a step.
SequencesFound findSequences(const Board& board, Player p);

// Whether a candidate starting at s in direction d may be recorded beside the first line.
bool acceptsSecondLine(const SequenceLine& first, int s, int d);

}  // namespace jl::rules
