// The scan on the board's cell sets against the cell-by-cell walk, over many random boards: from
// sparse to full, two and three players, with and without finished chips.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/SequenceCheck.h"
#include "platform/SeededRandom.h"
#include "rules/Sequences.h"

namespace jl {
namespace {

constexpr int kBoards = 120000;

// A board whose fill, player count and share of finished chips vary from board to board, so
// that lines, corner lines, reused chips and second lines all come up often.
rules::Board randomBoard(SeededRandom& random) {
    rules::Board board;
    const int fill = random.range(30, 101);       // percent of cells taken
    const int players = random.range(1, 4);       // owners drawn from the first 1..3 players
    const int finished = random.range(0, 4) * 8;  // percent of chips from an earlier line
    for (int c = 0; c < kBoardCells; ++c) {
        if (random.range(0, 100) >= fill) continue;
        board.place(c, rules::playerAt(random.range(1, players + 1) - 1));
        if (random.range(0, 100) < finished) board.markSequence(c);
    }
    return board;
}

TEST(RulesSequences, SameLinesAsTheWalkOnRandomBoards) {
    SeededRandom random(20);
    int withLine = 0;
    int withTwo = 0;
    int cornerLines = 0;
    for (int b = 0; b < kBoards; ++b) {
        const rules::Board board = randomBoard(random);
        for (int p = 0; p < rules::kMaxPlayers; ++p) {
            const rules::Player player = rules::playerAt(p);
            const SequencesFound expected = walkSequences(board, player);
            const SequencesFound found = rules::findSequences(board, player);
            ASSERT_EQ(found, expected) << "board " << b << ", player " << p + 1;
            withLine += expected.first.exists();
            withTwo += expected.second.exists();
            cornerLines += expected.first.count == 4;
        }
    }
    // The boards must reach the interesting cases, or the comparison proves little.
    EXPECT_GT(withLine, kBoards / 4);
    EXPECT_GT(withTwo, kBoards / 10);
    EXPECT_GT(cornerLines, kBoards / 50);
}

}  // namespace
}  // namespace jl
