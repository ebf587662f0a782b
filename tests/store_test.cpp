// The chip store: a purchase is one durable change and dresses the next match; the ad path
// counts only ads watched to the end, and only while an ad is ready.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front_fixture.h"
#include "match_fixture.h"
#include "state/StoredKeys.h"

namespace jl::test {
namespace {

// Remembers, for every write, whether it came inside a batch, and counts the batches that ended.
class BatchWatchingStore : public MemorySettingsStore {
  public:
    void setInt(std::string_view key, int value) override {
        writes.push_back(std::string(key) + (inBatch() ? " in batch" : " alone"));
        MemorySettingsStore::setInt(key, value);
    }
    void setString(std::string_view key, std::string_view value) override {
        writes.push_back(std::string(key) + (inBatch() ? " in batch" : " alone"));
        MemorySettingsStore::setString(key, value);
    }
    std::vector<std::string> writes;
    int batchesEnded = 0;

  protected:
    void batchEnded() override { ++batchesEnded; }
};

TEST(Store, APurchaseWritesOwnershipChoiceAndBalanceAsOneChange) {
    BatchWatchingStore store;
    store.setInt(keys::kLevel, 3);
    store.setInt(keys::kPlayerCoins, 1500);
    HeadlessPlatform platform(1, &store);
    ScreenHost host(platform.services);
    registerScreens(host);
    host.open("Store");
    store.writes.clear();
    ASSERT_TRUE(host.tapByName("Chip2"));
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{"Seq Selectedchip in batch", "Seq Chip2 in batch",
                                        "Seq Playercoins in batch"}));
    EXPECT_EQ(store.batchesEnded, 1);
    EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), 500);
}

TEST(Store, TheBoughtDesignDressesTheHumansChipsInTheNextMatch) {
    Match match;  // a match with the plain design first
    SettingsStore& store = *match.platform.store;
    store.setInt(keys::kLevel, 5);
    store.setInt(keys::kPlayerCoins, 2000);
    match.host.open("Store");
    ASSERT_TRUE(match.tap("Chip3"));
    EXPECT_EQ(store.getInt(keys::kSelectedChip, 0), 3);
    EXPECT_EQ(store.getInt(keys::kPlayerCoins, -1), 0);

    match.host.open("MainGame");
    ASSERT_TRUE(match.runUntil([&] { return match.humanToMove(); }));
    ASSERT_TRUE(match.playHumanTurnByTaps());
    int placed = -1;
    for (int i = 0; i < kBoardCells; ++i) {
        if (match.owner(i) == "player1") placed = i;
    }
    ASSERT_GE(placed, 0);
    EXPECT_EQ(match.object("coin_" + std::to_string(placed)).image(), "Coins/yellowCoin");
}

// At level 5 with 5000 coins, a tap buys design 3 for 2000, and its flourish plays.
void buyDesignThreeAtLevelFive(FrontScreens& screens) {
    screens.store().setInt(keys::kLevel, 5);
    screens.store().setInt(keys::kPlayerCoins, 5000);
    screens.open("Store");
    screens.frames(2);
    ASSERT_TRUE(screens.tap("Chip3"));
    ASSERT_TRUE(screens.object("chipSelectionAnim").isShown());
}

// Level 5 with 5000 coins: design 3 is bought (3000 left), and a second tap while its flourish
// plays, or while the showcase of a locked design is up, buys nothing; once the cover is gone
// the same tap buys design 2.
TEST(Store, ATapOnADesignUnderTheFlourishOrTheShowcaseBuysNothing) {
    for (const bool showcase : {false, true}) {
        SCOPED_TRACE(showcase ? "under the showcase" : "under the flourish");
        FrontScreens screens;
        ASSERT_NO_FATAL_FAILURE(buyDesignThreeAtLevelFive(screens));
        if (showcase) {
            screens.frames(200);  // the flourish is over
            ASSERT_FALSE(screens.object("chipSelectionAnim").isShown());
            screens.tap("Chip9");
            ASSERT_TRUE(screens.object("chipShowCase").isShown());
        }
        screens.frames(5);
        screens.tap("Chip2");
        EXPECT_EQ(screens.store().getInt(keys::kPlayerCoins, -1), 3000);
        EXPECT_EQ(screens.store().getString("Seq Chip2", "N"), "N");
        EXPECT_EQ(screens.store().getInt(keys::kSelectedChip, 0), 3);
        EXPECT_EQ(screens.field("clickedChip"), showcase ? "9" : "3");

        if (showcase) screens.tap("backButtonShowCase");
        screens.frames(200);
        screens.tap("Chip2");
        EXPECT_EQ(screens.store().getInt(keys::kPlayerCoins, -1), 2000);
        EXPECT_EQ(screens.store().getString("Seq Chip2", "N"), "Y");
    }
}

