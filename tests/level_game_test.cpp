// The level match: every level's goal met and missed, the records the goals read, the forced
// opening hands, completing and failing, the panels' controls and what is stored.
#include <gtest/gtest.h>

#include <functional>

#include "ads/InterstitialScript.h"
#include "level_fixture.h"

namespace jl {
namespace {

using test::LevelMatch;
using test::LevelOptions;

// Lines of the human, as catalogue indices: a row through the middle, a column crossing it at
// cell 24, a second row apart from both, and two corner lines.
constexpr int kRowEnd = 24;  // played last: completes the row 20..24 (and the column, if set)
// The chips are set directly on the board, so no turn runs and no goal is checked yet. The line
// counts only once the human plays 24 and finishTurn lets the check run.
void rowBeforeEnd(LevelMatch& m) {
    m.chips("player1", {20, 21, 22, 23});
}
// Cells are numbered ten to a row, so this column goes up in tens: 4, 14, 34, 44, with the gap at
// 24. After rowBeforeEnd, one chip on 24 closes both 20..24 and 4..44 in the same move.
void columnThroughEnd(LevelMatch& m) {
    m.chips("player1", {4, 14, 34, 44});
}
// All five cells are filled here, so the line is complete before anybody moves. It is reported at
// the human's next turn end, which is why callers follow it with a play on some other cell.
void secondRow(LevelMatch& m) {
    m.chips("player1", {51, 52, 53, 54, 55});
}
// The computer's line on row 7, already on the board; its next turn reports it.
void computerRow(LevelMatch& m) {
    m.chips("player2", {70, 71, 72, 73, 74});
}
// Used right after computerRow, so that both rows are counted in a single turn of the computer and
// its count goes up by two at once.
void secondComputerRow(LevelMatch& m) {
    m.chips("player2", {80, 81, 82, 83, 84});
}

// One row of the goal table: a level, a way to play it and the outcome expected. When complete and
// failed are both false, the match must simply go on with neither panel shown; no row sets both.
struct Goal {
    const char* what;
    int level;
    // Gets a freshly opened match whose goal panel is already closed, and must itself run the
    // turns to their end, since the goal is judged there.
    std::function<void(LevelMatch&)> play;
    bool complete;
    bool failed;
    // Compared only when failed is true, so the other rows can leave it at its default.
    const char* reason = "";  // the failure panel's line that says why
};

// Each level's goal, met and missed, played through turns.
TEST(LevelGoals, EveryLevelMetAndMissed) {
    // The plays share a pattern: chips prepare a position, one human move closes or avoids a line,
    // and finishTurn runs the frames until the check has been made. A row that needs the computer
    // to act, or the human to move twice, calls computerTurn in between, which also hands the turn
    // back.
    const Goal goals[] = {
        {"1: one line", 1,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         true, false},
        {"1: one chip makes two lines, checked before the two-line failure", 1,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             columnThroughEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         true, false},
        {"1: no line yet", 1,
         [](LevelMatch& m) {
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         false, false},
        {"2: a corner line", 2,
         [](LevelMatch& m) {
             // A line from a corner takes four cells instead of five: 0, 1 and 2 are set and the
             // play on 3 completes it.
             m.chips("player1", {0, 1, 2});
             m.humanPlaces(3);
             m.finishTurn();
         },
         true, false},
        {"2: a line away from the corners", 2,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         false, false},
        {"3: a line without Jacks", 3,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         true, false},
        {"3: a line finished with a two-eyed Jack", 3,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             // Record 104 is a two-eyed Jack, put on 24 in place of the card the cell shows. The
             // cells are the same as in the row above, so only the Jack's recorded cell keeps the
             // goal from being met.
             m.humanPlays(104, kRowEnd);
             m.finishTurn();
         },
         false, false},
        {"3: a later computer line without Jacks opens it again", 3,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             m.humanPlays(104, kRowEnd);
             m.finishTurn();
             computerRow(m);
             // The check also runs at the end of the computer's turn and reads the computer's
             // line. 70..74 holds no recorded Jack cell, so the level is completed although the
             // human's own line was spoiled.
             m.computerTurn();
         },
         true, false},
        {"3: a later computer line through the human's Jack cell keeps it closed", 3,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             m.humanPlays(104, kRowEnd);
             m.finishTurn();
             // Writing the record directly saves playing the removal. 72 lies inside 70..74, so
             // the line set next passes through a recorded Jack cell. The record must be in place
             // before computerTurn runs the check.
             m.script().jacks11 = 72;  // an earlier one-eyed removal on the computer's row
             computerRow(m);
             m.computerTurn();
         },
         false, false},
        {"4: two lines", 4,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             columnThroughEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         true, false},
        {"4: one line", 4,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         false, false},
        {"5: lines from two corners", 5,
         [](LevelMatch& m) {
             // This corner line is already whole but not yet reported. The play on 96 completes
             // 99..96, and both lines are counted in that one check, from corners 0 and 99.
             m.chips("player1", {0, 1, 2, 3});
             m.chips("player1", {99, 98, 97});
             m.humanPlaces(96);
             m.finishTurn();
         },
         true, false},
        {"5: two lines, one corner", 5,
         [](LevelMatch& m) {
             m.chips("player1", {0, 1, 2, 3});
             rowBeforeEnd(m);
             // The second line, 20..24, touches no corner. With two lines made and only corner 0
             // used, the goal can no longer be met, so the level fails instead of going on.
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         false, true, "Fewer than two corners used"},
        {"6: two lines without Jacks", 6,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             columnThroughEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         true, false},
        {"6: a computer line through the human's one-eyed Jack cell spoils it", 6,
         [](LevelMatch& m) {
             // A one-eyed Jack takes away an opponent's chip, so the computer needs one on 72
             // before record 100 can be played there.
             m.chips("player2", {72});
             m.humanPlays(100, 72);  // the removal is recorded
             m.finishTurn();
             computerRow(m);  // the computer's chip back on 72, in its line
             m.computerTurn();
             rowBeforeEnd(m);
             columnThroughEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         false, true, "A sequence used a Jack's cell"},
        {"7: the computer wins, the human has no line", 7,
         [](LevelMatch& m) {
             // 60 belongs to none of the prepared lines. The move only uses up the human's turn so
             // that the computer's can follow.
             m.humanPlaces(60);
             m.finishTurn();
             computerRow(m);
             secondComputerRow(m);
             m.computerTurn();
         },
         true, false},
        {"7: after a line of the human it can only fail", 7,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
             computerRow(m);
             secondComputerRow(m);
             m.computerTurn();
         },
         false, true, "You made a sequence"},
        {"8: two lines sharing the cell made last", 8,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             columnThroughEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         true, false},
        {"8: two lines apart", 8,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
             m.computerTurn();
             secondRow(m);
             // The turn is needed to report 51..55, and 60 is outside that row. The human then has
             // two lines, 20..24 and 51..55, with no cell in common.
             m.humanPlaces(60);
             m.finishTurn();
         },
         false, true, "Your sequences share no card"},
        {"9: removed and re-placed on one cell, the line elsewhere", 9,
         [](LevelMatch& m) {
             m.chips("player2", {66});
             m.humanPlays(101, 66);
             m.finishTurn();
             m.computerTurn();
             secondRow(m);  // the line does not pass through 66
             // Record 105, a two-eyed Jack, goes back on 66, the cell that record 101 emptied. The
             // matching cells meet the goal together with the finished line; the next row differs
             // only in using 67.
             m.humanPlays(105, 66);
             m.finishTurn();
         },
         true, false},
        {"9: the two-eyed Jack on another cell", 9,
         [](LevelMatch& m) {
             m.chips("player2", {66});
             m.humanPlays(101, 66);
             m.finishTurn();
             m.computerTurn();
             secondRow(m);
             m.humanPlays(105, 67);
             m.finishTurn();
         },
         false, false},
        {"10: two lines, the computer none", 10,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             columnThroughEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         true, false},
        {"10: the computer had a line", 10,
         [](LevelMatch& m) {
             m.humanPlaces(60);
             m.finishTurn();
             computerRow(m);
             // The computer's line has to be reported before the human's two. One line does not
             // end the match, so the human still gets the move that makes both lines and then
             // fails on the goal.
             m.computerTurn();
             rowBeforeEnd(m);
             columnThroughEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         false, true, "The opponent made a sequence"},
        {"11: one chip makes two lines", 11,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             columnThroughEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         true, false},
        {"11: one line alone fails at once", 11,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         false, true, "One sequence came alone"},
        {"12: the computer one line, the human two", 12,
         [](LevelMatch& m) {
             m.humanPlaces(60);
             m.finishTurn();
             computerRow(m);
             // The order matters: the computer's count must stand at one when the chip on 24
             // brings the human's to two. The next row leaves this turn out and fails.
             m.computerTurn();
             rowBeforeEnd(m);
             columnThroughEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         true, false},
        {"12: the human two while the computer has none", 12,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             columnThroughEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         false, true, "The opponent needed one sequence"},
        {"13: two lines of the human fail", 13,
         [](LevelMatch& m) {
             rowBeforeEnd(m);
             columnThroughEnd(m);
             m.humanPlaces(kRowEnd);
             m.finishTurn();
         },
         false, true, "The goal was not met"},
    };
    // A new match is opened for each row, so coins, stored level and Jack records start afresh.
    // The trace adds the row's text to any failure message.
    for (const Goal& goal : goals) {
        SCOPED_TRACE(goal.what);
        LevelMatch match({.level = goal.level, .coins = 500});
        // A failed ASSERT leaves the whole test and skips the remaining rows. The checks after the
        // play use EXPECT, so one wrong row does not hide the others.
        ASSERT_TRUE(match.tap("LevelStart"));
        goal.play(match);
        // The flag and the two panels are checked separately, because a level that goes on must
        // show neither panel and one that ends must show exactly the right one.
        EXPECT_EQ(match.script().levelComplete, goal.complete);
        EXPECT_EQ(match.shown("levelMain"), goal.complete);
        EXPECT_EQ(match.shown("levelFailed"), goal.failed);
        if (goal.failed) {
            // A failure pays nothing and takes nothing, so the panel shows the 500 coins the match
            // began with.
            EXPECT_EQ(match.object("levelFailedCoins").text(), "500");
            EXPECT_EQ(match.object("levelFailedReason").text(), goal.reason);
        }
        if (goal.complete) {
            EXPECT_EQ(match.object("levelMainReason").text(),
                      "Goal met: " + std::string(levelInfo(goal.level).shortGoal));
        }
        // Only a completion stores anything, and never a statistic.
        const int next = goal.complete ? std::min(goal.level + 1, 12) : goal.level;
        // Completing level 4 stores 5, while completing 12 stores 12 again because of the cap. A
        // level missed or still running keeps the number the fixture stored.
        EXPECT_EQ(match.storedInt(keys::kLevel), goal.complete ? next : goal.level);
        // The reward is a thousand coins per level number: level 4 ends at 500 + 4000 = 4500.
        EXPECT_EQ(match.storedInt(keys::kPlayerCoins),
                  goal.complete ? 500 + goal.level * 1000 : 500);
        for (auto key : {keys::kPlayerWonOf, keys::kPlayerLostOf, keys::kPlayerDrawOf,
                         keys::kPlayerSeqOf, keys::kPlayerWonOn, keys::kPlayerLostOn}) {
            // storedInt gives -1 for a key that is not in the store, so this proves that the
            // statistic was not written at all, not even as zero.
            EXPECT_EQ(match.storedInt(key), -1) << key;
        }
    }
}

// A completed level stands still: no further turn, and its reward is paid once.
TEST(LevelGoals, CompletionStopsTheMatchAndPaysOnce) {
    LevelMatch match({.level = 4, .coins = 0});
    rowBeforeEnd(match);
    columnThroughEnd(match);
    match.humanPlaces(kRowEnd);
    match.finishTurn();
    // The reference stays good because no other screen is opened in this test. Tests that reopen
    // the screen call script() again instead.
    LevelGameScript& s = match.script();
    ASSERT_TRUE(s.levelComplete);
    EXPECT_EQ(s.state.currentPlayer, rules::Player::One);
    // Two lines would normally win the match, as FailureHidesTheWinner shows. Here the goal is met
    // first, so the match stays undecided and the winner panel stays hidden.
    EXPECT_EQ(s.state.winner, rules::MatchResult::Undecided);
    EXPECT_FALSE(match.shown("winnerAnim"));
    EXPECT_EQ(match.object("levelCompCoins").text(), "+4000");
    EXPECT_EQ(match.object("levelCompCoinsMain").text(), "4000");
    // The script already holds the next level while the completed panel of level 4 is still up.
    EXPECT_EQ(match.field("level"), "5");
    match.host.frame(test::kFrame);
    for (int i = 0; i < 60 * 5; ++i) match.host.frame(test::kFrame);
    EXPECT_EQ(s.state.currentPlayer, rules::Player::One);
    // After some 300 more frames the computer has not begun to think, so the turn really was not
    // passed on.
    EXPECT_FALSE(s.state.thinkTimer.running);
    s.changePlayer(rules::Player::One);  // another turn end would not pay again
    EXPECT_EQ(match.storedInt(keys::kPlayerCoins), 4000);
    EXPECT_EQ(match.storedInt(keys::kLevel), 5);
}

// Remembers how many batches ended and the keys written outside one.
class BatchWatch : public MemorySettingsStore {
  public:
    // Notes the key only when no batch is open, then stores the value as usual, so the match
    // behaves as with a plain store. Only integer writes are watched; strings pass unnoticed.
    void setInt(std::string_view key, int value) override {
        if (!inBatch()) outside.emplace_back(key);
        MemorySettingsStore::setInt(key, value);
    }
    // Keys in the order they were written, repeats included. It also collects the fixture's own
    // writes, so a test must clear it before the step it wants to watch.
    std::vector<std::string> outside;
};

TEST(LevelGoals, RewardAndNextLevelAreOneChange) {
    // Declared before the match, which keeps using it by pointer, so that it is destroyed after
    // the match.
    BatchWatch store;
    LevelMatch match({.level = 2, .store = &store});
    // Opening the match stored the level with a plain setInt outside a batch; that entry would
    // make the check below fail.
    store.outside.clear();
    match.script().levelAnimation();
    EXPECT_TRUE(store.outside.empty());
    // Level 2 becomes 3, and the reward of 2000 is added to a coin count that was not stored and
    // so starts from zero.
    EXPECT_EQ(store.getInt(keys::kLevel, 0), 3);
    EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), 2000);
}

