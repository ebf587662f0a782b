// What one finished move changed, as the match tells the mode it is played in: the mode keeps
// its records from this instead of stepping into the move.
#pragma once

#include "rules/Geometry.h"
#include "rules/Sequences.h"
#include "rules/Vocabulary.h"

namespace jl {

struct MoveReport {
    rules::Player mover = rules::Player::One;
    int chipPlaced = kNone;   // the cell that took the mover's chip (a two-eyed Jack's too)
    int chipRemoved = kNone;  // the cell a one-eyed Jack cleared
    int jackPlayed = kNone;   // the Jack record played
    int drawn = -1;           // the record drawn into the hand after the move, -1 for none
    // The lines the move completed, now counted and marked; both, also where the mode counts
    // only one of them.
    rules::SequencesFound sequences;
};

}  // namespace jl
