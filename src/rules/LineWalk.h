// The computer's one way of looking along a line: from a chip, step by step in several
// directions at once, counting the owner's chips. Its rules differ only in what a foreign chip
// does and which cell it remembers (the first free cell for a Jack to go on, the first foreign
// chip to take off).
#pragma once

#include <array>
#include <optional>

#include "rules/Board.h"
#include "rules/CellSet.h"
#include "rules/Geometry.h"
#include "rules/Vocabulary.h"

namespace jl::rules {

// The up to four cells a walk from each cell along each direction (0..7 for codes 1..8) passes.
inline constexpr std::array<std::array<CellSet, 8>, kBoardCells> kWalkCells = [] {
    std::array<std::array<CellSet, 8>, kBoardCells> cells{};
    for (int start = 0; start < kBoardCells; ++start)
        for (int i = 0; i < 8; ++i)
            for (int k = 1; k <= kStepsOnBoard[start][i]; ++k)
                cells[start][i].set(start + k * kDirections[i].indexStride);
    return cells;
}();

struct WalkRule {
    enum class Remember { Nothing, FirstFreeCell, FirstForeignPlainChip };
    int directions = 8;         // the walks go along the first n direction codes
    bool foreignBreaks = true;  // a foreign chip takes one off a count of at least one
    Remember remember = Remember::Nothing;
    bool exactlyFour = false;  // the walk ends at a count of exactly four (else four or more)
};

struct WalkHit {
    int direction = 0;       // the code of the walk that ended
    int remembered = kNone;  // the cell it remembered, kNone when it remembers nothing
};

// Walks k = 1..4 cells from start, at each step every direction in order, with the start's chip
// counted: a chip of an earlier line counts once per walk, a plain chip while the count is at
// most three. The first walk whose count reaches four (and that remembered its cell, when it
// remembers one) ends the look.
std::optional<WalkHit> walkLines(const Board& board, int start, CellOwner owner,
                                 const WalkRule& rule);

}  // namespace jl::rules
