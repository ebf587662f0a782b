// The turn cycle: turn order, the change timer and its sequence hold, the 99th turn change,
// think times, the turn countdown of random mode and leaving the match.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ads/InterstitialScript.h"
#include "frontend/ConnectionLostScript.h"
#include "match_fixture.h"

namespace jl {
namespace {

using test::kFrame;
using test::Match;
using test::MatchOptions;

// The order in which the turn goes round, recorded at every change.
std::vector<std::string> turnOrder(Match& match, int changes) {
    std::vector<std::string> order{match.script().field("currentPlayer").value()};
    while (static_cast<int>(order.size()) <= changes) {
        if (match.humanToMove()) match.playHumanTurnByTaps();
        match.host.frame(kFrame);
        const std::string turn = match.script().field("currentPlayer").value();
        if (turn != order.back()) order.push_back(turn);
        if (match.decided()) break;
    }
    return order;
}

TEST(TurnCycle, TurnOrderForTwoAndThreePlayers) {
    struct Case {
        std::string players;
        std::vector<std::string> order;
    };
    for (const Case& c : {Case{"2", {"player1", "player2", "player1", "player2", "player1"}},
                          Case{"3", {"player1", "player2", "player3", "player1", "player2"}}}) {
        SCOPED_TRACE(c.players);
        Match match({.players = c.players});
        EXPECT_EQ(turnOrder(match, 4), c.order);
        EXPECT_EQ(match.script().state.usedCards, 4);
    }
}

// After a move the turn passes 2 seconds later; the first frame runs the sequence check.
TEST(TurnCycle, ChangeTimerPassesTheTurnTwoSecondsAfterTheMove) {
    Match match;
    PlayerScript& s = match.script();
    ASSERT_TRUE(match.playHumanTurnByTaps());
    EXPECT_TRUE(s.state.changeTimer.running);
    EXPECT_EQ(s.state.changeTimer.remaining, 2.0f);
    EXPECT_TRUE(s.state.p1Played);
    const std::string newCard = *s.field("tempCardUsed");
    ASSERT_NE(newCard, "NA");
    EXPECT_FALSE(match.object(newCard).isShown());  // the new card waits
    match.frames(1);
    EXPECT_LT(s.state.changeTimer.remaining, 2.0f);
    EXPECT_TRUE(match.object("p1Pickup").isAnimationPlaying());
    // The new card shows about 1.5 seconds after the move.
    match.frames(86);
    EXPECT_FALSE(match.object(newCard).isShown());
    match.frames(4);
    EXPECT_TRUE(match.object(newCard).isShown());
    EXPECT_EQ(s.state.currentPlayer, rules::Player::One);
    ASSERT_TRUE(match.runUntil([&] { return s.state.currentPlayer == rules::Player::Two; }, 60));
    EXPECT_NEAR(match.host.time(), 2.0, 0.05);
    EXPECT_FALSE(match.object("p1Turn").isShown());
    EXPECT_TRUE(match.object("p2Turn").isShown());
    // An ordinary computer thinks one second, then its move starts the change timer.
    // The think timer runs after the change timer in the same frame.
    EXPECT_TRUE(s.state.thinkTimer.running);
    EXPECT_NEAR(s.state.thinkTimer.remaining, 1.0f - kFrame, 1e-5);
    EXPECT_FALSE(s.state.turnTimer.running);
    ASSERT_TRUE(match.runUntil(
        [&] { return s.state.changeTimer.running || s.state.jackTimer.running; }, 120));
    EXPECT_NEAR(match.host.time(), 3.0, 0.1);
}

// A sequence completed by the move holds the turn until its animation ends, re-checking every
// 1.75 seconds.
TEST(TurnCycle, SequenceAnimationHoldsTheTurnChange) {
    Match match;
    PlayerScript& s = match.script();
    for (int cell : {20, 21, 22, 23}) s.setupChip(cell, "player1", "R");
    s.setupHand("player1", {24, kNone, kNone, kNone, kNone});  // "b7" of cell 24
    ASSERT_TRUE(match.playHumanTurnByTaps());
    match.frames(1);
    EXPECT_TRUE(s.state.seqTimer.running);
    EXPECT_EQ(s.state.seqP1, 1);
    const double moved = match.host.time() - kFrame;
    ASSERT_TRUE(match.runUntil([&] { return s.state.changeTimer.remaining == 1.75f; }, 200));
    EXPECT_NEAR(match.host.time() - moved, 2.0, 0.05);
    EXPECT_EQ(s.state.currentPlayer, rules::Player::One);
    ASSERT_TRUE(match.runUntil([&] { return s.state.currentPlayer == rules::Player::Two; }, 600));
    // Found at once, the animation takes six steps of 0.95 s: the checks at 2.0, 3.75 and 5.5
    // seconds see it running, the one at 7.25 passes the turn.
    EXPECT_NEAR(match.host.time() - moved, 7.25, 0.15);
    for (int cell : {20, 21, 22, 23, 24}) EXPECT_EQ(match.status(cell), "S") << cell;
}

// From the 99th turn change on the free cells are counted; with none the match ends.
TEST(TurnCycle, TheNinetyNinthTurnChangeCountsFreeCells) {
    struct Case {
        int usedCards;
        bool boardFull;
        bool ends;
        int counted;  // checkEmptyCards after the change
    };
    for (const Case& c : {Case{97, true, false, 0}, Case{98, true, true, 0},
                          Case{98, false, false, 1}, Case{150, false, false, 1}}) {
        SCOPED_TRACE(c.usedCards);
        Match match;
        PlayerScript& s = match.script();
        for (int i = 1; i < kBoardCells; ++i) s.setupChip(i, "player2", "R");
        if (c.boardFull) s.setupChip(0, "player2", "R");
        s.state.usedCards = c.usedCards;
        s.changePlayer(rules::Player::One);
        EXPECT_EQ(s.state.usedCards, c.usedCards + 1);
        EXPECT_EQ(s.state.checkEmptyCards, c.counted);
        EXPECT_EQ(s.state.winner, c.ends ? kOverWithoutWinner : rules::MatchResult::Undecided);
        EXPECT_EQ(s.state.currentPlayer, c.ends ? rules::Player::One : rules::Player::Two);
    }
}

// A player with two sequences ends the match at the next turn change, before anything else.
TEST(TurnCycle, TwoSequencesEndTheMatchAtTheTurnChange) {
    Match match;
    PlayerScript& s = match.script();
    s.state.seqP2 = 2;
    s.changePlayer(rules::Player::One);
    EXPECT_EQ(s.state.winner, rules::MatchResult::PlayerTwoWon);
    EXPECT_EQ(s.state.usedCards, 0);
    EXPECT_EQ(s.state.currentPlayer, rules::Player::One);
}

// A new turn for a player without cards: no countdown loss, the match ends as a draw.
TEST(TurnCycle, PlayerWithoutCardsEndsTheMatchWithoutALoss) {
    Match match({.random = "Y", .coins = 1000});
    PlayerScript& s = match.script();
    s.setupHand("player2", {kNone, kNone, kNone, kNone, kNone});
    s.setupTurn("player2");
    EXPECT_EQ(s.state.winner, kOverWithoutWinner);
    EXPECT_FALSE(s.state.thinkTimer.running);
    match.frames(60 * 20);
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerCoins, 0), 1250);
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerLostOn, 0), 0);
}