// Level 12 at the top of the campaign: completed again and again, it stays and pays each time.
TEST(LevelGoals, TopLevelRepeatsAndPaysAgain) {
    MemorySettingsStore store;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Only the first round stores the level. The second opens with what the first left in the
        // shared store, and since no coins are passed, the earlier reward is kept too: 12000, then
        // 24000.
        LevelMatch match({.level = 12, .storeLevel = round == 1, .store = &store});
        EXPECT_EQ(match.field("level"), "12");
        EXPECT_EQ(match.field("maxLevel"), "12");
        match.script().levelAnimation();
        EXPECT_EQ(store.getInt(keys::kLevel, 0), 12);
        EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), 12000 * round);
    }
}

// "levelPlayAgain" after a completion plays the next level; after a failure the same one.
TEST(LevelGoals, PlayAgainOpensTheStoredLevel) {
    // With sound off a screen change does not wait for the click to finish, so a few frames are
    // enough.
    LevelMatch match({.level = 3, .sound = "off"});
    // Setting the flag and ending a turn brings up the completion without playing a line. It also
    // moves the stored level from 3 to 4.
    match.script().levelComplete = true;
    match.script().changePlayer(rules::Player::One);
    ASSERT_TRUE(match.shown("levelMain"));
    // A tap on a control that is hidden or not there returns false, so the second name is tried
    // only if the first one did nothing.
    ASSERT_TRUE(match.tap("levelPlayAgain") || match.tap("levelNextLevel"));
    // A change asked for by a tap is made at the end of the next frame; the second frame is the
    // new screen's first update.
    match.host.frame(test::kFrame);
    match.host.frame(test::kFrame);
    EXPECT_EQ(match.host.currentScreen(), "LevelGame");
    EXPECT_EQ(match.field("level"), "4");
    EXPECT_EQ(match.object("levelPopupMain").text(), "LEVEL 04");
    // The screen's name is the same before and after, so the cleared flag is what shows that it
    // was opened anew. script() looks the component up at every call and therefore finds the new
    // one.
    EXPECT_FALSE(match.script().levelComplete);

    // A failure does not move the stored level, so playing again must open 4 once more.
    match.script().showFailure();
    ASSERT_TRUE(match.tap("levelPlayAgain"));
    match.host.frame(test::kFrame);
    match.host.frame(test::kFrame);
    EXPECT_EQ(match.field("level"), "4");
}

