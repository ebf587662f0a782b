// The human's moves through taps: highlights, refusals, Jacks, the slot exchange, dead cards,
// the other controls of the tap table and the arrow timer.
#include <gtest/gtest.h>

#include "match_fixture.h"

namespace jl {
namespace {

using test::kHighlightTint;
using test::Match;

constexpr int kD6a = 1, kD6b = 34;  // the two "d6" cells
constexpr int kJ1 = 100, kJ2 = 104;

std::vector<int> highlighted(Match& match) {
    std::vector<int> cells;
    for (int i = 0; i < kBoardCells; ++i) {
        if (match.object(std::to_string(idNoOf(i))).tint() == kHighlightTint) cells.push_back(i);
    }
    return cells;
}

int arrowsShown(Match& match) {
    int shown = 0;
    for (int k = 1; k <= 4; ++k) shown += match.object("arrow" + std::to_string(k)).isShown();
    return shown;
}

// Tapping a hand card lights up its free cells, each with an arrow 6 units above it.
TEST(PlayerMoves, CardSelectionHighlightsFreeCells) {
    struct Case {
        int card;
        std::vector<int> taken;
        std::vector<int> lit;
    };
    for (const Case& c : {Case{kD6a, {}, {kD6a, kD6b}}, Case{kD6a, {kD6b}, {kD6a}},
                          Case{0, {}, {0, 9, 90, 99}}, Case{kJ2, {}, {}}}) {
        Match match;
        PlayerScript& s = match.script();
        for (int cell : c.taken) s.setupChip(cell, "player2", "R");
        s.setupHand("player1", {c.card, kNone, kNone, kNone, kNone});
        ASSERT_TRUE(match.tap("card1"));
        EXPECT_EQ(highlighted(match), c.lit);
        EXPECT_EQ(arrowsShown(match), static_cast<int>(c.lit.size()));
        EXPECT_TRUE(match.object("borderCard1").isShown());
        EXPECT_TRUE(s.state.arrowTimer.running);
        if (!c.lit.empty()) {
            const Vec3 cell = match.object(std::to_string(idNoOf(c.lit[0]))).position();
            EXPECT_EQ(match.object("arrow1").position(), (cell + Vec3{0, 6, 0}));
            EXPECT_EQ(match.object("Arrow1").position(), (cell + Vec3{0, 6, 0}));
        }
    }
}

TEST(PlayerMoves, NumberedCardPlacesAChipAndDraws) {
    Match match;
    PlayerScript& s = match.script();
    s.setupHand("player1", {kD6b, kNone, kNone, kNone, kNone});
    match.tap("card1");
    ASSERT_TRUE(match.tapCell(kD6b));
    EXPECT_EQ(match.status(kD6b), "R");
    EXPECT_EQ(match.owner(kD6b), "player1");
    ObjectHandle chip = match.object("coin_34");
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip.position(), (match.object("40").position() + Vec3{-0.8f, -1.8f, 0}));
    EXPECT_EQ(chip.scale(), (Vec3{0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(chip.parent(), match.object("AllCoins"));
    EXPECT_TRUE(s.state.p1Played);
    EXPECT_TRUE(s.state.changeTimer.running);
    EXPECT_EQ(s.field("cname"), "");
    EXPECT_EQ(highlighted(match), std::vector<int>{});
    EXPECT_TRUE(s.state.startCardAnimation);
    EXPECT_EQ(match.object("card_animation").image(), "Cards/d6");
    // A second board tap in the same turn is ignored.
    match.tap("card2");
    match.tapCell(kD6a);
    EXPECT_EQ(match.status(kD6a), "Y");
}

// Refused moves change nothing and leave the move open.
TEST(PlayerMoves, RefusedCellTaps) {
    struct Case {
        const char* what;
        int card;
        int cell;
        char owner;  // '.' free, '1' own chip, '2' opponent chip, 'B' opponent sequence chip
        bool rehighlight;
    };
    for (const Case& c :
         {Case{"taken cell", kD6a, kD6b, '2', true}, Case{"other picture", kD6a, 2, '.', true},
          Case{"one-eyed on own chip", kJ1, 5, '1', false},
          Case{"one-eyed on free cell", kJ1, 5, '.', false},
          Case{"one-eyed on sequence chip", kJ1, 5, 'B', false},
          Case{"two-eyed on a chip", kJ2, 5, '2', false}}) {
        SCOPED_TRACE(c.what);
        Match match;
        PlayerScript& s = match.script();
        if (c.owner != '.') {
            s.setupChip(c.cell, c.owner == '1' ? "player1" : "player2", c.owner == 'B' ? "S" : "R");
        }
        s.setupHand("player1", {c.card, kNone, kNone, kNone, kNone});
        const std::string status = match.status(c.cell);
        match.tap("card1");
        match.tapCell(c.cell);
        EXPECT_FALSE(s.state.p1Played);
        EXPECT_FALSE(s.state.changeTimer.running);
        EXPECT_EQ(match.status(c.cell), status);
        EXPECT_EQ(match.status(c.card), "Y");
        // Still selected, and shown so: the card's frame and (but for a Jack) its free cells.
        EXPECT_NE(s.field("cname"), "");
        EXPECT_TRUE(match.object("borderCard1").isShown());
        EXPECT_EQ(!highlighted(match).empty(), c.rehighlight);
        // A second tap on a cell that takes the card plays it.
        const int target = c.card == kJ1 ? -1 : c.card == kJ2 ? 7 : kD6a;
        if (target < 0) continue;
        match.tapCell(target);
        EXPECT_TRUE(s.state.p1Played);
    }
}

TEST(PlayerMoves, OneEyedJackRemovesAnOpponentsChip) {
    Match match;
    PlayerScript& s = match.script();
    s.setupChip(5, "player2", "R");
    s.setupHand("player1", {kJ1, kNone, kNone, kNone, kNone});
    match.tap("card1");
    match.tapCell(5);
    EXPECT_TRUE(s.state.p1Played);
    EXPECT_EQ(match.status(5), "Y");
    EXPECT_EQ(match.owner(5), "");
    EXPECT_FALSE(match.object("coin_5"));
    EXPECT_EQ(match.status(kJ1), "R");
    EXPECT_EQ(match.owner(kJ1), "player1");
}

TEST(PlayerMoves, TwoEyedJackTakesAFreeCorner) {
    Match match;
    PlayerScript& s = match.script();
    s.setupHand("player1", {kJ2, kNone, kNone, kNone, kNone});
    match.tap("card1");
    match.tapCell(99);
    EXPECT_EQ(match.owner(99), "player1");
    EXPECT_TRUE(match.object("coin_99"));
    EXPECT_EQ(match.status(kJ2), "R");
}

// Both "d6" records in slots 1 and 3: slot 3 played on the cell of slot 1's record hands slot 1
// the other record.
TEST(PlayerMoves, SlotExchangeKeepsTheTakenRecordOutOfTheHand) {
    Match match;
    PlayerScript& s = match.script();
    s.setupHand("player1", {5, kD6a, 6, kD6b, 7});
    match.tap("card4");
    match.tapCell(kD6a);
    ASSERT_TRUE(s.state.p1Played);
    EXPECT_EQ(s.state.handCards[1], kD6b);
    EXPECT_NE(s.state.handCards[3], kD6b);
    EXPECT_NE(s.state.handCards[3], kD6a);
}

// A card with both cells taken is replaced in the human's turn, even after the move.
TEST(PlayerMoves, DeadCardIsSwappedOnlyInTheHumansTurn) {
    Match match;
    PlayerScript& s = match.script();
    s.setupChip(kD6a, "player2", "R");
    s.setupChip(kD6b, "player2", "R");
    s.setupHand("player1", {kD6a, 2, kNone, kNone, kNone});
    // During the change timer the turn is still the human's.
    match.tap("card2");
    match.tapCell(2);
    ASSERT_TRUE(s.state.changeTimer.running);
    match.tap("card1");
    EXPECT_NE(s.state.handCards[0], kD6a);
    EXPECT_TRUE(s.state.swapTimer.running);
    // The exchange ends the selection: no frame, nothing selected, nothing lit.
    EXPECT_EQ(s.field("cname"), "");
    EXPECT_FALSE(match.object("borderCard1").isShown());
    EXPECT_TRUE(highlighted(match).empty());
    EXPECT_FALSE(match.object("card1").isShown());
    EXPECT_EQ(match.object("swapAnimCard1").image(), "Cards/d6");
    EXPECT_EQ(match.object("card1").image(),
              "Cards/" + match.cards()[s.state.handCards[0]].cardName);
    match.frames(1);
    EXPECT_TRUE(match.object("swapAnimObject").isShown());
    ASSERT_TRUE(match.runUntil([&] { return !s.state.swapTimer.running; }, 400));
    EXPECT_TRUE(match.object("card1").isShown());
    EXPECT_FALSE(match.object("swapAnimObject").isShown());

    // In a computer's turn a dead card only gets its frame.
    Match other;
    PlayerScript& t = other.script();
    t.setupChip(kD6a, "player2", "R");
    t.setupChip(kD6b, "player2", "R");
    t.setupHand("player1", {kD6a, kNone, kNone, kNone, kNone});
    t.setupTurn("player2");
    other.tap("card1");
    EXPECT_EQ(t.state.handCards[0], kD6a);
    EXPECT_FALSE(t.state.swapTimer.running);
    EXPECT_TRUE(other.object("borderCard1").isShown());
}

// A card played while a swapped card waits for its animation keeps the swapped card.
TEST(PlayerMoves, PlayingDuringASwapKeepsTheSwappedCard) {
    Match match;
    PlayerScript& s = match.script();
    s.setupChip(kD6a, "player2", "R");
    s.setupChip(kD6b, "player2", "R");
    s.setupHand("player1", {kD6a, 2, 3, 4, 5});
    match.tap("card1");
    const int swapped = s.state.handCards[0];
    match.tap("card3");
    match.tapCell(3);
    ASSERT_TRUE(s.state.p1Played);
    EXPECT_EQ(s.state.handCards[0], swapped);
    EXPECT_NE(s.state.handCards[2], kNone);  // the played slot got the new card
    ASSERT_TRUE(match.runUntil([&] { return !s.state.swapTimer.running; }, 400));
    EXPECT_TRUE(match.object("card1").isShown());
}

TEST(PlayerMoves, QuitDialogControls) {
    Match match;
    ASSERT_TRUE(match.tap("exitGame"));
    EXPECT_TRUE(match.object("quitGame").isShown());
    ASSERT_TRUE(match.tap("quitNo"));
    EXPECT_FALSE(match.object("quitGame").isShown());
    match.tap("exitGame");
    ASSERT_TRUE(match.tap("quitCancel"));
    EXPECT_FALSE(match.object("quitGame").isShown());
    EXPECT_EQ(match.script().state.winner, rules::MatchResult::Undecided);
    EXPECT_EQ(
        std::count(match.platform.sound.played.begin(), match.platform.sound.played.end(), "tap"),
        4);
    match.tap("exitGame");
    ASSERT_TRUE(match.tap("quitYes"));
    EXPECT_EQ(match.script().state.winner, kOverWithoutWinner);
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerLostOf, 0), 1);
    // The board takes no more moves.
    match.tap("card1");
    for (int i = 0; i < kBoardCells; ++i) match.tapCell(i);
    EXPECT_FALSE(match.script().state.p1Played);
}

// The back key opens the quit dialog and closes it again, does nothing while the connection
// is lost, and after the result leaves for the menu.
TEST(PlayerMoves, BackKeyTogglesTheQuitDialog) {
    Match match({.sound = "off"});
    auto pressBack = [&] {
        match.platform.device.backKey = true;
        match.frames(1);
        match.platform.device.backKey = false;
    };
    pressBack();
    EXPECT_TRUE(match.object("quitGame").isShown());
    pressBack();
    EXPECT_FALSE(match.object("quitGame").isShown());
    EXPECT_EQ(match.host.currentScreen(), "MainGame");
    // The connection watch's panel lies over the dialog: the key leaves both as they are.
    match.object("connectionLost").show();
    pressBack();
    EXPECT_FALSE(match.object("quitGame").isShown());
    match.object("connectionLost").hide();
    match.tap("exitGame");
    match.tap("quitYes");
    pressBack();
    match.frames(1);
    EXPECT_EQ(match.host.currentScreen(), "MainMenu");
}

// The arrows stop bouncing after 4.5 seconds but stay until the selection is cleared.
TEST(PlayerMoves, ArrowTimerStopsTheBounce) {
    Match match;
    PlayerScript& s = match.script();
    s.setupHand("player1", {kD6a, kNone, kNone, kNone, kNone});
    match.tap("card1");
    EXPECT_TRUE(match.object("Arrow1").isAnimationPlaying());
    ASSERT_TRUE(match.runUntil([&] { return !s.state.arrowTimer.running; }, 400));
    EXPECT_NEAR(match.host.time(), 4.5, 0.05);
    EXPECT_EQ(s.state.arrowTimer.remaining, 0.0f);
    EXPECT_FALSE(match.object("Arrow1").isAnimationPlaying());
    EXPECT_FALSE(match.object("Arrow2").isAnimationPlaying());
    EXPECT_TRUE(match.object("arrow1").isShown());
}

}  // namespace
}  // namespace jl