TEST(TurnCycle, RandomModeThinkTimesAreWholeSecondsFromOneToFourteen) {
    Match match({.random = "Y"});
    PlayerScript& s = match.script();
    std::set<float> seen;
    for (int i = 0; i < 300; ++i) {
        s.setupTurn("player2");
        seen.insert(s.state.thinkTimer.remaining);
    }
    EXPECT_EQ(seen.size(), 14u);
    EXPECT_EQ(*seen.begin(), 1.0f);
    EXPECT_EQ(*seen.rbegin(), 14.0f);
    for (float t : seen) EXPECT_EQ(t, std::floor(t));
}

// The countdown lasts as long at any frame rate: from the end of the deal, the bar empties
// after 625 ticks of 1/60 s, then nine blinks twenty ticks apart end it.
TEST(TurnCycle, CountdownLastsTheSameAtAnyFrameRate) {
    for (float fps : {60.0f, 30.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        Match match({.random = "Y"});
        PlayerScript& s = match.script();
        const float dt = 1.0f / fps;
        ASSERT_TRUE(match.runUntil([&] { return !s.marks.dealing; }, 10000, dt));
        const double dealt = match.host.time();
        ASSERT_TRUE(match.runUntil([&] { return s.state.indicatorTime <= 0.5f; }, 10000, dt));
        const double slack = 1.0 / 60.0 + 2.0 * dt;
        EXPECT_NEAR(match.host.time() - dealt, 312.5 / 60.0, slack);
        EXPECT_NEAR(match.object("p1TurnMain").fill(), s.state.indicatorTime, 1e-6);
        ASSERT_TRUE(match.runUntil([&] { return s.state.tempIndicatorCount == 1; }, 10000, dt));
        EXPECT_NEAR(match.host.time() - dealt, 640.0 / 60.0, slack);
        EXPECT_EQ(match.object("p1TurnBacky").tint(), (Color{1, 0, 0, 1}));
        EXPECT_TRUE(match.object("p1Turn").isSoundPlaying());
        ASSERT_TRUE(match.runUntil([&] { return match.decided(); }, 10000, dt));
        EXPECT_NEAR(match.host.time() - dealt, 800.0 / 60.0, slack + dt);
        EXPECT_EQ(match.object("p1TurnBacky").tint(), kWhite);
        EXPECT_FALSE(match.object("p1Turn").isShown());
    }
}

// The human's clock counts only time the human can use: nothing of it goes while the cards
// are dealt, and it stands still under every panel that takes the taps. A player who waits
// there for longer than a whole turn still has the turn, and the 500 coins.
TEST(TurnCycle, TheHumansCountdownStandsStillDuringTheDealAndUnderAPanel) {
    Match match({.random = "Y", .sound = "off", .coins = 800});
    PlayerScript& s = match.script();
    ASSERT_TRUE(s.marks.dealing);
    ASSERT_TRUE(match.runUntil([&] { return !s.marks.dealing; }));
    EXPECT_EQ(s.state.indicatorCount, 0);
    EXPECT_EQ(s.state.turnTimer.remaining, kCountdownTime);
    EXPECT_EQ(match.object("p1TurnMain").fill(), 1.0f);

    // The network goes or comes back, and the connection watch notices at once.
    auto network = [&](bool on) {
        match.platform.device.setNetworkForTesting(on);
        match.host.findComponent<ConnectionLostScript>()->intTimeRemaining = 0;
        match.frames(1);
        ASSERT_EQ(match.object("connectionLost").isShown(), !on);
    };
    struct Panel {
        const char* name;
        std::function<void()> open, close;
    };
    const Panel panels[] = {
        {"quit dialog", [&] { match.tap("exitGame"); }, [&] { match.tap("quitNo"); }},
        {"connection lost", [&] { network(false); }, [&] { network(true); }},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        match.frames(120);
        panel.open();
        const int ticks = s.state.indicatorCount;
        const float bar = s.state.indicatorTime;
        match.frames(60 * 30);  // longer than a whole turn
        EXPECT_FALSE(match.decided());
        EXPECT_EQ(s.state.indicatorCount, ticks);
        EXPECT_EQ(s.state.indicatorTime, bar);
        EXPECT_EQ(match.object("p1TurnMain").fill(), bar);
        panel.close();
        match.frames(60);
        EXPECT_GT(s.state.indicatorCount, ticks);
    }
    // Left alone without a panel, the turn is missed as before.
    ASSERT_TRUE(match.runUntil([&] { return match.decided(); }));
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerCoins, 0), 300);
}