// Level 5 with 5000 coins: design 3 is bought, and the back key puts its flourish away (the
// chip stays bought, paid once), then the showcase of a locked design, then leaves the store.
TEST(Store, TheBackKeyPutsAwayTheFlourishThenTheShowcaseThenLeaves) {
    FrontScreens screens;
    screens.store().setString(keys::kSound, "off");
    ASSERT_NO_FATAL_FAILURE(buyDesignThreeAtLevelFive(screens));
    screens.pressBack();
    EXPECT_FALSE(screens.object("chipSelectionAnim").isShown());
    EXPECT_EQ(screens.host.currentScreen(), "Store");
    EXPECT_EQ(screens.store().getInt(keys::kPlayerCoins, -1), 3000);
    EXPECT_EQ(screens.store().getInt(keys::kSelectedChip, 0), 3);

    ASSERT_TRUE(screens.tap("Chip9"));
    ASSERT_TRUE(screens.object("chipShowCase").isShown());
    screens.pressBack();
    EXPECT_FALSE(screens.object("chipShowCase").isShown());
    EXPECT_EQ(screens.host.currentScreen(), "Store");

    screens.pressBack();
    screens.frames(1);
    EXPECT_EQ(screens.host.currentScreen(), "MainMenu");
    EXPECT_EQ(screens.store().getInt(keys::kPlayerCoins, -1), 3000);
}

TEST(Store, ASkippedAdCountsNothingAndWithoutAnAdTheButtonDoesNothing) {
    FrontScreens screens;
    screens.platform.ads.completion = ShowCompletion::Skipped;
    screens.open("Store");
    screens.frames(3);
    screens.tap("Chip9");
    screens.frames(2);
    EXPECT_FALSE(screens.object("maskDoubleUp").isShown());
    screens.tap("doubleUp");
    screens.frames(3);
    EXPECT_EQ(screens.store().getInt("Seq ChipsAds9", -1), -1);
    EXPECT_EQ(screens.object("showCaseAdCnt").text(), "( 0 / 5 )");

    FrontScreens offline;
    offline.platform.device.network = Reachability::NotReachable;
    offline.open("Store");
    offline.frames(3);
    offline.tap("Chip9");
    offline.frames(3);
    EXPECT_TRUE(offline.object("maskDoubleUp").isShown());
    offline.tap("doubleUp");
    offline.frames(3);
    for (const std::string& call : offline.platform.ads.calls)
        EXPECT_EQ(call.rfind("show", 0), std::string::npos) << call;
    EXPECT_EQ(offline.store().getInt("Seq ChipsAds9", -1), -1);
}

TEST(Store, AdsCountForTheDesignTappedLastAndReopenWithTheirCount) {
    FrontScreens screens;
    screens.open("Store");
    screens.frames(3);
    auto watch = [&] {
        screens.tap("doubleUp");
        screens.frames(3);
    };
    screens.tap("Chip9");
    screens.frames(2);
    watch();
    watch();
    screens.tap("backButtonShowCase");
    screens.tap("Chip8");
    screens.frames(2);
    EXPECT_EQ(screens.object("showCaseAdCnt").text(), "( 0 / 5 )");
    watch();
    EXPECT_EQ(screens.store().getInt("Seq ChipsAds9", 0), 2);
    EXPECT_EQ(screens.store().getInt("Seq ChipsAds8", 0), 1);

    screens.open("Store");
    screens.tap("Chip9");
    EXPECT_EQ(screens.object("showCaseAdCnt").text(), "( 2 / 5 )");
    EXPECT_FLOAT_EQ(screens.object("showCaseAdProgress").fill(), 0.4f);
}

}  // namespace
}  // namespace jl::test