// No goal is checked when only a third player or a jump of the computer's count decides the
// match: the standard winner shows, with no failure panel.
TEST(LevelGoals, WinsWithoutACheck) {
    {
        SCOPED_TRACE("player3 reaches two lines");
        LevelMatch match({.level = 1, .players = "3"});
        match.script().state.seqP2 = 1;
        // Two full rows for the third player, counted together at the end of its turn. The human
        // and player2 have to move first to bring the turn round to it.
        match.chips("player3", {70, 71, 72, 73, 74, 80, 81, 82, 83, 84});
        match.humanPlaces(60);
        match.finishTurn();
        match.computerTurn("player2");
        match.computerTurn("player3");
        EXPECT_EQ(match.script().state.seqP3, 2);
        EXPECT_EQ(match.script().state.winner, rules::MatchResult::PlayerThreeWon);
        EXPECT_TRUE(match.shown("winnerAnim"));
        EXPECT_FALSE(match.shown("levelFailed"));
        EXPECT_FALSE(match.script().levelComplete);
    }
    {
        SCOPED_TRACE("the computer's count jumps from 1 to 3");
        LevelMatch match({.level = 10});
        match.script().state.seqP2 = 1;
        match.humanPlaces(60);
        match.finishTurn();
        computerRow(match);
        secondComputerRow(match);
        match.computerTurn();
        // Both rows are found in the same turn: 1 + 2 = 3. The match is won without the count
        // having stopped at exactly two.
        EXPECT_EQ(match.script().state.seqP2, 3);
        EXPECT_EQ(match.script().state.winner, rules::MatchResult::PlayerTwoWon);
        EXPECT_TRUE(match.shown("winnerAnim"));
        EXPECT_FALSE(match.shown("levelFailed"));
        EXPECT_FALSE(match.script().levelComplete);
        // The winner panel leads back to the levels.
        EXPECT_TRUE(match.object("levelBack").valid());
    }
}