// The bar says how many whole seconds the turn has left, the time the countdown really ends
// the turn, and goes away with the move.
TEST(TurnCycle, TheHumansBarShowsTheSecondsLeft) {
    Match match({.random = "Y", .sound = "off", .coins = 800});
    PlayerScript& s = match.script();
    ObjectHandle seconds = match.object("p1TurnSeconds");
    ASSERT_TRUE(match.runUntil([&] { return !s.marks.dealing; }));
    match.frames(1);
    EXPECT_TRUE(seconds.isActiveInHierarchy());
    EXPECT_EQ(seconds.text(), "14 s");  // 800 ticks: 13.3 s
    ASSERT_TRUE(match.runUntil([&] { return seconds.text() == "1 s"; }));
    const double atOne = match.host.time();
    ASSERT_TRUE(match.runUntil([&] { return match.decided(); }));
    EXPECT_LE(match.host.time() - atOne, 1.0 + 2.0 / 60.0);
    EXPECT_FALSE(seconds.isShown());

    Match moving({.random = "Y", .sound = "off", .coins = 800});
    ASSERT_TRUE(moving.runUntil([&] { return !moving.script().marks.dealing; }));
    moving.frames(1);
    ASSERT_TRUE(moving.object("p1TurnSeconds").isShown());
    ASSERT_TRUE(moving.playHumanTurnByTaps());
    moving.frames(1);
    EXPECT_FALSE(moving.object("p1TurnSeconds").isShown());
}

