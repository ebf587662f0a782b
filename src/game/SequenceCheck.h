// Finding completed lines ("sequences") of one player on the board. Pure: reads the catalogue
// and changes nothing; the match controller counts and animates what it finds.
#pragma once

#include <string_view>
#include <vector>

#include "game/Board.h"
#include "game/Cards.h"

namespace jl {

struct SequenceLine {
    int start = kNone;  // catalogue index of the start cell, 555 for none
    int count = 0;      // 4 for a corner line, 5 otherwise; 0 for none
    int direction = 0;  // direction code 1..8; 0 for none
    bool exists() const { return start != kNone; }
    friend bool operator==(const SequenceLine&, const SequenceLine&) = default;
};

struct SequencesFound {
    SequenceLine first;
    SequenceLine second;
    friend bool operator==(const SequencesFound&, const SequencesFound&) = default;
};

// The scan of the match's sequence check for pname: at most two lines, the second one only
// when the acceptance rule takes it.
SequencesFound findSequences(const std::vector<Cards>& cards, std::string_view pname);

// Whether a candidate starting at s in direction d may be recorded beside the first line.
bool acceptsSecondLine(const SequenceLine& first, int s, int d);

}  // namespace jl
