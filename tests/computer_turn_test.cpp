// A computer turn: Jacks first, a card beside its own chip, any free cell, dead-card swaps.
#include <gtest/gtest.h>

#include <utility>

#include "ai/ComputerPlayer.h"
#include "board_fixture.h"
#include "platform/SeededRandom.h"

namespace jl {

void PrintTo(const ComputerTurn& turn, std::ostream* os) {
    *os << "{action " << static_cast<int>(turn.action) << ", slot " << turn.slot << ", card "
        << turn.card << ", cell " << turn.cell << ", replacements " << turn.replacements << "}";
}

namespace {

using Action = ComputerTurn::Action;

// Scripted draws that also remember every range asked for.
class RecordingRandom : public Random {
  public:
    ScriptedRandom script;
    std::vector<std::pair<int, int>> ranges;
    int range(int low, int high) override {
        ranges.emplace_back(low, high);
        return script.range(low, high);
    }
};

struct Turn {
    rules::Board board;
    std::vector<int> hands;
    std::string player = "player2";
    std::string difficulty = "hard";
    int p2Jacks = 0;
    int p3Jacks = 0;
    RecordingRandom random;

    ComputerTurn play() {
        ComputerContext context{board,
                                hands,
                                *rules::playerNamed(player),
                                rules::difficultyNamed(difficulty),
                                p2Jacks,
                                p3Jacks,
                                random};
        return compPlayer(context);
    }
};

ComputerTurn board(int slot, int card, int cell, int replacements = 0) {
    return {Action::PlayBoardCard, slot, card, cell, replacements};
}

// Every cell taken by a chip of an old line of player1, except the given free cells.
rules::Board crowdedExcept(std::initializer_list<int> freeCells) {
    rules::Board board;
    for (int c = 0; c < 100; ++c) test::placeChip(board, c, 'A');
    for (int c : freeCells) test::placeChip(board, c, '.');
    return board;
}

// A Jack in slot 7 is offered before the board cards in slots 5 and 6.
TEST(ComputerTurn, JackIsOfferedBeforeBoardCards) {
    Turn turn;
    turn.board = test::boardWith({{20, '2'}, {21, '2'}, {22, '2'}, {23, '2'}});
    turn.hands = test::handsWith(5, {1, 2, 104});
    EXPECT_EQ(turn.play(), (ComputerTurn{Action::PlayTwoEyedJack, 7, 104, 24, 0}));

    // Without a line to finish the Jack declines; then d6 goes on 34, which sees the chip on 37.
    Turn declined;
    declined.board = test::boardWith({{37, '2'}});
    declined.hands = test::handsWith(5, {1, 2, 104});
    EXPECT_EQ(declined.play(), board(5, 1, 34));
}

// The first Jack that finds a cell decides, in slot order, whatever its kind.
TEST(ComputerTurn, FirstJackWithACellIsPlayed) {
    Turn turn;
    // player1 threatens on row 4; player2 could finish row 2 with a two-eyed Jack.
    turn.board = test::boardWith({{20, '2'},
                                  {21, '2'},
                                  {22, '2'},
                                  {23, '2'},
                                  {40, '1'},
                                  {41, '1'},
                                  {42, '1'},
                                  {43, '1'},
                                  {52, '1'}});
    turn.hands = test::handsWith(5, {100, 104});
    EXPECT_EQ(turn.play(), (ComputerTurn{Action::PlayOneEyedJack, 5, 100, 41, 0}));
    turn.hands = test::handsWith(5, {104, 100});
    EXPECT_EQ(turn.play(), (ComputerTurn{Action::PlayTwoEyedJack, 5, 104, 24, 0}));
}

// Which cell a board card goes on, by the seven rays and then by any free cell.
TEST(ComputerTurn, BoardCardPlacement) {
    struct Case {
        const char* situation;
        rules::Board chips;
        std::vector<int> hands;
        ComputerTurn expected;
    };
    const Case cases[] = {
        {"the only chip 32 lies up-right of 41, which is not looked at: d2 goes on its own cell 45",
         test::boardWith({{32, '2'}}), test::handsWith(5, {45}), board(5, 45, 45)},
        {"the same hand with the chip on 30, up-left of 41: d2 goes beside it on 41",
         test::boardWith({{30, '2'}}), test::handsWith(5, {45}), board(5, 45, 41)},
        {"an own chip four cells right of 34, behind an opponent's chip: d6 goes on 34",
         test::boardWith({{35, '1'}, {38, '2'}}), test::handsWith(5, {1}), board(5, 1, 34)},
        {"a card beside an own chip wins over an earlier slot that fits only anywhere",
         test::boardWith({{30, '2'}}), test::handsWith(5, {2, 45}), board(6, 45, 41)},
        {"a chip at 20 is not right of 19, it is the next row: fa goes on its own cell 67",
         test::boardWith({{20, '2'}}), test::handsWith(5, {67}), board(5, 67, 67)},
        {"own cell 41 taken, twin 45 free: played on the twin", test::boardWith({{41, '1'}}),
         test::handsWith(5, {41}), board(5, 41, 45)},
        {"a corner card whose corner is taken goes on the first free corner",
         test::boardWith({{0, '1'}}), test::handsWith(5, {0}), board(5, 0, 9)},
        {"a corner card beside an own chip: the corner that sees it", test::boardWith({{89, '2'}}),
         test::handsWith(5, {0}), board(5, 0, 99)},
        {"empty slots and Jacks without a cell are passed over", test::boardWith({}),
         test::handsWith(5, {kNone, 104, 7}), board(7, 7, 7)},
        {"player3 plays from slots 10 to 14 and sees only its own chips",
         test::boardWith({{30, '2'}}), test::handsWith(10, {45}), board(10, 45, 45)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Turn turn;
        turn.board = c.chips;
        turn.hands = c.hands;
        turn.player = c.expected.slot >= 10 ? "player3" : "player2";
        const std::vector<int> before = turn.hands;
        EXPECT_EQ(turn.play(), c.expected);
        EXPECT_EQ(turn.hands, before) << "a move leaves the hand to the controller";
        EXPECT_TRUE(turn.random.ranges.empty());
    }
}

// A dead card (both d6 cells taken) is swapped for the draw, then the turn is decided again.
TEST(ComputerTurn, DeadCardIsReplacedAndTheTurnDecidedAgain) {
    Turn turn;
    turn.board = test::boardWith({{1, '1'}, {34, '1'}});
    turn.hands = test::handsWith(5, {1});
    turn.random.script.queue(60);
    EXPECT_EQ(turn.play(), board(5, 60, 60, 1));
    EXPECT_EQ(turn.hands[5], 60);
    EXPECT_EQ(turn.random.ranges, (std::vector<std::pair<int, int>>{{0, 107}}));
}

// Nothing to play and every free cell's card in someone's hand: what each difficulty gives.
TEST(ComputerTurn, ReplacementJacksByDifficulty) {
    struct Case {
        const char* difficulty;
        int p2Jacks;
        int replacement;  // 555: the dead card stays and the turn has no move
        int p2JacksAfter;
    };
    const Case cases[] = {
        {"easy", 0, kNone, 0},    // the scan stops before the Jacks
        {"hard", 0, 100, 0},      // the first unplayed Jack
        {"medium", 0, 100, 1},    // the scan is allowed to reach the Jacks once more
        {"medium", 2, kNone, 2},  // allowance used up: the scan stops before the Jacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " with " << c.p2Jacks << " Jacks");
        Turn turn;
        // Only cell 50 is free, and player1 holds its card; player2 holds a dead d6.
        turn.board = crowdedExcept({50});
        turn.hands = test::handsWith(5, {1});
        turn.hands[0] = 50;
        turn.difficulty = c.difficulty;
        turn.p2Jacks = c.p2Jacks;
        turn.random.script.queue(7);  // a taken cell: the draw misses, the scan decides
        const ComputerTurn result = turn.play();
        // A one-eyed Jack finds nothing on a board of finished lines: no move either way.
        EXPECT_EQ(result.action, Action::NoMove);
        EXPECT_EQ(result.replacements, c.replacement == kNone ? 0 : 1);
        EXPECT_EQ(turn.hands[5], c.replacement == kNone ? 1 : c.replacement);
        EXPECT_EQ(turn.p2Jacks, c.p2JacksAfter);
    }
}

// "easy": every draw is from 0 to 98, so a Jack never arrives by a replacement.
TEST(ComputerTurn, EasyDrawsOnlyBoardCells) {
    Turn turn;
    turn.difficulty = "easy";
    turn.board = test::boardWith({{1, '1'}, {34, '1'}});
    turn.hands = test::handsWith(5, {1});
    turn.random.script.queue(30);
    EXPECT_EQ(turn.play(), board(5, 30, 30, 1));
    EXPECT_EQ(turn.random.ranges, (std::vector<std::pair<int, int>>{{0, 99}}));
}

// "medium" after two Jacks were allowed to player2: a Jack drawn is redrawn from 0 to 98.
TEST(ComputerTurn, MediumRedrawsAJackAfterTwoAllowances) {
    Turn turn;
    turn.difficulty = "medium";
    turn.p2Jacks = 2;
    turn.board = test::boardWith({{1, '1'}, {34, '1'}});
    turn.hands = test::handsWith(5, {1});
    turn.random.script.queue({103, 60});
    EXPECT_EQ(turn.play(), board(5, 60, 60, 1));
    EXPECT_EQ(turn.p2Jacks, 2);
    EXPECT_EQ(turn.random.ranges, (std::vector<std::pair<int, int>>{{0, 107}, {0, 99}}));

    // With one allowance left the Jack is taken and uses it up; it finds no target and the
    // computer has no move.
    Turn allowed;
    allowed.difficulty = "medium";
    allowed.p2Jacks = 1;
    allowed.board = test::boardWith({{1, '1'}, {34, '1'}});
    allowed.hands = test::handsWith(5, {1});
    allowed.random.script.queue(103);
    EXPECT_EQ(allowed.play(), (ComputerTurn{Action::NoMove, -1, -1, -1, 1}));
    EXPECT_EQ(allowed.hands[5], 103);
    EXPECT_EQ(allowed.p2Jacks, 2);

    // player3 has its own allowance.
    Turn third;
    third.player = "player3";
    third.difficulty = "medium";
    third.p2Jacks = 2;
    third.board = test::boardWith({{1, '1'}, {34, '1'}});
    third.hands = test::handsWith(10, {1});
    third.random.script.queue(103);
    EXPECT_EQ(third.play().replacements, 1);
    EXPECT_EQ(third.hands[10], 103);
    EXPECT_EQ(third.p3Jacks, 1);
    EXPECT_EQ(third.p2Jacks, 2);
}

// A two-eyed Jack whose four records are played is dead too and is swapped.
TEST(ComputerTurn, UsedUpJackKindIsDead) {
    Turn turn;
    turn.board = test::boardWith({});
    for (int j = 104; j <= 107; ++j) turn.board.playJack(j);
    turn.hands = test::handsWith(5, {105});
    turn.random.script.queue(12);
    EXPECT_EQ(turn.play(), board(5, 12, 12, 1));
}

// Only the first dead card is swapped per decision; the one after it waits its turn.
TEST(ComputerTurn, OneSwapPerDecision) {
    Turn turn;
    turn.board = test::boardWith({{1, '1'}, {34, '1'}, {2, '1'}, {35, '1'}});
    turn.hands = test::handsWith(5, {1, 2});
    turn.random.script.queue(60);
    EXPECT_EQ(turn.play(), board(5, 60, 60, 1));
    EXPECT_EQ(turn.hands[6], 2);
}

// A full board ends the match at once: no draw, no swap.
TEST(ComputerTurn, NoFreeCellMeansNoMove) {
    Turn turn;
    turn.board = crowdedExcept({});
    turn.hands = test::handsWith(5, {1, 2, 3});
    EXPECT_EQ(turn.play(), ComputerTurn{});
    EXPECT_EQ(turn.hands, test::handsWith(5, {1, 2, 3}));
    EXPECT_TRUE(turn.random.ranges.empty());
}

// Jacks that all decline are no dead cards: the computer has no move and keeps its hand.
TEST(ComputerTurn, DeclinedJacksMeanNoMove) {
    Turn turn;
    turn.board = test::boardWith({{44, '1'}, {45, '2'}});
    turn.hands = test::handsWith(5, {104, 100, 105, 101, 106});
    EXPECT_EQ(turn.play(), ComputerTurn{});
    EXPECT_EQ(turn.hands, test::handsWith(5, {104, 100, 105, 101, 106}));
    EXPECT_TRUE(turn.random.ranges.empty());
}

}  // namespace
}  // namespace jl