// The human's move closes the countdown without a loss; the next human turn starts afresh.
TEST(TurnCycle, MoveClosesTheCountdown) {
    Match match({.random = "Y", .coins = 1000});
    PlayerScript& s = match.script();
    match.frames(600);
    ASSERT_TRUE(match.playHumanTurnByTaps());
    match.frames(1);
    EXPECT_FALSE(s.state.turnTimer.running);
    EXPECT_EQ(match.object("p1TurnMain").fill(), 1.0f);
    EXPECT_EQ(s.state.turnTimer.remaining, 40.0f);
    EXPECT_FALSE(match.decided());
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerLostOn, 0), 0);
}

// A computer's countdown running out costs nothing: the bar resets and the computer moves.
TEST(TurnCycle, CountdownExpiringOnAComputersTurnOnlyCloses) {
    Match match({.random = "Y", .coins = 1000});
    PlayerScript& s = match.script();
    s.setupTurn("player2");
    s.state.thinkTimer.remaining = 20;  // a computer slower than its countdown
    ASSERT_TRUE(match.runUntil([&] { return !s.state.turnTimer.running; }, 60 * 15));
    EXPECT_FALSE(match.decided());
    EXPECT_TRUE(s.state.thinkTimer.running);
    EXPECT_EQ(match.object("p2TurnMain").fill(), 1.0f);
    EXPECT_TRUE(match.object("p2Turn").isShown());
    ASSERT_TRUE(
        match.runUntil([&] { return s.state.currentPlayer == rules::Player::One; }, 60 * 15));
    EXPECT_FALSE(match.decided());
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerLostOn, 0), 0);
}

// Every human turn in random mode ends in the missed-turn loss when the human lets it run out,
// whatever the computer did before: also after a computer that thought longer than its own
// countdown, which closed before the computer moved.
TEST(TurnCycle, AMissedHumanTurnLosesAfterAQuickOrASlowComputer) {
    for (int think : {3, 14}) {
        SCOPED_TRACE(think);
        Match match({.random = "Y", .coins = 1000});
        PlayerScript& s = match.script();
        ASSERT_TRUE(match.playHumanTurnByTaps());
        match.platform.random.queue(think);  // the think time drawn when the turn passes
        ASSERT_TRUE(
            match.runUntil([&] { return s.state.currentPlayer == rules::Player::Two; }, 60 * 5));
        ASSERT_NEAR(s.state.thinkTimer.remaining, static_cast<float>(think), 0.05f);
        ASSERT_TRUE(
            match.runUntil([&] { return s.state.currentPlayer == rules::Player::One; }, 60 * 30));
        EXPECT_TRUE(match.object("p1Turn").isShown());
        // The human does nothing: the marker stays while the turn is theirs, then the match is
        // lost.
        ASSERT_TRUE(match.runUntil(
            [&] { return match.decided() || !match.object("p1Turn").isShown(); }, 60 * 20));
        EXPECT_EQ(s.state.winner, kOverWithoutWinner);
        EXPECT_EQ(match.platform.store->getInt(keys::kPlayerLostOn, 0), 1);
        EXPECT_EQ(match.platform.store->getInt(keys::kPlayerCoins, 0), 500);
    }
}

// After a result, a countdown still running stops and never ends the match a second time.
TEST(TurnCycle, CountdownStopsOnceTheMatchHasAResult) {
    Match match({.random = "Y", .coins = 2000});
    PlayerScript& s = match.script();
    ASSERT_TRUE(match.tap("exitGame"));
    ASSERT_TRUE(match.tap("quitYes"));
    match.frames(1);
    EXPECT_FALSE(s.state.turnTimer.running);
    match.frames(60 * 30);
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerCoins, 0), 1500);
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerLostOn, 0), 1);
}