// A failure decided by two lines keeps the winner panel hidden behind the failure panel.
TEST(LevelGoals, FailureHidesTheWinner) {
    LevelMatch match({.level = 12});
    rowBeforeEnd(match);
    columnThroughEnd(match);
    match.humanPlaces(kRowEnd);
    match.finishTurn();
    // Unlike a completion, a failed goal lets the result stand: the human's two lines win the
    // match, though level 12 wanted one from the computer first.
    EXPECT_EQ(match.script().state.winner, rules::MatchResult::PlayerOneWon);
    EXPECT_TRUE(match.shown("levelFailed"));
    EXPECT_FALSE(match.shown("winnerAnim"));
}

TEST(LevelRecords, JackPlaysAreRecordedInOrderUpToFour) {
    LevelMatch match({.level = 2});
    LevelGameScript& s = match.script();
    // One removal more than there are records: 60 to 63 fill jacks11 to jacks14, and 64 must be
    // dropped without pushing out an earlier one.
    const int removals[] = {60, 61, 62, 63, 64};
    for (int cell : removals) {
        match.chips("player2", {cell});
        ASSERT_TRUE(match.humanPlays(100, cell));
        match.finishTurn();
        // finishTurn has passed the turn to the computer. Taking it back here lets the human
        // remove again without the computer moving in between.
        s.setupTurn("player1");
    }
    EXPECT_EQ(match.field("jacks11"), "60");
    EXPECT_EQ(match.field("jacks14"), "63");
    // A refused removal (the human's own chip) records nothing, also with the next move; a
    // move is recorded once it is checked for sequences.
    LevelMatch other({.level = 2});
    other.chips("player1", {60});
    EXPECT_FALSE(other.humanPlays(100, 60));
    // The refused removal did not use up the turn, so the human can still play. Only this second
    // move may leave a record: 65 among the two-eyed plays, while the one-eyed record keeps 555,
    // the value of an empty one.
    ASSERT_TRUE(other.humanPlays(104, 65));
    other.finishTurn();
    EXPECT_EQ(other.field("jacks11"), "555");
    EXPECT_EQ(other.field("jacks21"), "65");
    EXPECT_EQ(other.field("jacks22"), "555");
}

