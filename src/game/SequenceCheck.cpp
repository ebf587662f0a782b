// The board scan that finds a player's completed lines, and the rule that admits a second line.
#include "game/SequenceCheck.h"

#include <algorithm>
#include <array>

namespace jl {

namespace {

// A line that starts on a corner held by the player needs only four chips; every other line
// needs all five.
bool qualifies(int start, int count) {
    if (isCorner(start)) return count == 4 || count == 5;
    return count == 5;
}

// What the walks need of a cell, read once per check rather than once per visit.
struct CellView {
    bool own = false;       // a chip of the player looking for lines
    bool finished = false;  // a chip of an earlier line, whoever's
    bool chip = false;      // any other chip
};

// One step of a walk: the counter rule of the sequence check, with at most one chip of an
// earlier sequence reused per line.
void countCell(const CellView& cell, int& n, bool& reusedSequenceChip) {
    if (!reusedSequenceChip && cell.finished && cell.own) {
        ++n;
        reusedSequenceChip = true;
    } else if (n >= 1 && !cell.own) {
        // A free cell breaks a line just as a foreign chip does.
        --n;
    } else if (cell.chip && cell.own) {
        ++n;
    }
    // Otherwise unchanged: a second finished chip of the player neither counts nor breaks the
    // line.
}

// Every walk of the check laid out once: the cell k steps from a start along a direction, or
// -1 where that step leaves the board.
struct Walks {
    std::array<std::array<std::array<signed char, 5>, 8>, kBoardCells> cell{};
};

constexpr Walks makeWalks() {
    Walks walks;
    for (int s = 0; s < kBoardCells; ++s) {
        for (const Direction& dir : kDirections) {
            for (int k = 0; k <= 4; ++k) {
                walks.cell[s][dir.code - 1][k] =
                    static_cast<signed char>(stepOnBoard(s, dir, k) ? s + k * dir.indexStride : -1);
            }
        }
    }
    return walks;
}

constexpr Walks kWalks = makeWalks();

}  // namespace

SequencesFound walkSequences(const rules::Board& cellsOf, rules::Player player) {
    // No lines yet.
    SequencesFound found;
    const int cells = kBoardCells;
    std::array<CellView, kBoardCells> board{};
    for (int c = 0; c < cells; ++c) {
        const bool finished = cellsOf.inSequence(c);
        board[c] = {cellsOf.ownedBy(c, player), finished, !cellsOf.isFree(c) && !finished};
    }

    // Every start cell of the player, walking all eight directions one step at a time.
    for (int s = 0; s < cells; ++s) {
        if (!board[s].own) continue;
        std::array<int, 8> n{};
        std::array<bool, 8> reused{};
        const auto& walks = kWalks.cell[s];
        for (int k = 0; k <= 4; ++k) {
            for (const Direction& dir : kDirections) {
                const int i = dir.code - 1;
                const int c = walks[i][k];
                if (c < 0 || c >= cells) continue;
                countCell(board[c], n[i], reused[i]);
                if (n[i] < 4 || !qualifies(s, n[i])) continue;

                SequenceLine line{s, n[i], dir.code};
                if (!found.first.exists()) {
                    found.first = line;
                } else if (acceptsSecondLine(found.first, s, dir.code)) {
                    found.second = line;
                    return found;
                }
            }
        }
    }
    return found;
}

}  // namespace jl
