// Where the computer's two-eyed Jack goes: the free cell that completes four of five.
#include <gtest/gtest.h>

#include <optional>

#include "ai/ComputerPlayer.h"
#include "board_fixture.h"

namespace jl {
namespace {

using test::BoardRows;

// One drawn position and the answer wanted from it. The rows are the whole input besides the
// player: no hand, difficulty or random draw takes part in the choice.
struct Case {
    const char* situation;
    BoardRows rows;
    // Must be a name that rules::playerNamed knows, because the test dereferences its result
    // unchecked.
    const char* player;
    // Counted as 10 * row + column, so 42 is row 4, column 2. Empty means the Jack is declined; 0
    // is a real answer, the top left corner.
    std::optional<int> cell;
};

// Several drawings differ from a neighbour in one respect, so keep the blocking chips when
// editing. On the rising diagonal, player1's chip on 81 closes the down-left walk from 45, which
// leaves 36 as the only completing cell. In the last drawing both 43 (below 3, 13, 23, 33) and 54
// (after 50 to 53) would complete five, so the answer shows which start is tried first.
const Case kCases[] = {
    {"chips on 20 to 23, 24 free: found from 20 walking right",
     {"..........", "..........", "2222......", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player2",
     24},
    {"chips on 21 to 24, 20 free, 25 the opponent's: the walk left from 24 takes 20",
     {"..........", "..........", ".22221....", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player2",
     20},
    {"chips on 40, 41, 43, 44: the gap 42",
     {"..........", "..........", "..........", "..........", "22.22.....", "..........",
      "..........", "..........", "..........", ".........."},
     "player2",
     42},
    {"a rising diagonal 72, 63, 54, 45 with 36 free and 81 taken: no up-right walk, declined",
     {"..........", "..........", "..........", "..........", ".....2....", "....2.....",
      "...2......", "..2.......", ".1........", ".........."},
     "player2",
     std::nullopt},
    {"the same axis seen from its top: 36, 45, 54, 63 walking down-left to the free 72",
     {"..........", "..........", ".......1..", "......2...", ".....2....", "....2.....",
      "...2......", "..........", "..........", ".........."},
     "player2",
     72},
    {"chips on 1 to 4, the opponent on 5, corner 0 free: the walk left reaches the corner",
     {".22221....", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player2",
     0},
    {"two free cells in five: the first free cell of a walk is the only one it can take",
     {"..........", "..........", "..........", "..........", "..........", "..........",
      "2..22.....", "..........", "..........", ".........."},
     "player2",
     std::nullopt},
    {"the start chip counts even from an earlier line, and one more such chip on the way",
     {"..........", "..........", "..........", "BB22......", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player2",
     34},
    {"only the player's own chips: player3 ignores player2's line",
     {"..........", "..........", "2222......", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player3",
     std::nullopt},
    {"the lowest start wins: the column from 3 before the row from 50",
     {"...3......", "...3......", "...3......", "...3......", "..........", "3333......",
      "..........", "..........", "..........", ".........."},
     "player3",
     43},
};

TEST(TwoEyedJack, ChoosesTheCellThatCompletesALine) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.situation);
        // A row that is not ten characters long throws here, so a mistyped drawing fails instead
        // of shifting its cells.
        const rules::Board board = test::boardOf(c.rows);
        // Both sides are optionals: a declined Jack equals only an empty expectation, never cell
        // 0.
        EXPECT_EQ(chooseTwoEyedJackCell(board, *rules::playerNamed(c.player)), c.cell);
    }
}

}  // namespace
}  // namespace jl
