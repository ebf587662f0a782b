// The end of a match: who wins, draws, payouts and statistics in both modes, falling chips and
// the once-only payout.
#include <gtest/gtest.h>

#include "match_fixture.h"

namespace jl {
namespace {

using test::Match;

// The results in the words the tools and these traces use.
const char* nameOf(EndResult result) {
    switch (result) {
        case EndResult::Won: return "won";
        case EndResult::WonLost: return "wonlost";
        case EndResult::Lost: return "lost";
        case EndResult::Draw: return "draw";
    }
    return "?";
}

struct Payout {
    EndResult result;
    std::string random;
    int balance;
    int coinsAfter;  // -1: not stored
    std::string counter;
    std::string wonCoins, wonText, gameoverCoins;  // "" when not set
    bool drawText;
};

// Every result in both modes, including a balance below the loss.
TEST(MatchEnd, PayoutsAndStatistics) {
    const Payout cases[] = {
        {EndResult::Won, "Y", 700, 1700, "Seq Playerwonon", "Extra/coins1000", "Extra/youWon", "", false},
        {EndResult::WonLost, "Y", 700, 200, "Seq Playerloston", "Extra/coins500", "Extra/youLost", "",
         false},
        {EndResult::WonLost, "Y", 300, 300, "Seq Playerloston", "Extra/coins500", "Extra/youLost", "",
         false},
        {EndResult::Lost, "Y", 800, 300, "Seq Playerloston", "", "", "Extra/coins500", false},
        {EndResult::Lost, "Y", 499, 499, "Seq Playerloston", "", "", "Extra/coins500", false},
        {EndResult::Draw, "Y", 100, 350, "Seq Playerdrawon", "", "", "Extra/coins500", true},
        {EndResult::Won, "N", 700, 700, "Seq Playerwonof", "", "", "", false},
        {EndResult::WonLost, "N", 700, 700, "Seq Playerlostof", "", "", "", false},
        {EndResult::Lost, "N", 700, 700, "Seq Playerlostof", "", "", "", false},
        {EndResult::Draw, "N", 700, 700, "Seq Playerdrawof", "", "", "", false},
    };
    for (const Payout& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.result)) + " random " + c.random + " from " +
                     std::to_string(c.balance));
        Match match({.random = c.random, .coins = c.balance});
        PlayerScript& s = match.script();
        s.state.seqP1 = 1;
        const std::string pictureBefore = match.object("wonCoins").image();
        s.givePoints(c.result);
        const SettingsStore& store = *match.platform.store;
        EXPECT_EQ(store.getInt(keys::kPlayerCoins, -1), c.coinsAfter);
        EXPECT_EQ(store.getInt(c.counter, 0), 1);
        EXPECT_EQ(store.getInt(c.random == "Y" ? keys::kPlayerSeqOn : keys::kPlayerSeqOf, 0), 1);
        EXPECT_EQ(match.object("wonCoins").image(),
                  c.wonCoins.empty() ? pictureBefore : c.wonCoins);
        if (!c.wonText.empty()) {
            EXPECT_EQ(match.object("wonTextImage").image(), c.wonText);
        }
        EXPECT_EQ(match.object("gameoverCoins").isShown(), !c.gameoverCoins.empty());
        EXPECT_EQ(match.object("gameoverDrawText").isShown(), c.drawText);
        // Paid and counted once.
        s.givePoints(c.result);
        EXPECT_EQ(store.getInt(keys::kPlayerCoins, -1), c.coinsAfter);
        EXPECT_EQ(store.getInt(c.counter, 0), 1);
    }
}

// Remembers the keys written outside any batch, and how many batches ended.
class BatchKeyWatch : public MemorySettingsStore {
  public:
    void setInt(std::string_view key, int value) override {
        note(key);
        MemorySettingsStore::setInt(key, value);
    }
    void setString(std::string_view key, std::string_view value) override {
        note(key);
        MemorySettingsStore::setString(key, value);
    }
    std::vector<std::string> outside;
    int batches = 0;

  protected:
    void batchEnded() override { ++batches; }

  private:
    void note(std::string_view key) {
        if (!inBatch()) outside.emplace_back(key);
    }
};

// A match end's payout and statistics reach the store as one durable change.
TEST(MatchEnd, PayoutAndStatisticsAreOneChange) {
    for (const char* random : {"Y", "N"}) {
        for (EndResult result :
             {EndResult::Won, EndResult::WonLost, EndResult::Lost, EndResult::Draw}) {
            SCOPED_TRACE(std::string(nameOf(result)) + " random " + random);
            BatchKeyWatch store;
            Match match({.random = random, .coins = 900, .store = &store});
            match.script().state.seqP1 = 1;
            store.outside.clear();
            store.batches = 0;
            match.script().givePoints(result);
            EXPECT_TRUE(store.outside.empty()) << store.outside.front();
            EXPECT_EQ(store.batches, 1);
        }
    }
}

