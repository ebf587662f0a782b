// Which chip the computer's one-eyed Jack removes: threats, their refinement, and blockers.
#include <gtest/gtest.h>

#include <optional>

#include "ai/ComputerPlayer.h"
#include "board_fixture.h"
#include "platform/SeededRandom.h"

namespace jl {
namespace {

using test::BoardRows;

// Lies outside the offsets 0 to 3 that a draw can give, so it can't be mistaken for a real r.
constexpr int kNoDraw = -1;

// One board and the answer expected from it. The rows hold ten characters each, and a cell's
// number is row times 10 plus column: "1111......" as the fifth string fills 40, 41, 42 and 43. A
// digit is that player's ordinary chip, a dot a free cell, and 'A' a chip of player1 that already
// belongs to a finished line.
struct TargetCase {
    // Printed as the trace of a failing check, which is what tells the table's rows apart in the
    // output.
    const char* situation;
    BoardRows rows;
    // Counted from the threat's start: with the start on 41, r 3 gives 44. If the offset lands on
    // a free cell the start itself is the answer, as with r 2 on 40, 41, 43, 44.
    int r;  // the refinement's draw, or kNoDraw when none may be drawn
    // Empty when the Jack finds no chip to take. Being optional keeps that answer apart from cell
    // 0, which is a real cell.
    std::optional<int> target;
};

// The computer is player2 throughout; player1 and player3 are its opponents.
const TargetCase kTargetCases[] = {
    // A bare threat: no chip is supported, so the draw picks among 40 to 43.
    {"threat 40-43, r 0",
     {"..........", "..........", "..........", "..........", "1111......", "..........",
      "..........", "..........", "..........", ".........."},
     0,
     40},
    {"threat 40-43, r 1",
     {"..........", "..........", "..........", "..........", "1111......", "..........",
      "..........", "..........", "..........", ".........."},
     1,
     41},
    {"threat 40-43, r 3",
     {"..........", "..........", "..........", "..........", "1111......", "..........",
      "..........", "..........", "..........", ".........."},
     3,
     43},
    {"threat 40-43 and a chip on 52 that supports 41 (41 + 11): 41, without a draw",
     {"..........", "..........", "..........", "..........", "1111......", "..1.......",
      "..........", "..........", "..........", ".........."},
     kNoDraw,
     41},
    {"the start chip supported by 50 (40 + 10) is kept when no later chip is",
     {"..........", "..........", "..........", "..........", "1111......", "1.........",
      "..........", "..........", "..........", ".........."},
     2,
     40},
    {"threat 40, 41, 43, 44 with 42 free: r 2 lands on the free cell, so the start 40",
     {"..........", "..........", "..........", "..........", "11.11.....", "..........",
      "..........", "..........", "..........", ".........."},
     2,
     40},
    {"threat 40, 41, 43, 44 with 42 free: r 1 gives 41",
     {"..........", "..........", "..........", "..........", "11.11.....", "..........",
      "..........", "..........", "..........", ".........."},
     1,
     41},
    {"the computer's chip on 43 breaks 40, 41, 42, 44: no threat, and no blocker either",
     {"..........", "..........", "..........", "..........", "11121.....", "..........",
      "..........", "..........", "..........", ".........."},
     kNoDraw,
     std::nullopt},
    {"a third player's chip breaks the count like the computer's",
     {"..........", "..........", "..........", "..........", "11311.....", "..........",
      "..........", "..........", "..........", ".........."},
     kNoDraw,
     std::nullopt},
    {"a third player's own threat counts too",
     {"..........", "..........", "..........", "..........", "..........", "..........",
      "..........", "3333......", "..........", ".........."},
     0,
     70},
    {"40 is from an earlier line: the threat is found from 41 at its third step; r 3 gives 44",
     {"..........", "..........", "..........", "..........", "A1111.....", "..........",
      "..........", "..........", "..........", ".........."},
     3,
     44},
    {"a threat down column 9 where 19 + 1 is the next row's 20: 19 counts as supported",
     {".........1", ".........1", "1........1", ".........1", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     kNoDraw,
     19},
    {"a threat ending at the row's end looks at 36 + 4 = 40, off the line, supported by 30",
     {"..........", "..........", "..........", "1.....1111", "1.........", "..........",
      "..........", "..........", "..........", ".........."},
     kNoDraw,
     40},
    {"the computer's 60, 61, 62 and 64 around an opponent's 63: the blocker 63",
     {"..........", "..........", "..........", "..........", "..........", "..........",
      "22212.....", "..........", "..........", ".........."},
     kNoDraw,
     63},
    {"the computer's 60 to 63 and an opponent's finished chip on 64: never removed",
     {"..........", "..........", "..........", "..........", "..........", "..........",
      "2222A.....", "..........", "..........", ".........."},
     kNoDraw,
     std::nullopt},
    {"a blocker on a down-right diagonal 1, 12, 23, [34], 45",
     {".2........", "..2.......", "...2......", "....1.....", ".....2....", "..........",
      "..........", "..........", "..........", ".........."},
     kNoDraw,
     34},
    {"no blocker walk down-left or up-right: 4, 13, 22, [31], 40 is not seen",
     {"....2.....", "...2......", "..2.......", ".1........", "2.........", "..........",
      "..........", "..........", "..........", ".........."},
     kNoDraw,
     std::nullopt},
    {"the blocker from 5 comes before the threat that starts on 10",
     {".....22212", "1111......", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     kNoDraw,
     8},
    {"a threat starting before the computer's own line wins over its blocker",
     {"1111......", "..........", "..........", "..........", "..........", "..........",
      "22212.....", "..........", "..........", ".........."},
     1,
     1},
    {"nothing to remove on the board",
     {"..........", "..........", "..........", "....1.....", "....12....", "..........",
      "..........", "..........", "..........", ".........."},
     kNoDraw,
     std::nullopt},
};

TEST(OneEyedJackTarget, ThreatsRefinementAndBlockers) {
    for (const TargetCase& c : kTargetCases) {
        SCOPED_TRACE(c.situation);
        const rules::Board board = test::boardOf(c.rows);
        // Made anew for each row, so that the draw count starts at zero and no queued value
        // reaches the next row.
        ScriptedRandom random;
        // Queued before the call, since the draw happens inside it. Rows with kNoDraw queue
        // nothing.
        if (c.r != kNoDraw) random.queue(c.r);
        EXPECT_EQ(chooseOneEyedJackTarget(board, *rules::playerNamed("player2"), random),
                  c.target);
        // The target alone can't show whether a draw took place: with 50 supporting 40 and r 2 the
        // answer is the start, 40, yet one draw is expected. Read after the call above, which does
        // the drawing.
        EXPECT_EQ(random.draws(), c.r == kNoDraw ? 0u : 1u) << "one draw exactly when refining";
    }
}

// The refinement's draw is uniform over 0 to 3: every offset comes up and none beyond.
TEST(OneEyedJackTarget, RefinementDrawCoversTheFourOffsets) {
    // The same bare threat as in the table's first rows. No other chip supports one of the four,
    // so the choice is left to the draw on every pass.
    const rules::Board board = test::boardWith({{40, '1'}, {41, '1'}, {42, '1'}, {43, '1'}});
    // The fixed seed makes the run repeatable. The generator stays outside the loop so that it
    // moves on from call to call; built inside, it would start over and give the same target 200
    // times.
    SeededRandom random(7);
    bool seen[4] = {};
    // With four equally likely offsets, 200 draws leave practically no chance of missing one.
    for (int i = 0; i < 200; ++i) {
        // Here the computer is player3, while the table has it as player2; player1's chips are an
        // opponent's for both.
        const std::optional<int> target =
            chooseOneEyedJackTarget(board, *rules::playerNamed("player3"), random);
        // These three checks must end the test on failure, not merely record it: an empty target
        // can't be read, and a target of 39 or 44 would index seen at -1 or 4.
        ASSERT_TRUE(target.has_value());
        ASSERT_GE(*target, 40);
        ASSERT_LE(*target, 43);
        seen[*target - 40] = true;
    }
    // Asks that each offset came up at least once; how often each did is not compared.
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

}  // namespace
}  // namespace jl
