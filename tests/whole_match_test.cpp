// Whole matches played through taps only: a bot taps a hand card and then a cell it lit up,
// the computers play themselves, until the match has a result.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "match_fixture.h"

namespace jl {
namespace {

using test::Match;
using test::MatchOptions;

// Every match of both sizes and all difficulties ends, with its statistics counted once and no
// timer gone astray.
TEST(WholeMatch, TapDrivenMatchesEndForBothPlayerCounts) {
    std::map<std::string, int> winners;
    for (const std::string players : {"2", "3"}) {
        for (const std::string difficulty : {"easy", "medium", "hard"}) {
            for (std::uint64_t seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(players + " " + difficulty + " seed " + std::to_string(seed));
                Match match({.players = players, .difficulty = difficulty, .seed = seed});
                ASSERT_TRUE(match.playToEnd());
                const PlayerScript& s = match.script();
                ++winners[std::string(winnerName(s.state.winner))];
                const SettingsStore& store = *match.platform.store;
                const int counted = store.getInt(keys::kPlayerWonOf, 0) +
                                    store.getInt(keys::kPlayerLostOf, 0) +
                                    store.getInt(keys::kPlayerDrawOf, 0);
                EXPECT_EQ(counted, 1);
                EXPECT_EQ(store.getInt(keys::kPlayerSeqOf, 0), s.state.seqP1);
                if (rules::winnerOf(s.state.winner)) {
                    EXPECT_TRUE(match.object("winnerAnim").isShown());
                } else {
                    EXPECT_TRUE(match.object("gameOverAnim").isShown());
                }
                // A few more seconds after the end: nothing moves the match on.
                const int used = s.state.usedCards;
                match.frames(600);
                EXPECT_EQ(match.script().state.usedCards, used);
                for (const auto& [name, remaining] : match.script().timers()) {
                    EXPECT_FALSE(std::isnan(remaining)) << name;
                }
            }
        }
    }
    // Over these matches both sides have won.
    EXPECT_GT(winners["player1"], 0);
    EXPECT_GT(winners["player2"] + winners["player3"], 0);
}

// A match against the expert, started from the menu, plays through taps to its end; the
// expert plays only the standard match, never random mode.
TEST(WholeMatch, AMatchAgainstTheExpertFromTheMenuEnds) {
    for (const std::string players : {"2", "3"}) {
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(players + " players, seed " + std::to_string(seed));
            Match match({.players = players, .seed = seed, .menuChoice = "expert"});
            ASSERT_EQ(match.host.currentScreen(), "MainGame");
            EXPECT_TRUE(match.script().state.expertOpponent);
            EXPECT_EQ(match.script().state.difficulty, rules::Difficulty::Hard);
            EXPECT_EQ(match.script().state.totalPlayers, std::stoi(players));
            ASSERT_TRUE(match.playToEnd());
            const SettingsStore& store = *match.platform.store;
            EXPECT_EQ(store.getInt(keys::kPlayerWonOf, 0) + store.getInt(keys::kPlayerLostOf, 0) +
                          store.getInt(keys::kPlayerDrawOf, 0),
                      1);
        }
    }
    Match coinMatch({.random = "Y", .coins = 2000});
    coinMatch.platform.store->setString(keys::kOpponent, "expert");
    coinMatch.host.open("MainGame");
    EXPECT_FALSE(coinMatch.script().state.expertOpponent);
}

// A random-mode match played to its end pays the result once.
TEST(WholeMatch, RandomModeMatchPaysOnce) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Match match({.random = "Y", .coins = 2000, .seed = seed});
        ASSERT_TRUE(match.playToEnd());
        match.frames(60 * 20);  // long past any countdown
        const SettingsStore& store = *match.platform.store;
        const std::string winner{winnerName(match.script().state.winner)};
        const int coins = store.getInt(keys::kPlayerCoins, 0);
        const int expected = winner == "player1" ? 3000 : winner == "player2" ? 1500 : 2250;
        EXPECT_EQ(coins, expected) << winner;
        EXPECT_EQ(store.getInt(keys::kPlayerWonOn, 0) + store.getInt(keys::kPlayerLostOn, 0) +
                      store.getInt(keys::kPlayerDrawOn, 0),
                  1);
    }
}

// The human quits through the dialog: a loss, the plain chips fall and are cleared.
TEST(WholeMatch, QuitEndsTheMatchAsLost) {
    Match match({.random = "Y", .coins = 800});
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(match.runUntil([&] { return match.humanToMove(); }));
        ASSERT_TRUE(match.playHumanTurnByTaps());
    }
    ASSERT_TRUE(match.tap("exitGame"));
    EXPECT_TRUE(match.object("quitGame").isShown());
    ASSERT_TRUE(match.tap("quitYes"));
    EXPECT_FALSE(match.object("quitGame").isShown());
    EXPECT_EQ(match.script().state.winner, kOverWithoutWinner);
    EXPECT_TRUE(match.object("gameOverAnim").isShown());
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerCoins, 0), 300);
    EXPECT_TRUE(match.object("gameoverCoins").isShown());
    EXPECT_FALSE(match.object("gameoverDrawText").isShown());
    match.frames(60 * 30);
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerCoins, 0), 300);  // no second payout
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerLostOn, 0), 1);
    for (int i = 0; i < kBoardCells; ++i) {
        if (match.status(i) == "R") {
            EXPECT_FALSE(match.object("coin_" + std::to_string(i))) << i;
        }
    }
}

// Random mode: the human lets the countdown run out on the first turn.
TEST(WholeMatch, MissedTurnInRandomModeLoses) {
    Match match({.random = "Y", .coins = 1000});
    ASSERT_TRUE(match.runUntil([&] { return match.decided(); }, 60 * 60));
    EXPECT_EQ(match.script().state.winner, kOverWithoutWinner);
    EXPECT_TRUE(match.object("gameOverAnim").isShown());
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerCoins, 0), 500);
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerLostOn, 0), 1);
    // The board behind the panel takes no more moves.
    match.tap("card1");
    for (int i = 0; i < kBoardCells; ++i) match.tapCell(i);
    EXPECT_FALSE(match.script().state.p1Played);
}

// A draw reached by taps: from the 99th turn change on, a full board ends the match.
TEST(WholeMatch, FullBoardAfterTheLastMoveIsADraw) {
    Match match({.random = "Y", .coins = 100});
    PlayerScript& s = match.script();
    // Every cell but 34 ("d6") holds the opponent's chip; the human holds the other "d6" record.
    for (int i = 0; i < kBoardCells; ++i) {
        if (i != 34) s.setupChip(i, "player2", "R");
    }
    s.setupHand("player1", {1, kNone, kNone, kNone, kNone});
    s.state.usedCards = 98;
    ASSERT_TRUE(match.playHumanTurnByTaps());
    ASSERT_TRUE(match.runUntil([&] { return match.decided(); }, 60 * 10));
    EXPECT_EQ(s.state.winner, kOverWithoutWinner);
    EXPECT_EQ(s.state.usedCards, 99);
    EXPECT_TRUE(match.object("gameoverDrawText").isShown());
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerCoins, 0), 350);
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerDrawOn, 0), 1);
}

}  // namespace
}  // namespace jl