TEST(LevelRecords, OverlapLevelKeepsTheHumansFirstTwoLines) {
    LevelMatch match({.level = 8});
    rowBeforeEnd(match);
    match.humanPlaces(kRowEnd);
    match.finishTurn();
    // seqCard1 to seqCard5 hold the first line's cells in order, 20 to 24. The second line uses
    // seqCard21 to seqCard25, where the first digit is the line and the second the place in it.
    EXPECT_EQ(match.field("seqCard1"), "20");
    EXPECT_EQ(match.field("seqCard5"), "24");
    EXPECT_EQ(match.field("seqCard21"), "555");
    // A computer line is not recorded.
    computerRow(match);
    match.computerTurn();
    EXPECT_EQ(match.field("seqCard21"), "555");
    // A corner line leaves the fifth record unused.
    match.chips("player1", {99, 98, 97});
    match.humanPlaces(96);
    match.finishTurn();
    // The line is recorded from its corner inwards: 99 comes first and 96, the chip played last,
    // comes fourth.
    EXPECT_EQ(match.field("seqCard21"), "99");
    EXPECT_EQ(match.field("seqCard24"), "96");
    EXPECT_EQ(match.field("seqCard25"), "555");
}

TEST(LevelDraws, OpeningHandsOfLevelsFiveAndNine) {
    // Several seeds are tried so that the expected cards cannot be there just by the luck of one
    // shuffle.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        LevelMatch nine({.level = 9, .seed = seed});
        // The first two slots of the human's hand hold the one-eyed and the two-eyed Jack that the
        // level 9 rows of the goal table play, and the counter shows two forced draws.
        EXPECT_EQ(nine.script().state.handCards[0], 101);
        EXPECT_EQ(nine.script().state.handCards[1], 105);
        EXPECT_EQ(nine.field("levelCardPickUp"), "2");
        LevelMatch five({.level = 5, .seed = seed});
        EXPECT_EQ(five.script().state.handCards[0], 0);
        EXPECT_EQ(five.field("levelCardPickUp"), "1");
        // Later draws are not forced.
        five.humanPlaces(kRowEnd);
        EXPECT_EQ(five.field("levelCardPickUp"), "1");
        LevelMatch four({.level = 4, .seed = seed});
        EXPECT_EQ(four.field("levelCardPickUp"), "0");
    }
}

