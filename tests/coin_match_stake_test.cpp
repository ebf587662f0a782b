// The coin match says what it is and what it puts at stake: one name on every screen, and the
// stake on the matching screen, in the quit dialog and in the rules.
#include <gtest/gtest.h>

#include <string>

#include "front_fixture.h"
#include "match_fixture.h"
#include "state/StoredKeys.h"

namespace jl::test {
namespace {

bool says(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The menu's control and the matching screen's title are one name; the statistics and the rules
// use the same words, and nothing calls it "online" or a "quick match" any more.
TEST(CoinMatchStake, OneNameOnEveryScreen) {
    FrontScreens screens;
    screens.store().setString(keys::kSound, "off");
    screens.store().setString(keys::kPlayerName, "Ann");
    screens.store().setInt(keys::kPlayerCoins, 1200);
    screens.open("MainMenu");
    const std::string name = screens.object("multiPlayer").text();
    EXPECT_EQ(name, "COIN MATCH");
    for (int row = 1; row <= 6; ++row) {
        const std::string label = screens.object("statLabel" + std::to_string(row)).text();
        EXPECT_FALSE(says(label, "nline")) << label;
    }
    EXPECT_EQ(screens.object("statLabel3").text(), "Coin matches won");
    bool rulesTellIt = false;
    for (int page = 1; screens.object("rulesPage" + std::to_string(page)); ++page) {
        const std::string body = screens.object("rulesText" + std::to_string(page)).text();
        EXPECT_FALSE(says(body, "nline")) << body;
        rulesTellIt = rulesTellIt || (says(body, "coin match") && says(body, "500 coins"));
    }
    EXPECT_TRUE(rulesTellIt);

    screens.open("RandomPlayer");
    EXPECT_EQ(screens.object("title").text(), name);
    EXPECT_EQ(screens.object("stakeText").text(), "500 coins at stake");
    EXPECT_EQ(screens.object("stakeResults").text(), "Win +1000   Draw +250   Loss -500");
}

// The quit dialog of a coin match says what leaving costs; other matches keep their message.
TEST(CoinMatchStake, TheQuitDialogOfACoinMatchNamesTheStake) {
    Match coin({.random = "Y", .sound = "off", .coins = 800});
    coin.tap("exitGame");
    EXPECT_TRUE(coin.object("quitGame").isShown());
    EXPECT_EQ(coin.object("quitMessage").text(), "Leaving costs you 500 coins.");
    Match standard({.sound = "off"});
    EXPECT_EQ(standard.object("quitMessage").text(), "Leaving counts as a loss.");
}

// The result of a coin match names the stake that was played for; other matches show none.
TEST(CoinMatchStake, TheResultOfACoinMatchNamesTheStake) {
    Match coin({.random = "Y", .sound = "off", .coins = 800});
    coin.tap("exitGame");
    coin.tap("quitYes");
    ASSERT_TRUE(coin.runUntil([&] { return coin.object("gameOverAnim").isShown(); }));
    EXPECT_EQ(coin.object("gameoverStakeText").text(), "Stake 500 \u00b7 You have 300");
    Match standard({.sound = "off"});
    standard.tap("exitGame");
    standard.tap("quitYes");
    ASSERT_TRUE(standard.runUntil([&] { return standard.object("gameOverAnim").isShown(); }));
    EXPECT_EQ(standard.object("gameoverStakeText").text(), "No coins at stake in this match");
}

// Without a stored name, COIN MATCH says why the profile comes first instead of opening it
// unexplained.
TEST(CoinMatchStake, WithoutANameThePromptSaysWhyTheProfileOpens) {
    FrontScreens screens;
    screens.store().setString(keys::kSound, "off");
    screens.store().setString(keys::kDemo, "Yes");
    screens.open("MainMenu");
    ASSERT_TRUE(screens.tap("multiPlayer"));
    screens.frames(5);
    EXPECT_EQ(screens.host.currentScreen(), "MainMenu");
    ASSERT_TRUE(screens.object("namePrompt").isShown());
    EXPECT_TRUE(says(screens.object("namePromptText").text(), "sees your name"));
    ASSERT_TRUE(screens.tap("namePrompt"));
    screens.frames(1);
    EXPECT_EQ(screens.host.currentScreen(), "Profile");
}

}  // namespace
}  // namespace jl::test