TEST(MatchEnd, WinnersAndTheirNames) {
    struct Case {
        int seqP1, seqP2, seqP3;
        std::string random;
        std::string winner, text, picture;
    };
    for (const Case& c : {Case{2, 2, 0, "N", "player1", "You", "Extra/seq_icon2"},  // human first
                          Case{0, 2, 0, "N", "player2", "Player2", "Extra/seq_icon4"},
                          Case{0, 0, 3, "N", "player3", "Player3", "Extra/seq_icon6"},
                          Case{1, 2, 0, "Y", "player2", "Guest123", "Extra/seq_icon7"}}) {
        SCOPED_TRACE(c.winner);
        Match match({.players = "3", .random = c.random});
        PlayerScript& s = match.script();
        s.state.seqP1 = c.seqP1;
        s.state.seqP2 = c.seqP2;
        s.state.seqP3 = c.seqP3;
        s.findWinner();
        EXPECT_EQ(winnerName(s.state.winner), c.winner);
        EXPECT_EQ(match.object("winnerText").text(), c.text);
        EXPECT_EQ(match.object("winnerPic").image(), c.picture);
        EXPECT_TRUE(match.object("winnerAnim").isShown());
        EXPECT_EQ(match.object("winnerAnim").playingAnimation(),
                  c.random == "Y" ? "winnerTrophy" : "winnerTrophySingle");
        EXPECT_FALSE(match.object("p1Turn").isShown());
        EXPECT_FALSE(match.object("gameOverAnim").isShown());  // a win keeps the chips
        if (c.random == "N") {
            // No amount outside random mode, but the banner tells who won.
            EXPECT_FALSE(match.object("wonCoins").isShown());
            EXPECT_TRUE(match.object("wonTextImage").isActiveInHierarchy());
            EXPECT_EQ(match.object("wonTextImage").image(),
                      c.winner == "player1" ? "Extra/youWon" : "Extra/youLost");
        }
    }
}

// The player to move holds only records that are taken: a draw even while cells are free.
TEST(MatchEnd, DrawWhenTheHandHoldsNothingPlayable) {
    Match match;
    PlayerScript& s = match.script();
    s.setupChip(1, "player2", "R");
    s.setupChip(2, "player2", "R");
    s.setupHand("player1", {1, 2, kNone, kNone, kNone});
    s.findWinner();
    EXPECT_EQ(s.state.winner, kOverWithoutWinner);
    EXPECT_TRUE(match.object("gameOverAnim").isShown());
    EXPECT_EQ(match.platform.store->getInt(keys::kPlayerDrawOf, 0), 1);

    // One playable record and free cells: no result.
    Match open;
    PlayerScript& t = open.script();
    t.setupChip(1, "player2", "R");
    t.setupHand("player1", {1, 2, kNone, kNone, kNone});
    t.findWinner();
    EXPECT_EQ(t.state.winner, rules::MatchResult::Undecided);
    EXPECT_FALSE(open.object("gameOverAnim").isShown());
}

// After a quit the plain chips fall and are cleared 4.5 seconds later; sequence chips stay.
TEST(MatchEnd, GameOverDropsPlainChipsAndClearsThem) {
    Match match;
    PlayerScript& s = match.script();
    s.setupChip(10, "player1", "R");
    s.setupChip(11, "player2", "S");
    s.state.seqP1 = 1;
    s.gameOver(EndResult::Lost);
    EXPECT_EQ(match.object("goPlayerSeqCount").text(), "01");
    EXPECT_EQ(match.object("goOppoSeqCount").text(), "00");
    EXPECT_TRUE(match.object("coin_10").get()->falling);
    EXPECT_FALSE(match.object("coin_11").get()->falling);
    const float y = match.object("coin_10").position().y;
    match.frames(60);
    EXPECT_LT(match.object("coin_10").position().y, y);
    ASSERT_TRUE(match.runUntil([&] { return !s.state.gameOverTimer.running; }, 400));
    EXPECT_NEAR(match.host.time(), 4.5, 0.05);
    EXPECT_EQ(s.state.gameOverTimer.remaining, 0.0f);
    EXPECT_FALSE(match.object("coin_10"));
    EXPECT_TRUE(match.object("coin_11"));
}

// A computer with nothing to play or replace while cells are free passes its turn.
TEST(MatchEnd, StuckComputerPassesItsTurn) {
    Match match;
    PlayerScript& s = match.script();
    s.setupHand("player2", {100, kNone, kNone, kNone, kNone});  // a one-eyed Jack, no target
    s.setupTurn("player2");
    ASSERT_TRUE(
        match.runUntil([&] { return s.state.currentPlayer == rules::Player::One; }, 60 * 5));
    EXPECT_EQ(s.state.winner, rules::MatchResult::Undecided);
    EXPECT_EQ(s.state.handCards[5], 100);
}

}  // namespace
}  // namespace jl
