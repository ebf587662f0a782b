// Drawing: the human's draw and its scan, the computers' draws at each difficulty, and dead-card
// swaps with an exhausted deck.
#include <gtest/gtest.h>

#include "match_fixture.h"

namespace jl {
namespace {

using test::Match;

// Every record taken except the given ones.
void takeAllBut(PlayerScript& s, std::initializer_list<int> keep) {
    for (int i = 0; i < kCatalogueSize; ++i) {
        if (std::find(keep.begin(), keep.end(), i) == keep.end()) s.setupChip(i, "player2", "R");
    }
}

// With only index 107 drawable, the random picks (0..106) never find it; the scan of attempt
// 21 does.
TEST(Drawing, LastTwoEyedJackComesOnlyByTheScan) {
    Match match;
    PlayerScript& s = match.script();
    s.setupHand("player1", {kNone, kNone, kNone, kNone, kNone});
    s.setupHand("player2", {kNone, kNone, kNone, kNone, kNone});
    takeAllBut(s, {107});
    const auto before = match.platform.random.draws();
    s.cardPickup(1);
    EXPECT_EQ(s.state.handCards[0], 107);
    EXPECT_EQ(match.platform.random.draws() - before, 21u);  // 20 misses, then the scan's attempt
    EXPECT_EQ(s.state.lateShownSlot, 0);
    EXPECT_FALSE(match.object("card1").isShown());  // shown later by the change timer
}

TEST(Drawing, NothingDrawableLeavesTheSlotEmpty) {
    Match match;
    PlayerScript& s = match.script();
    s.setupHand("player1", {kNone, kNone, kNone, kNone, kNone});
    s.setupHand("player2", {kNone, kNone, kNone, kNone, kNone});
    takeAllBut(s, {});
    s.cardPickup(1);
    EXPECT_EQ(s.state.handCards[0], kNone);
    EXPECT_FALSE(match.object("card1").isShown());
    s.compPickUp(1, rules::Player::Two);
    EXPECT_EQ(s.state.handCards[5], kNone);
}

TEST(Drawing, FullHandDrawsNothing) {
    Match match;
    PlayerScript& s = match.script();
    const std::vector<int> hand = s.state.handCards;
    s.cardPickup(1);
    EXPECT_EQ(s.state.handCards, hand);
    EXPECT_EQ(s.state.lateShownSlot, -1);
}

// Jacks a computer receives by drawing over a long match, by difficulty.
int jacksDrawn(const std::string& difficulty, std::uint64_t seed) {
    Match match({.difficulty = difficulty, .seed = seed});
    PlayerScript& s = match.script();
    int jacks = 0;
    for (int slot = 5; slot < 10; ++slot) jacks += isJack(s.state.handCards[slot]);
    for (int round = 0; round < 200; ++round) {
        for (int slot = 5; slot < 10; ++slot) {
            if (isJack(s.state.handCards[slot]))
                s.setupChip(s.state.handCards[slot], "player2", "R");  // played
            s.state.handCards[slot] = kNone;
        }
        s.compPickUp(5, rules::Player::Two);
        for (int slot = 5; slot < 10; ++slot) jacks += isJack(s.state.handCards[slot]);
    }
    return jacks;
}

TEST(Drawing, ComputerJacksByDifficulty) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        EXPECT_EQ(jacksDrawn("easy", seed), 0);
        EXPECT_LE(jacksDrawn("medium", seed), 2);
        EXPECT_GT(jacksDrawn("hard", seed), 2);
    }
}

// "medium": the allowance is taken before the status test, so a played Jack that comes up uses
// one; a third Jack is refused and another card drawn.
TEST(Drawing, MediumAllowanceCountsJacksAllowed) {
    Match match({.difficulty = "medium"});
    PlayerScript& s = match.script();
    s.setupHand("player2", {kNone, kNone, kNone, kNone, kNone});
    s.setupChip(100, "player1", "R");  // a played one-eyed Jack
    s.state.p2Jacks = 0;
    match.platform.random.queue({100, 101, 102, 3});
    s.compPickUp(2, rules::Player::Two);
    EXPECT_EQ(s.state.p2Jacks, 2);
    EXPECT_EQ(s.state.handCards[5], 101);
    EXPECT_EQ(s.state.handCards[6], 3);  // 102 refused: the allowance is used up
}

// "easy" picks 0..98 and scans 0..99: the corner 99 comes only by the scan.
TEST(Drawing, EasyScanMayGiveTheLastCorner) {
    Match match({.difficulty = "easy"});
    PlayerScript& s = match.script();
    s.setupHand("player1", {kNone, kNone, kNone, kNone, kNone});
    s.setupHand("player2", {kNone, kNone, kNone, kNone, kNone});
    takeAllBut(s, {99, 104});
    s.compPickUp(1, rules::Player::Two);
    EXPECT_EQ(s.state.handCards[5], 99);
}

// A dead card with nothing left to draw leaves the hand: the slot empties, nothing animates.
TEST(Drawing, DeadCardSwapWithAnExhaustedDeck) {
    Match match;
    PlayerScript& s = match.script();
    s.setupHand("player2", {kNone, kNone, kNone, kNone, kNone});
    s.setupHand("player1", {1, kNone, kNone, kNone, kNone});
    takeAllBut(s, {});
    match.tap("card1");
    EXPECT_EQ(s.state.handCards[0], kNone);
    EXPECT_FALSE(match.object("card1").isShown());
    EXPECT_FALSE(s.state.swapTimer.running);
}

// Ten random picks miss: the lowest drawable index replaces the dead card.
TEST(Drawing, DeadCardSwapFallsBackToTheLowestDrawable) {
    Match match;
    PlayerScript& s = match.script();
    s.setupHand("player2", {kNone, kNone, kNone, kNone, kNone});
    s.setupHand("player1", {1, kNone, kNone, kNone, kNone});
    takeAllBut(s, {60, 107});
    match.tap("card1");
    EXPECT_EQ(s.state.handCards[0], 60);
    EXPECT_EQ(match.object("swapAnimCard2").image(), "Cards/h7");
}

}  // namespace
}  // namespace jl