// Separates the number in the store from the level really played, because the two differ for
// values out of range: 0 and 40 both play level 1.
struct Popup {
    int stored;
    int played;  // the level the match plays
    const char* title;
    const char* display;  // "" when none
};

TEST(LevelPopup, TitleGoalAndIllustration) {
    const char* displays[] = {"level1Display", "level2Display", "level3Display",
                              "level4Display", "level5Display", "level6Display",
                              "level8Display", "level9Display", "level11Display"};
    // A stored level the game never writes plays level 1, as the level selection shows it.
    const Popup popups[] = {{1, 1, "LEVEL 01", "level1Display"},
                            {2, 2, "LEVEL 02", "level2Display"},
                            {7, 7, "LEVEL 07", ""},
                            {11, 11, "LEVEL 11", "level11Display"},
                            {12, 12, "LEVEL 12", ""},
                            {13, 13, "LEVEL 13", ""},
                            {0, 1, "LEVEL 01", "level1Display"},
                            {40, 1, "LEVEL 01", "level1Display"}};
    for (const Popup& p : popups) {
        SCOPED_TRACE(p.stored);
        LevelMatch match({.level = p.stored});
        EXPECT_TRUE(match.shown("levelStart"));
        EXPECT_EQ(match.object("levelPopupMain").text(), p.title);
        EXPECT_EQ(match.field("level"), std::to_string(p.played));
        EXPECT_EQ(match.object("levelPopupText").text(), levelInfo(p.played).goal);
        // The whole list is checked for every level, so a picture left over from another level is
        // caught, and an empty name means that none may show. One side is made a std::string
        // because two char pointers would compare addresses, not text.
        for (const char* display : displays)
            EXPECT_EQ(match.shown(display), std::string(display) == p.display) << display;
        // The names differ only in their first letter: "LevelStart" is the control that is tapped,
        // "levelStart" the panel it closes.
        ASSERT_TRUE(match.tap("LevelStart"));
        EXPECT_FALSE(match.shown("levelStart"));
    }
    EXPECT_EQ(levelInfo(2).goal, "CREATE ONE SEQEUNCE FROM CORNER CARD FOR COMPLETING THIS LEVEL");
    EXPECT_EQ(levelInfo(13).goal, "COMING SOON");
    // No stored level plays level 1.
    LevelMatch fresh({.storeLevel = false});
    EXPECT_EQ(fresh.field("level"), "1");
}

