// Finding a player's completed lines: board patterns, corners, reused chips and second lines.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game/SequenceCheck.h"

namespace jl {

// gtest finds this printer by argument-dependent lookup, so it sits in jl itself. That lookup does
// not search the unnamed namespace below, and a failed comparison would then not print start,
// count and direction in this form.
void PrintTo(const SequenceLine& line, std::ostream* os) {
    *os << "{start " << line.start << ", count " << line.count << ", dir " << line.direction << "}";
}

namespace {

using test::BoardRows;

// The value-initialised line stands for an unfilled slot. A case that expects one line still
// compares its second slot with this, so an extra reported line fails the test.
constexpr SequenceLine kNoLine{};

// One board, the player scanned for, and the exact answer. The answer depends on scan order as
// well as on the chips, because the same cells can be named from either end.
struct LineCase {
    const char* situation;
    // Ten strings of ten characters, so a cell is row times ten plus column: the '1' in
    // "...1......" on row 2 is cell 23. A dot is a free cell and a digit is that player's chip.
    // 'A' is a player 1 chip that already belongs to an earlier line; a new line may count one
    // such chip but not two.
    BoardRows rows;
    // Must be a name that playerNamed recognises, because the test dereferences the result without
    // checking it.
    const char* pname;
    // Start cell, chips counted, direction. In these cases direction 1 steps +1, 2 steps -1, 3
    // steps +10, 4 steps -10, 6 steps -11 and 7 steps +9, so {23, 5, 3} is 23, 33, 43, 53, 63. The
    // count is chips, not cells walked: in "A1A11" the walk from corner 0 counts cells 0 and 1,
    // skips the second earlier chip on 2, then counts 3 and 4, giving four chips over five cells.
    SequenceLine first;
    // The first later candidate that may stand beside the first line, which need not be the next
    // line on the board. With rows 10 to 14 and 30 to 34 filled, the walk from 30 in direction 1
    // is refused and the scan goes on until 34 in direction 2 is accepted, hence {34, 5, 2} and
    // not {30, 5, 1}.
    SequenceLine second;
};

// Each case is one board after a move; the scan reports what the match would count.
const LineCase kLineCases[] = {
    {"no chip of the player: nothing, even beside another player's line",
     {"..........", "22222.....", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     kNoLine,
     kNoLine},
    {"chips on 7, 8, 9 and 10, 11: the row ends at 9, no line",
     {".......111", "11........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     kNoLine,
     kNoLine},
    {"column 3, rows 2 to 6: found from row 2 walking down",
     {"..........", "..........", "...1......", "...1......", "...1......", "...1......",
      "...1......", "..........", "..........", ".........."},
     "player1",
     {23, 5, 3},
     kNoLine},
    {"corner 0 and cells 1, 2, 3: a line of four",
     {"1111......", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     {0, 4, 1},
     kNoLine},
    {"corner 0 and cells 1 to 4: still the corner line of four, the walk from 4 is refused",
     {"11111.....", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     {0, 4, 1},
     kNoLine},
    {"cells 1 to 4 beside a free corner: the free corner breaks the line",
     {".1111.....", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     kNoLine,
     kNoLine},
    {"a free cell inside a corner walk breaks it, even with four chips in five",
     {"1.111.....", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     kNoLine,
     kNoLine},
    {"cells 1 to 4 beside an opponent's corner: a corner counts only for its owner",
     {"21111.....", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     kNoLine,
     kNoLine},
    {"corner 90 and cells 80, 70, 60: found from the corner walking up",
     {"..........", "..........", "..........", "..........", "..........", "..........",
      "1.........", "1.........", "1.........", "1........."},
     "player1",
     {90, 4, 4},
     kNoLine},
    {"corner 9 and the diagonal down-left 18, 27, 36",
     {".........2", "........2.", ".......2..", "......2...", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player2",
     {9, 4, 7},
     kNoLine},
    {"corner 99 and the diagonal up-left 88, 77, 66",
     {"..........", "..........", "..........", "..........", "..........", "..........",
      "......3...", ".......3..", "........3.", ".........3"},
     "player3",
     {99, 4, 6},
     kNoLine},
    {"nine chips on 10 to 18: two lines sharing cell 14",
     {"..........", "111111111.", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     {10, 5, 1},
     {14, 5, 1}},
    {"six chips on 20 to 25: the line 21 to 25 shares four cells and is refused",
     {"..........", "..........", "111111....", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     {20, 5, 1},
     kNoLine},
    {"a corner line in the first line's direction sharing no cell is refused",
     {"..........", "11111.....", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", "1111......"},
     "player1",
     {10, 5, 1},
     kNoLine},
    {"a row line and a column line through cell 44: the column starts first in the scan",
     {"..........", "..........", "....1.....", "....1.....", "..11111...", "....1.....",
      "....1.....", "..........", "..........", ".........."},
     "player1",
     {24, 5, 3},
     {42, 5, 1}},
    {"one chip of an earlier line is reused",
     {"..........", "..........", "..........", "..........", "..........", "11A11.....",
      "..........", "..........", "..........", ".........."},
     "player1",
     {50, 5, 1},
     kNoLine},
    {"two chips of earlier lines in five: no line",
     {"..........", "..........", "..........", "..........", "..........", "AA111.....",
      "..........", "..........", "..........", ".........."},
     "player1",
     kNoLine,
     kNoLine},
    {"a corner walk skipping a second earlier chip reaches four at its fifth cell",
     {"A1A11.....", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     {0, 4, 1},
     kNoLine},
    {"a corner line and the line from its last cell",
     {"11111111..", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     {0, 4, 1},
     {3, 5, 1}},
    {"a row line and a corner line walking back onto its last cell",
     {"..........", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", "..11111111"},
     "player1",
     {92, 5, 1},
     {99, 4, 2}},
    {"two separate rows: the second is taken only from its far end, walking back",
     {"..........", "11111.....", "..........", "11111.....", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player1",
     {10, 5, 1},
     {34, 5, 2}},
    {"three lines: only the first and the first accepted second are reported",
     {"..........", ".11111....", "..........", ".......1..", ".......1..", "1......1..",
      ".1.....1..", "..1....1..", "...1......", "....1....."},
     "player1",
     {11, 5, 1},
     {37, 5, 3}},
    {"only the player's own chips count: a third player's chip breaks the line",
     {"..........", "..........", "..........", "22322.....", "..........", "..........",
      "..........", "..........", "..........", ".........."},
     "player2",
     kNoLine,
     kNoLine},
};

// Runs each board through both walkSequences and rules::findSequences against one expected answer,
// so a change made to only one of the two scans shows up here.
TEST(SequenceCheck, BoardPatterns) {
    for (const LineCase& c : kLineCases) {
        // The checks below do not stop the loop, so this label is what tells which board a failure
        // belongs to.
        SCOPED_TRACE(c.situation);
        const rules::Board board = test::boardOf(c.rows);
        const SequencesFound found = walkSequences(board, *rules::playerNamed(c.pname));
        // When several lines exist, the one whose start cell comes first in the scan wins: the
        // column from 24 is reported before the row from 42, although both pass through 44.
        EXPECT_EQ(found.first, c.first);
        EXPECT_EQ(found.second, c.second);
        // The rules' scan on the same board, as the match runs it.
        const SequencesFound onBoard = rules::findSequences(board, *rules::playerNamed(c.pname));
        EXPECT_EQ(onBoard.first, c.first);
        EXPECT_EQ(onBoard.second, c.second);
    }
}

// The scan only reads: no cell changes, not even those of the lines found.
TEST(SequenceCheck, ChangesNothing) {
    const rules::Board before = test::boardOf(kLineCases[10].rows);
    // The scans get a copy that is not const, so one that took its board by mutable reference
    // would still compile, and its writes would show up against the untouched original.
    rules::Board board = before;
    (void)walkSequences(board, rules::Player::One);
    (void)rules::findSequences(board, rules::Player::One);
    EXPECT_EQ(board, before);
}

// The acceptance rule on its own: which candidates may stand beside the first line.
TEST(SequenceCheck, AcceptanceOfASecondLine) {
    // A first line already found and a candidate given only by start cell and direction. No board
    // is involved, so the cases test geometry alone.
    struct Rule {
        // The count matters when reading a case: {0, 4, 1} ends on cell 3, while {1, 5, 1} ends on
        // cell 5, so a candidate three cells further on shares one cell with the former and two
        // with the latter.
        SequenceLine first;
        int s;
        int d;
        bool accepted;
    };
    // On one axis the distance between the starts decides. Forward after 10 to 14, a start at 14
    // is 4 away and shares only cell 14. Walking back, 18 covers 18 to 14, so 8 is needed; 17
    // would also share 13. A corner candidate has four chips, so 99 back to 96 meets 92 to 96 at
    // distance 7, while 98 back to 94 shares two cells. Columns use the same distances times ten:
    // from 10, a start at 90 passes and 80 does not.
    const Rule rules[] = {
        {{10, 5, 1}, 14, 1, true},   // forward, starts on the first's last cell
        {{10, 5, 1}, 11, 1, false},  // forward, shares four cells
        {{10, 5, 1}, 30, 1, false},  // forward, shares none
        {{10, 5, 1}, 10, 3, true},   // another axis
        {{0, 4, 1}, 3, 1, true},     // after a corner line of four
        {{1, 5, 1}, 4, 1, false},    // diff 3 counts only after a corner
        {{10, 5, 1}, 18, 2, true},   // backward, shares one cell
        {{10, 5, 1}, 17, 2, false},  // backward, shares two
        {{92, 5, 1}, 99, 2, true},   // backward corner line onto the last cell
        {{91, 5, 1}, 98, 2, false},  // the same distance from a non-corner
        {{14, 5, 2}, 18, 2, true},   // same backward direction, four apart
        {{14, 5, 2}, 17, 2, false}, {{10, 5, 1}, 50, 4, true},  // backward on another axis
        {{10, 5, 3}, 90, 4, true},                              // column: 8 x 10 apart
        {{10, 5, 3}, 80, 4, false},
    };
    for (const Rule& r : rules) {
        // Prints start and direction only, such as "first 10/1 candidate 14/1"; the first line's
        // count is left out.
        SCOPED_TRACE(testing::Message() << "first " << r.first.start << "/" << r.first.direction
                                        << " candidate " << r.s << "/" << r.d);
        // Whether the player's chips really fill the candidate is not asked here; the board cases
        // above cover that together with this rule.
        EXPECT_EQ(acceptsSecondLine(r.first, r.s, r.d), r.accepted);
    }
}

}  // namespace
}  // namespace jl
