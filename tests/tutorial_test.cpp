// The tutorial match: its script, its gating, its pointers and its end.
#include <gtest/gtest.h>

#include "tutorial_fixture.h"

namespace jl::test {
namespace {

// Follows the pointers through every turn: the pointed slot, then the pointed cell. Returns
// the number of turns played; stops at the first turn whose pointers lead nowhere.
int followPointers(Tutorial& t, std::string* trace) {
    int turns = 0;
    while (t.waitForHumanTurn()) {
        const auto slot = t.pointedSlot();
        if (!slot) {
            *trace += "no slot pointer at turn " + std::to_string(t.script().demoShowCount);
            return turns;
        }
        t.tap(*slot);
        const auto cell = t.pointedCell();
        if (!cell) {
            *trace += "no cell pointer at turn " + std::to_string(t.script().demoShowCount);
            return turns;
        }
        *trace += *slot + "->" + std::to_string(idNoOf(*cell)) + " ";
        t.tapCell(*cell);
        if (!t.script().state.p1Played) {
            *trace += "refused";
            return turns;
        }
        ++turns;
    }
    return turns;
}

class WholeTutorial : public ::testing::TestWithParam<std::string> {};

TEST_P(WholeTutorial, FollowingThePointersWinsInTenTurns) {
    TutorialOptions options;
    options.players = GetParam();
    options.coins = 5000;
    options.difficulty = "hard";
    Tutorial t(options);
    EXPECT_TRUE(t.shown("tutorialScreen"));
    ASSERT_TRUE(t.tap("tutoPlay"));
    EXPECT_FALSE(t.shown("tutorialScreen"));
    EXPECT_TRUE(t.shown("introDetail"));

    std::string trace;
    const int turns = followPointers(t, &trace);
    EXPECT_EQ(turns, 10) << trace;
    EXPECT_EQ(t.script().state.winner, "player1") << trace;
    EXPECT_EQ(t.script().state.seqP1, 2);
    EXPECT_EQ(t.script().demoShowCount, 10);
    EXPECT_EQ(t.object("winnerText").text(), "YOU WON");
    EXPECT_EQ(t.platform.store->getString(keys::kDemo, ""), "Yes");
    EXPECT_EQ(t.platform.store->getInt(keys::kPlayerCoins, 0), 1000);
    EXPECT_EQ(t.platform.store->getInt(keys::kPlayerWonOf, 0), 1);
    EXPECT_EQ(t.script().state.totalPlayers, 2);
}

// The script holds against one opponent only: a stored third player is not brought in.
INSTANTIATE_TEST_SUITE_P(StoredPlayerCount, WholeTutorial, ::testing::Values("2", "3"));

}  // namespace
}  // namespace jl::test