// A quit while the computer thinks: the computer does not move after the result.
TEST(TurnCycle, NoComputerMoveAfterTheResult) {
    Match match;
    PlayerScript& s = match.script();
    s.setupTurn("player2");
    const std::vector<int> hand = s.state.handCards;
    match.tap("exitGame");
    match.tap("quitYes");
    match.frames(120);
    EXPECT_EQ(s.state.handCards, hand);
    EXPECT_FALSE(s.state.changeTimer.running);
}

// Leaving with the ads object hidden changes screen after the tap sound.
TEST(TurnCycle, LeavingWithoutAnAdChangesScreenAfterTheTapSound) {
    Match match;
    PlayerScript& s = match.script();
    s.state.seqP1 = 2;
    s.changePlayer(rules::Player::One);
    ASSERT_TRUE(match.object("winnerAnim").isShown());
    ASSERT_TRUE(match.tap("wonCancel"));
    EXPECT_FALSE(s.state.showingAd);
    match.frames(1);
    EXPECT_EQ(match.host.currentScreen(), "MainGame");
    match.frames(9);  // the tap clip lasts 0.12 s
    EXPECT_EQ(match.host.currentScreen(), "MainMenu");
}

// The replay control of a finished match opens a fresh match.
TEST(TurnCycle, ReplayOpensAFreshMatch) {
    Match match;
    match.script().state.seqP1 = 2;
    match.script().changePlayer(rules::Player::One);
    match.script().setupChip(5, "player1", "R");
    ASSERT_TRUE(match.tap("wonReplay"));
    match.frames(10);
    EXPECT_NE(match.host.findComponent<PlayerScript>(), nullptr);
    EXPECT_FALSE(match.object("winnerAnim").isShown());
    EXPECT_EQ(match.script().state.winner, rules::MatchResult::Undecided);
}

TEST(TurnCycle, ReplayInRandomModeGoesToOpponentMatching) {
    Match match({.random = "Y", .sound = "off"});
    match.tap("exitGame");
    match.tap("quitYes");
    ASSERT_TRUE(match.tap("replayButtonGO"));
    match.frames(1);  // sound off: no wait
    EXPECT_EQ(match.host.currentScreen(), "RandomPlayer");
}

// With the ads object shown and an interstitial loaded, leaving waits for the ad to end.
TEST(TurnCycle, LeavingShowsALoadedInterstitialFirst) {
    Match match;
    PlayerScript& s = match.script();
    auto* ad = match.host.findComponent<InterstitialScript>();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->interstitalStatus, "NA");  // hidden: not started
    match.object("AdsManager").show();
    match.frames(3);
    ASSERT_EQ(ad->interstitalStatus, "loaded");
    match.tap("exitGame");
    match.tap("quitYes");
    ASSERT_TRUE(match.tap("replayButtonGO"));
    EXPECT_TRUE(s.state.showingAd);
    EXPECT_EQ(s.state.nextSceneAfterAd, "MainGame");
    EXPECT_EQ(match.platform.ads.calls.back(), "show Interstitial_Android");
    match.frames(1);  // the ad shows and completes
    EXPECT_EQ(ad->interstitalStatus, "complete");
    EXPECT_FALSE(s.state.showingAd);
    int opened = 0;
    match.host.onScreenOpened = [&](const std::string&) { ++opened; };
    match.frames(10);
    EXPECT_EQ(opened, 1);  // a fresh match
    EXPECT_EQ(match.script().state.winner, rules::MatchResult::Undecided);
}

// An interstitial that fails to show moves on in the next frame.
TEST(TurnCycle, FailedInterstitialStillLeaves) {
    Match match;
    match.object("AdsManager").show();
    match.frames(3);
    match.platform.ads.showSucceeds = false;
    match.tap("exitGame");
    match.tap("quitYes");
    match.tap("replayButtonGO");
    match.frames(1);
    EXPECT_EQ(match.host.findComponent<InterstitialScript>()->interstitalStatus, "failed");
    EXPECT_FALSE(match.script().state.showingAd);
}

}  // namespace
}  // namespace jl
