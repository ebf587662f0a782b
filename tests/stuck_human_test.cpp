// A human whose cards can go nowhere while nothing is left to draw: the match never waits forever.
#include <gtest/gtest.h>

#include "match_fixture.h"

namespace jl::test {
namespace {

// Every cell but 82 is taken: the human's chips never two in any five cells, the computer's
// all of finished sequences, so there is nothing a one-eyed Jack may take. Every Jack but one
// one-eyed Jack is played and the computer holds 82's card: nothing can be drawn.
void fillBoardBut82(Match& match) {
    PlayerScript& script = match.script();
    for (int i = 0; i < kBoardCells; ++i) {
        if (i == 82) continue;
        if ((rowOf(i) + 2 * columnOf(i)) % 5 == 0)
            script.setupChip(i, "player1", "R");
        else
            script.setupChip(i, "player2", "S");
    }
    for (int jack = kFirstOneEyedJack; jack < kCatalogueSize; ++jack) {
        script.setupChip(jack, "player2", "R");
    }
    script.setupHand("player2", {82, kNone, kNone, kNone, kNone});
}

TEST(StuckHuman, OnlyTakenCardsAtTheStartOfTheTurnIsADraw) {
    Match match;
    fillBoardBut82(match);
    match.script().setupHand("player1", {1, 2, 3, 4, 5});
    match.script().setupTurn("player1");
    EXPECT_EQ(match.script().state.winner, kOverWithoutWinner);
    EXPECT_TRUE(match.object("gameOverAnim").isShown());
}

TEST(StuckHuman, AOneEyedJackWithNothingToTakePassesTheTurn) {
    Match match;
    fillBoardBut82(match);
    // A one-eyed Jack still in the hand is no draw; the human passes.
    match.script().setupFree(kFirstOneEyedJack);
    match.script().setupHand("player1", {kFirstOneEyedJack, 2, 3, 4, 5});
    match.script().setupTurn("player1");
    EXPECT_EQ(match.script().state.winner, rules::MatchResult::Undecided);
    EXPECT_TRUE(match.script().state.p1Played);
    EXPECT_TRUE(match.runUntil(
        [&] { return match.script().state.currentPlayer == rules::Player::Two; }, 60 * 3));
}

TEST(StuckHuman, SwappingTheLastDeadCardAwayEndsTheMatch) {
    Match match;
    fillBoardBut82(match);
    // Dealt earlier while 1's twin was free: the human still holds a card, then taps it dead.
    match.script().setupHand("player1", {1, kNone, kNone, kNone, kNone});
    match.script().state.currentPlayer = rules::Player::One;
    match.tap("card1");  // dead, and nothing to replace it with: the slot empties
    EXPECT_EQ(match.script().state.handCards[0], kNone);
    EXPECT_EQ(match.script().state.winner, kOverWithoutWinner);
}

}  // namespace
}  // namespace jl::test
