// What the result panels tell: why the match ended, every side with its sequences, the coins
// won or lost with their sign; the board as it ended behind "SEE BOARD"; and the players'
// panels counting sequences out of two.
#include <gtest/gtest.h>

#include <functional>

#include "game/BoardLook.h"
#include "match_fixture.h"

namespace jl {
namespace {

using test::Match;

std::string textOf(const Match& match, const std::string& name) {
    return match.object(name).text();
}
bool shown(const Match& match, const std::string& name) {
    return match.object(name).isActiveInHierarchy();
}

// The human completes a second sequence with the next move: two rows of four around card 14.
void humanCompletesTwoRows(Match& match) {
    PlayerScript& s = match.script();
    for (int i : {10, 11, 12, 13, 15, 16, 17, 18}) s.setupChip(i, "player1", "R");
    s.setupHand("player1", {14, 1, 2, 3, 4});
    match.tap("card1");
    match.tapCell(14);
}

struct Ending {
    const char* what;
    std::string random;
    int coins;
    std::function<void(Match&)> play;
    const char* panel;   // the panel that shows the result
    const char* reason;  // its line that says why
    const char* amount;  // the signed amount, "" when none shows
    const char* stake;
};

// Each way a match ends, in a coin match and in an ordinary one.
TEST(ResultPanels, EveryEndingSaysWhyAndTheCoinsWithTheirSign) {
    auto opponentWins = [](Match& m) {
        m.script().state.seqP2 = 2;
        m.script().findWinner();
    };
    auto leave = [](Match& m) {
        m.tap("exitGame");
        m.tap("quitYes");
    };
    auto nothingPlayable = [](Match& m) {
        PlayerScript& s = m.script();
        s.setupChip(1, "player2", "R");
        s.setupHand("player1", {1, kNone, kNone, kNone, kNone});
        s.findWinner();
    };
    auto boardFull = [](Match& m) {
        PlayerScript& s = m.script();
        // Every cell taken, in columns of alternating owners: nobody has a line.
        for (int i = 0; i < kBoardCells; ++i)
            s.setupChip(i, (i / 10 + i % 10 / 3) % 2 ? "player1" : "player2", "R");
        s.setupHand("player1", {104, kNone, kNone, kNone, kNone});  // a two-eyed Jack, unplayed
        s.findWinner();
    };
    const Ending endings[] = {
        {"the human's two sequences", "Y", 700,
         [](Match& m) {
             humanCompletesTwoRows(m);
             m.runUntil([&] { return m.decided(); });
         },
         "winnerAnim", "You made two sequences", "+1000", "Stake 500 \u00b7 You have 1700"},
        {"the opponent's two sequences", "Y", 700, opponentWins, "winnerAnim",
         "ALICE made two sequences", "-500", "Stake 500 \u00b7 You have 200"},
        {"a loss with fewer coins than the stake", "Y", 300, opponentWins, "winnerAnim",
         "ALICE made two sequences", "0", "Under 500 coins: nothing is taken"},
        {"the match left", "Y", 800, leave, "gameOverAnim", "You left the match", "-500",
         "Stake 500 \u00b7 You have 300"},
        {"the countdown run out", "Y", 800,
         [](Match& m) { m.runUntil([&] { return m.decided(); }, 60 * 30); }, "gameOverAnim",
         "Your time ran out", "-500", "Stake 500 \u00b7 You have 300"},
        {"nothing playable", "Y", 100, nothingPlayable, "gameOverAnim",
         "No card could be played \u2014 a draw", "+250", "Stake 500 \u00b7 You have 350"},
        {"a full board", "Y", 100, boardFull, "gameOverAnim", "The board is full \u2014 a draw",
         "+250", "Stake 500 \u00b7 You have 350"},
        {"an ordinary win", "N", 700,
         [](Match& m) {
             humanCompletesTwoRows(m);
             m.runUntil([&] { return m.decided(); });
         },
         "winnerAnim", "You made two sequences", "", "No coins at stake in this match"},
        {"an ordinary match left", "N", 700, leave, "gameOverAnim", "You left the match", "",
         "No coins at stake in this match"},
        {"an ordinary draw", "N", 700, nothingPlayable, "gameOverAnim",
         "No card could be played \u2014 a draw", "", "No coins at stake in this match"},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.what);
        Match match({.random = e.random, .coins = e.coins, .oppoName = "ALICE"});
        e.play(match);
        ASSERT_TRUE(shown(match, e.panel));
        const bool won = std::string(e.panel) == "winnerAnim";
        const std::string prefix = won ? "won" : "gameover";
        EXPECT_EQ(textOf(match, won ? "winnerReason" : "gameOverReason"), e.reason);
        EXPECT_EQ(shown(match, prefix + "CoinsText"), *e.amount != '\0');
        if (*e.amount) {
            EXPECT_EQ(textOf(match, prefix + "CoinsText"), e.amount);
        }
        EXPECT_EQ(textOf(match, prefix + "StakeText"), e.stake);
    }
}

// A loss shows its amount in red and a win in gold, so the sign is not the only clue.
TEST(ResultPanels, GainsAndLossesHaveTheirOwnColours) {
    Match win({.random = "Y", .coins = 700});
    humanCompletesTwoRows(win);
    ASSERT_TRUE(win.runUntil([&] { return win.decided(); }));
    Match loss({.random = "Y", .coins = 700});
    loss.tap("exitGame");
    loss.tap("quitYes");
    const Color gold = win.object("wonCoinsText").get()->textColor;
    const Color red = loss.object("gameoverCoinsText").get()->textColor;
    EXPECT_GT(red.r, red.g * 2);
    EXPECT_GT(gold.g, gold.b * 2);
}

// Against two opponents a draw names all three sides with their sequences.
TEST(ResultPanels, ADrawAgainstTwoNamesAllThreeSides) {
    for (const char* players : {"2", "3"}) {
        SCOPED_TRACE(players);
        Match match({.players = players, .random = "Y", .coins = 0, .oppoName = "ALICE"});
        PlayerScript& s = match.script();
        s.state.seqP1 = 1;
        s.state.seqP3 = 1;
        s.setupChip(1, "player2", "R");
        s.setupHand("player1", {1, kNone, kNone, kNone, kNone});
        s.findWinner();
        ASSERT_EQ(s.state.winner, kOverWithoutWinner);
        EXPECT_EQ(textOf(match, "goPlayerLabel"), "YOU");
        EXPECT_EQ(textOf(match, "goOppoLabel"), "ALICE");
        EXPECT_EQ(textOf(match, "goPlayerSeqCount"), "01");
        EXPECT_EQ(textOf(match, "goOppoSeqCount"), "00");
        const bool three = std::string(players) == "3";
        EXPECT_EQ(shown(match, "goThirdLabel"), three);
        EXPECT_EQ(shown(match, "goThirdSeqCount"), three);
        if (three) {
            EXPECT_EQ(textOf(match, "goThirdLabel"), "PLAYER 3");
            EXPECT_EQ(textOf(match, "goThirdSeqCount"), "01");
            // Three columns side by side, none on another.
            const float a = match.object("goPlayerLabel").position().x;
            const float b = match.object("goOppoLabel").position().x;
            const float c = match.object("goThirdLabel").position().x;
            const float width = match.object("goOppoLabel").get()->width;
            EXPECT_GE(b - a, width);
            EXPECT_GE(c - b, width);
        }
    }
}

// "SEE BOARD" shows the board as the match ended, however long after the end it is tapped and
// however long it is looked at: the chips that fell are back on their cells and stay.
TEST(ResultPanels, SeeBoardKeepsTheEndedBoardsChips) {
    for (int framesBeforeTap : {30, 60 * 6}) {
        SCOPED_TRACE(framesBeforeTap);
        Match match;
        PlayerScript& s = match.script();
        s.setupChip(22, "player2", "R");
        s.setupChip(44, "player1", "R");
        s.setupChip(45, "player2", "S");
        match.tap("exitGame");
        match.tap("quitYes");
        match.frames(framesBeforeTap);
        ASSERT_TRUE(match.tap("viewBoardGO"));
        EXPECT_FALSE(shown(match, "gameOverAnim"));
        match.frames(60 * 20);
        for (int cell : {22, 44, 45}) {
            ObjectHandle chip = match.object("coin_" + std::to_string(cell));
            ASSERT_TRUE(chip) << cell;
            EXPECT_FALSE(chip.get()->falling) << cell;
            const Vec3 at = match.object(std::to_string(idNoOf(cell))).position() + kChipOnCell;
            EXPECT_NEAR(chip.position().x, at.x, 1e-3) << cell;
            EXPECT_NEAR(chip.position().y, at.y, 1e-3) << cell;
        }
        EXPECT_EQ(match.object("coin_22").image(), s.coin2.image());
        ASSERT_TRUE(match.tap("showResult"));
        EXPECT_TRUE(shown(match, "gameOverAnim"));
    }
}

// Every player's panel counts that player's sequences out of the two that win.
TEST(ResultPanels, EachPanelCountsItsSequencesOutOfTwo) {
    Match match({.players = "3"});
    PlayerScript& s = match.script();
    match.frames(1);
    for (const char* panel : {"p1SeqCount", "p2SeqCount", "p3SeqCount"})
        EXPECT_EQ(textOf(match, panel), "0/2") << panel;
    for (int i : {20, 21, 22, 23}) s.setupChip(i, "player1", "R");
    s.setupHand("player1", {24, 1, 2, 3, 4});
    match.tap("card1");
    match.tapCell(24);
    s.state.seqP3 = 1;
    match.frames(2);
    EXPECT_EQ(s.state.seqP1, 1);
    EXPECT_EQ(textOf(match, "p1SeqCount"), "1/2");
    EXPECT_EQ(textOf(match, "p2SeqCount"), "0/2");
    EXPECT_EQ(textOf(match, "p3SeqCount"), "1/2");
}

}  // namespace
}  // namespace jl
