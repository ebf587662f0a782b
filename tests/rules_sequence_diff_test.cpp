// The scan on the board's cell sets against the scan on the catalogue's text records, over many
// random boards: from sparse to full, two and three players, with and without finished chips.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/CardsDatabase.h"
#include "game/RulesBoard.h"
#include "game/SequenceCheck.h"
#include "platform/SeededRandom.h"
#include "rules/Sequences.h"

namespace jl {
namespace {

constexpr int kBoards = 120000;

// A board whose fill, player count and share of finished chips vary from board to board, so
// that lines, corner lines, reused chips and second lines all come up often.
std::vector<Cards> randomBoard(SeededRandom& random) {
    std::vector<Cards> cards = freshCatalogue();
    const int fill = random.range(30, 101);       // percent of cells taken
    const int players = random.range(1, 4);       // owners drawn from the first 1..3 players
    const int finished = random.range(0, 4) * 8;  // percent of chips from an earlier line
    for (int c = 0; c < kBoardCells; ++c) {
        if (random.range(0, 100) >= fill) continue;
        cards[c].playerName = "player" + std::to_string(random.range(1, players + 1));
        cards[c].status = random.range(0, 100) < finished ? "S" : "R";
    }
    return cards;
}

TEST(RulesSequences, SameLinesAsTheCatalogueScanOnRandomBoards) {
    SeededRandom random(20);
    int withLine = 0;
    int withTwo = 0;
    int cornerLines = 0;
    for (int b = 0; b < kBoards; ++b) {
        const std::vector<Cards> cards = randomBoard(random);
        const rules::Board board = boardOf(cards);
        for (int p = 0; p < rules::kMaxPlayers; ++p) {
            const rules::Player player = rules::playerAt(p);
            const SequencesFound expected = findSequences(cards, rules::nameOf(player));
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
