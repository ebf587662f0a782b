// A crowded mid-match board for the benchmarks of the rules.
#pragma once

#include <cstdint>

#include "platform/SeededRandom.h"
#include "rules/Board.h"
#include "rules/Geometry.h"

namespace jl::bench {

// Four cells in five taken, shared by three players, every tenth chip from an earlier line.
inline rules::Board crowdedBoard(std::uint64_t seed) {
    rules::Board board;
    SeededRandom random(seed);
    for (int c = 0; c < kBoardCells; ++c) {
        if (random.range(0, 5) == 0) continue;
        board.place(c, rules::playerAt(random.range(1, 4) - 1));
        if (random.range(0, 10) == 0) board.markSequence(c);
    }
    return board;
}

}  // namespace jl::bench