TEST(LevelSetup, HardOpponentsNoRandomModeAndTheirSettings) {
    MemorySettingsStore store;
    // These go into the store before the match opens. The fixture then writes level, players and
    // sound but leaves these three alone, so the script meets them as settings kept from a
    // standard match.
    store.setString(keys::kRandom, "Y");
    store.setString(keys::kSingleDifficulty, "easy");
    store.setString(keys::kAvatar, "5");
    LevelMatch match({.level = 3, .players = "3", .sound = "off", .store = &store});
    // The stored "easy" and "Y" must lose to the level's own rules, while the avatar is still
    // taken over.
    EXPECT_EQ(match.field("difficultyLevel"), "hard");
    EXPECT_EQ(match.field("randomMode"), "N");
    EXPECT_EQ(match.field("totalPlayers"), "3");
    EXPECT_EQ(match.field("indicatorIsRunning"), "0");
    EXPECT_FALSE(match.shown("p2Text"));
    EXPECT_EQ(match.object("p1Image").image(), "Extra/seq_icon5");
    EXPECT_TRUE(match.object("levelFailed").get()->sound->muted);
    // The completion's animated objects are checked after the animation has been started, to show
    // that they are silent as well.
    match.script().levelAnimation();
    EXPECT_TRUE(match.object("levelStar2").get()->sound->muted);
    EXPECT_TRUE(match.object("levelAnimCoinMain").get()->sound->muted);
}

// The quit fails the level without ending the match; the panels leave through the
// interstitial when one is loaded.
TEST(LevelTaps, QuitFailsAndPanelsLeave) {
    LevelMatch match({.level = 4, .coins = 700});
    ASSERT_TRUE(match.tap("exitGame"));
    EXPECT_TRUE(match.shown("quitGame"));
    ASSERT_TRUE(match.tap("quitYes"));
    EXPECT_FALSE(match.shown("quitGame"));
    EXPECT_TRUE(match.shown("levelFailed"));
    EXPECT_EQ(match.object("levelFailedCoins").text(), "700");
    EXPECT_EQ(match.script().state.winner, rules::MatchResult::Undecided);
    EXPECT_EQ(match.storedInt(keys::kPlayerCoins), 700);
    // -1 means the key was not written: quitting a level does not count as a lost match.
    EXPECT_EQ(match.storedInt(keys::kPlayerLostOf), -1);

    // The ads object on and an interstitial loaded: it shows first, the levels open after it.
    match.object("AdsManager").show();
    auto* ad = match.host.findComponent<InterstitialScript>();
    ASSERT_NE(ad, nullptr);
    // The status is set by hand so that the leave takes the path through the ad. The tap then does
    // not open the levels itself but notes them as the screen to go to afterwards.
    ad->interstitalStatus = "loaded";
    ASSERT_TRUE(match.tap("levelBack"));
    EXPECT_EQ(match.field("showingAd"), "1");
    EXPECT_EQ(match.field("nextSceneAfterAd"), "LevelSelection");
}

// The back key closes the goal as START does, then opens and closes the quit dialog, and on
// the failure panel leaves for the levels as its LEVELS control does.
TEST(LevelTaps, BackKeyClosesTheGoalTogglesTheQuitAndLeavesFromTheFailure) {
    LevelMatch match({.level = 4, .sound = "off"});
    // Holds the key for exactly one frame. Without lowering it again, later frames would see it
    // too, and the steps below could not tell one press from the next.
    auto pressBack = [&] {
        match.platform.device.backKey = true;
        match.host.frame(test::kFrame);
        match.platform.device.backKey = false;
    };
    ASSERT_TRUE(match.shown("levelStart"));
    pressBack();
    EXPECT_FALSE(match.shown("levelStart"));
    EXPECT_FALSE(match.shown("quitGame"));
    pressBack();
    EXPECT_TRUE(match.shown("quitGame"));
    pressBack();
    EXPECT_FALSE(match.shown("quitGame"));
    ASSERT_TRUE(match.tap("exitGame"));
    ASSERT_TRUE(match.tap("quitYes"));
    ASSERT_TRUE(match.shown("levelFailed"));
    pressBack();
    // Once the level has failed there is nothing left to quit, so the same key must leave the
    // screen instead of opening the dialog.
    EXPECT_FALSE(match.shown("quitGame"));
    match.host.frame(test::kFrame);
    EXPECT_EQ(match.host.currentScreen(), "LevelSelection");
}

TEST(LevelTaps, StandardLeaveControlsAreNotOnTheLevelScreen) {
    LevelMatch match;
    EXPECT_FALSE(match.object("wonCancel").valid());
    EXPECT_FALSE(match.object("closeButtonGO").valid());
    // Called directly, since the standard end panel is wanted without playing a match to its end.
    match.script().gameOver(EndResult::Lost);
    EXPECT_TRUE(match.shown("gameOverAnim"));
    ASSERT_TRUE(match.tap("replayButtonGO"));
    match.host.frame(test::kFrame);
    match.host.frame(test::kFrame);
    EXPECT_EQ(match.host.currentScreen(), "LevelGame");
}

