// The one step of the rules on small boards: each move's change, the lines it completes, the
// draw, the turn change and the end of the match; and the legal moves of a hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string_view>

#include "rules/Match.h"
#include "rules_fixture.h"

namespace jl::rules {
namespace {

// Deals the queued records, then nothing.
class QueuedDraws : public DrawSource {
  public:
    std::deque<int> queue;
    int draw(const Board&, const std::vector<int>&, Player) override { return next(); }
    int replacement(const Board&, const std::vector<int>&, Player) override { return next(); }

  private:
    int next() {
        if (queue.empty()) return -1;
        const int r = queue.front();
        queue.pop_front();
        return r;
    }
};

Match matchWith(const Rows& rows, std::initializer_list<int> humanHand,
                std::initializer_list<int> computerHand = {55}) {
    Match match = Match::start(2);
    match.board = boardFrom(rows);
    int slot = 0;
    for (int r : humanHand) match.hands[slot++] = r;
    slot = 5;
    for (int r : computerHand) match.hands[slot++] = r;
    return match;
}

TEST(RulesStep, APlacedCardTakesItsCellDrawsAndPassesTheTurn) {
    // Record 1 is "d6", whose twin is cell 34.
    Match match = matchWith(kEmpty, {1, 2});
    QueuedDraws draws;
    draws.queue = {40};
    const StepResult step = applyMove(match, {Move::Kind::Place, 0, 34}, draws);
    ASSERT_TRUE(step.legal);
    EXPECT_EQ(step.chipPlaced, 34);
    EXPECT_EQ(step.drawn, 40);
    EXPECT_TRUE(step.turnEnded);
    EXPECT_TRUE(match.board.ownedBy(34, Player::One));
    EXPECT_TRUE(match.board.chipsOf(Player::One).test(34));
    EXPECT_EQ(match.hands[0], 40);  // the drawn card goes into the emptied slot
    EXPECT_EQ(match.turn, Player::Two);
    EXPECT_EQ(step.result, MatchResult::Undecided);
}

TEST(RulesStep, IllegalMovesChangeNothing) {
    constexpr Rows rows{"..........", "..........", "..........", "....2.....", "B.........",
                        "..........", "..........", "..........", "..........", ".........."};
    // The hand: slot 0 "d6" (1), slot 1 a one-eyed Jack, slot 2 "d7" (2), and slot 3 "d5" (44),
    // whose cells are 11 and 44.
    const Match before = matchWith(rows, {1, 100, 2, 44});
    const Move illegal[] = {
        {Move::Kind::Place, 0, 2},         // not the card's cell
        {Move::Kind::Place, 0, 34},        // the card's cell, but taken
        {Move::Kind::Remove, 1, 55},       // a free cell
        {Move::Kind::Remove, 1, 40},       // a chip of a completed line stays
        {Move::Kind::Remove, 0, 34},       // not a one-eyed Jack
        {Move::Kind::Exchange, 2, kNone},  // a card with free cells is not dead
        {Move::Kind::Place, 5, 55},        // another player's slot
        {Move::Kind::Place, 4, 0},         // an empty slot
    };
    for (const Move& move : illegal) {
        SCOPED_TRACE(move.slot * 1000 + move.cell);
        Match match = before;
        QueuedDraws draws;
        draws.queue = {60};
        EXPECT_FALSE(applyMove(match, move, draws).legal);
        EXPECT_EQ(match.board, before.board);
        EXPECT_EQ(match.hands, before.hands);
        EXPECT_EQ(match.turn, before.turn);
    }
}

TEST(RulesStep, ALineIsCountedAndMarkedByTheMoveThatCompletesIt) {
    // Row 2 cells 22..25 held; cell 26 is "b9", its twin is cell 82.
    constexpr Rows rows{"..........", "..........", "..1111....", "..........", "..........",
                        "..........", "..........", "..........", "..........", ".........."};
    Match match = matchWith(rows, {26});
    QueuedDraws draws;
    const StepResult step = applyMove(match, {Move::Kind::Place, 0, 26}, draws);
    ASSERT_TRUE(step.legal);
    EXPECT_EQ(step.sequences.first, (SequenceLine{22, 5, 1}));
    EXPECT_FALSE(step.sequences.second.exists());
    EXPECT_EQ(match.sequences[0], 1);
    for (int c = 22; c <= 26; ++c) EXPECT_TRUE(match.board.inSequence(c)) << c;
    EXPECT_EQ(step.drawn, -1);
    EXPECT_EQ(match.result, MatchResult::Undecided);
}

TEST(RulesStep, TwoLinesInOneMoveWinTheMatch) {
    // Cells 10..13 and 15..18 held; 14 is "hq" (twin 92) and completes both lines.
    constexpr Rows rows{"..........", "1111.1111.", "..........", "..........", "..........",
                        "..........", "..........", "..........", "..........", ".........."};
    Match match = matchWith(rows, {14});
    QueuedDraws draws;
    const StepResult step = applyMove(match, {Move::Kind::Place, 0, 14}, draws);
    EXPECT_EQ(step.sequences.lines(), 2);
    EXPECT_EQ(step.result, MatchResult::PlayerOneWon);
    EXPECT_TRUE(match.decided());
    EXPECT_EQ(match.turn, Player::One);  // the winner's turn is the last
    EXPECT_TRUE(legalMoves(match).empty());
}

TEST(RulesStep, AOneEyedJackTakesAPlainChipAndIsPlayed) {
    constexpr Rows rows{"..........", "..........", "..........", "....2.....", "..........",
                        "..........", "..........", "..........", "..........", ".........."};
    Match match = matchWith(rows, {1, 101});
    QueuedDraws draws;
    draws.queue = {2};
    const StepResult step = applyMove(match, {Move::Kind::Remove, 1, 34}, draws);
    ASSERT_TRUE(step.legal);
    EXPECT_EQ(step.chipRemoved, 34);
    EXPECT_EQ(step.jackPlayed, 101);
    EXPECT_TRUE(match.board.isFree(34));
    EXPECT_TRUE(match.board.chipsOf(Player::Two).empty());
    EXPECT_TRUE(match.board.jackPlayed(101));
    EXPECT_FALSE(match.board.recordFree(101));  // a played Jack is never drawn again
    EXPECT_EQ(match.hands[1], 2);
}

TEST(RulesStep, ADeadCardIsExchangedAndTheTurnStays) {
    // "d6" is on cells 1 and 34, both taken.
    constexpr Rows rows{".2........", "..........", "..........", "....1.....", "..........",
                        "..........", "..........", "..........", "..........", ".........."};
    Match match = matchWith(rows, {1, 2});
    QueuedDraws draws;
    draws.queue = {60};
    const StepResult step = applyMove(match, {Move::Kind::Exchange, 0, kNone}, draws);
    ASSERT_TRUE(step.legal);
    EXPECT_FALSE(step.turnEnded);
    EXPECT_EQ(match.hands[0], 60);
    EXPECT_EQ(match.turn, Player::One);
}

TEST(RulesStep, LegalMovesOfAHand) {
    constexpr Rows rows{".2........", "..........", "..........", "....1.....", "....A.2...",
                        "..........", "..........", "..........", "..........", ".........."};
    // Dead "d6" (1), "d7" (2, twin 35), a one-eyed Jack.
    const Match match = matchWith(rows, {1, 2, 100});
    const std::vector<Move> moves = legalMoves(match);
    const std::vector<Move> expected{{Move::Kind::Exchange, 0, kNone},
                                     {Move::Kind::Place, 1, 2},
                                     {Move::Kind::Place, 1, 35},
                                     {Move::Kind::Remove, 2, 1},
                                     {Move::Kind::Remove, 2, 46}};
    EXPECT_EQ(moves, expected);
    // A two-eyed Jack goes on every free cell.
    const Match withJack = matchWith(rows, {104});
    EXPECT_EQ(legalMoves(withJack).size(), 96u);
}

TEST(RulesStep, TheMatchIsADrawWhenTheNextPlayerHoldsNothing) {
    Match match = matchWith(kEmpty, {1}, {});
    QueuedDraws draws;
    const StepResult step = applyMove(match, {Move::Kind::Place, 0, 1}, draws);
    EXPECT_EQ(step.result, MatchResult::Draw);
}

TEST(RulesStep, AFullBoardEndsTheMatchFromThe99thTurnChange) {
    // Every cell but 99 taken, without a line: pairs of cells alternate from row to row.
    Rows rows{};
    static std::array<std::array<char, 11>, 10> text{};
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) text[r][c] = ((c / 2 + r) % 2 == 0) ? '1' : '2';
        text[r][10] = 0;
        rows[r] = std::string_view(text[r].data(), 10);
    }
    text[9][9] = '.';
    Match match = matchWith(rows, {104}, {55});
    match.turnChanges = 98;
    QueuedDraws draws;
    const StepResult step = applyMove(match, {Move::Kind::Place, 0, 99}, draws);
    ASSERT_TRUE(step.legal);
    EXPECT_EQ(step.sequences.lines(), 0);
    EXPECT_EQ(step.result, MatchResult::Draw);
}

}  // namespace
}  // namespace jl::rules