// Left during the computer's turn, the level fails with its reason, and its board stays as it
// ended: the computer takes no further move, the human none either while the board is looked
// at, and the panel comes back.
TEST(LevelResults, AFailedLevelSaysWhyAndItsBoardStaysAsItEnded) {
    LevelMatch match({.level = 7, .coins = 700});
    ASSERT_TRUE(match.tap("LevelStart"));
    ASSERT_TRUE(match.humanPlaces(60));
    ASSERT_TRUE(match.tap("exitGame"));
    ASSERT_TRUE(match.tap("quitYes"));
    EXPECT_EQ(match.object("levelFailedReason").text(), "You left the level");
    // The level was left while the human's turn was still running out. The turn passes to the
    // computer all the same, which is the position in which it might wrongly go on playing.
    match.finishTurn();
    LevelGameScript& s = match.script();
    ASSERT_EQ(s.state.currentPlayer, rules::Player::Two);
    // Both are copies, not references, so they keep the state at the end of the level for
    // comparison with what the script holds later.
    const rules::Board ended = s.state.board;
    const std::vector<int> hands = s.state.handCards;
    ASSERT_TRUE(match.tap("viewBoardFailed"));
    EXPECT_FALSE(match.shown("levelFailed"));
    EXPECT_TRUE(match.shown("showResult"));
    for (int i = 0; i < 60 * 20; ++i) match.host.frame(test::kFrame);
    // The turn is given to the human by force, so that the refusal below comes from the finished
    // level and not from it being the computer's turn.
    s.setupTurn("player1");
    EXPECT_FALSE(match.humanPlays(40, 40));
    EXPECT_EQ(s.state.board, ended);
    // humanPlays has overwritten the human's five slots, 0 to 4, so the hands cannot be compared
    // as a whole. Slot 5 is the computer's first card, which would have changed had it moved.
    EXPECT_EQ(s.state.handCards[5], hands[5]);
    EXPECT_FALSE(s.levelComplete);
    // This control brings back the panel that was hidden, here the failure with its reason, and in
    // the test of the complete panel that one.
    ASSERT_TRUE(match.tap("showResult"));
    EXPECT_TRUE(match.shown("levelFailed"));
    EXPECT_EQ(match.object("levelFailedReason").text(), "You left the level");
}

// The level's goal stays in sight in one line under the top bar, for every level.
TEST(LevelResults, TheGoalStaysInOneLineUnderTheTopBar) {
    for (int level = 1; level <= 13; ++level) {
        SCOPED_TRACE(level);
        LevelMatch match({.level = level});
        ASSERT_TRUE(match.tap("LevelStart"));
        const std::string goal(levelInfo(level).shortGoal);
        EXPECT_FALSE(goal.empty());
        EXPECT_EQ(match.object("levelGoalText").text(), "GOAL: " + goal);
        EXPECT_TRUE(match.shown("levelGoalText"));
    }
}

// "SEE BOARD" works on the level's complete panel and on the standard end panels it keeps.
TEST(LevelResults, EveryEndPanelOfALevelShowsItsBoard) {
    LevelMatch match({.level = 4, .coins = 0});
    rowBeforeEnd(match);
    columnThroughEnd(match);
    match.humanPlaces(kRowEnd);
    match.finishTurn();
    ASSERT_TRUE(match.shown("levelMain"));
    ASSERT_TRUE(match.tap("viewBoardComplete"));
    EXPECT_FALSE(match.shown("levelMain"));
    ASSERT_TRUE(match.tap("showResult"));
    EXPECT_TRUE(match.shown("levelMain"));

    LevelMatch drawn;
    // Ends a match in which no card was played; the board can be viewed from this panel through
    // its own control, "viewBoardGO".
    drawn.script().gameOver(EndResult::Draw);
    ASSERT_TRUE(drawn.shown("gameOverAnim"));
    ASSERT_TRUE(drawn.tap("viewBoardGO"));
    EXPECT_FALSE(drawn.shown("gameOverAnim"));
    EXPECT_TRUE(drawn.shown("showResult"));
}

}  // namespace
}  // namespace jl
