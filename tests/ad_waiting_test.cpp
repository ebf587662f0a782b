// What the controls that wait for a rewarded ad say when no ad can come (no fill, a service that
// does not start, no network) and after a view that paid nothing; and where the out-of-coins
// panel sends a player for coins instead.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdWait.h"
#include "front_fixture.h"
#include "state/StoredKeys.h"

namespace jl::test {
namespace {

constexpr int kFramesPerSecond = 60;

// How the scripted ad service answers, as the window's --ads outcomes name them.
enum class Outcome { Fill, NoFill, FailInit, Offline, FailShow, Skip, Undetermined };

void script(FrontScreens& screens, Outcome outcome) {
    ScriptedAdService& ads = screens.platform.ads;
    ads.loadSucceeds = outcome != Outcome::NoFill;
    ads.initSucceeds = outcome != Outcome::FailInit;
    ads.showSucceeds = outcome != Outcome::FailShow;
    ads.completion = outcome == Outcome::Skip           ? ShowCompletion::Skipped
                     : outcome == Outcome::Undetermined ? ShowCompletion::Unknown
                                                        : ShowCompletion::Completed;
    screens.platform.device.setNetworkForTesting(outcome != Outcome::Offline);
}

// The two screens whose double-up control waits under the cover "maskDoubleUp": the daily
// rewards of the menu, with the first step on offer, and the showcase of a locked design.
enum class Waiting { DailyRewards, Showcase };

void openWaiting(FrontScreens& screens, Waiting where) {
    if (where == Waiting::DailyRewards) {
        screens.store().setString(keys::kDemo, "Yes");
        screens.store().setInt(keys::kIosRating, 31);  // no rate prompt on this visit
        screens.open("MainMenu");
        ASSERT_TRUE(screens.object("dailyRewardsMain").isActiveInHierarchy());
    } else {
        screens.open("Store");
        ASSERT_TRUE(screens.tap("Chip9"));
        ASSERT_TRUE(screens.object("chipShowCase").isActiveInHierarchy());
    }
}

struct NoVideoCase {
    const char* name;
    Outcome outcome;
    Waiting where;
};

class NoVideo : public ::testing::TestWithParam<NoVideoCase> {};

// The cover says "AD LOADING..." while an ad may still come, and no longer than a few seconds
// when none does; it stays up, and a tap on it asks again.
TEST_P(NoVideo, TheCoverStopsSayingLoadingAndSaysNoVideoIsAvailable) {
    const NoVideoCase& c = GetParam();
    FrontScreens screens;
    script(screens, c.outcome);
    openWaiting(screens, c.where);
    ObjectHandle cover = screens.object("maskDoubleUp");
    if (c.outcome == Outcome::Offline) {
        // Nothing answers without a network: the cover waits a few seconds before it gives up.
        screens.frames(kFramesPerSecond);
        EXPECT_EQ(cover.text(), kAdLoadingText);
    }
    screens.frames(static_cast<int>(AdWait::kPatienceSeconds * kFramesPerSecond) + 2);
    EXPECT_TRUE(cover.isActiveInHierarchy());
    EXPECT_EQ(cover.text(), kNoVideoText);
    if (c.outcome == Outcome::NoFill) {
        // A fill comes back: a tap on the cover asks again, and the ad control comes free.
        screens.platform.ads.loadSucceeds = true;
        ASSERT_TRUE(screens.tap("maskDoubleUp"));
        EXPECT_EQ(cover.text(), kAdLoadingText);
        screens.frames(3);
        EXPECT_FALSE(cover.isActiveInHierarchy());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, NoVideo,
    ::testing::Values(NoVideoCase{"NoFillDaily", Outcome::NoFill, Waiting::DailyRewards},
                      NoVideoCase{"FailInitDaily", Outcome::FailInit, Waiting::DailyRewards},
                      NoVideoCase{"OfflineDaily", Outcome::Offline, Waiting::DailyRewards},
                      NoVideoCase{"NoFillShowcase", Outcome::NoFill, Waiting::Showcase},
                      NoVideoCase{"FailInitShowcase", Outcome::FailInit, Waiting::Showcase},
                      NoVideoCase{"OfflineShowcase", Outcome::Offline, Waiting::Showcase}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnpaidCase {
    const char* name;
    Outcome outcome;
    Waiting where;
    std::string_view said;
};

class UnpaidView : public ::testing::TestWithParam<UnpaidCase> {};

// A view that ends unpaid puts the cover back over the ad control for a moment with the
// reason; then the ad that is still there can be watched again.
TEST_P(UnpaidView, TheCoverSaysWhyNothingWasPaidThenComesOff) {
    const UnpaidCase& c = GetParam();
    FrontScreens screens;
    screens.store().setInt(keys::kPlayerCoins, 700);
    openWaiting(screens, c.where);
    screens.frames(3);
    ObjectHandle cover = screens.object("maskDoubleUp");
    ASSERT_FALSE(cover.isActiveInHierarchy());
    script(screens, c.outcome);
    ASSERT_TRUE(screens.tap("doubleUp"));
    screens.frames(3);
    EXPECT_TRUE(cover.isActiveInHierarchy());
    EXPECT_EQ(cover.text(), c.said);
    EXPECT_EQ(screens.store().getInt(keys::kPlayerCoins, 0), 700);
    EXPECT_EQ(screens.store().getInt(keys::withNumber(keys::kChipsAdsPrefix, 9), 0), 0);
    screens.frames(static_cast<int>(AdWait::kNoticeSeconds * kFramesPerSecond) + 2);
    EXPECT_FALSE(cover.isActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, UnpaidView,
    ::testing::Values(
        UnpaidCase{"SkipDaily", Outcome::Skip, Waiting::DailyRewards, kSkippedText},
        UnpaidCase{"UndeterminedDaily", Outcome::Undetermined, Waiting::DailyRewards,
                   kUnfinishedText},
        UnpaidCase{"FailShowDaily", Outcome::FailShow, Waiting::DailyRewards, kNoVideoText},
        UnpaidCase{"SkipShowcase", Outcome::Skip, Waiting::Showcase, kSkippedText},
        UnpaidCase{"FailShowShowcase", Outcome::FailShow, Waiting::Showcase, kNoVideoText}),
    [](const auto& info) { return std::string(info.param.name); });

// The out-of-coins panel of the opponent search, for a player with 100 coins.
struct OutOfCoins {
    explicit OutOfCoins(Outcome outcome, int level = 1, int rewardsTaken = 0) {
        screens.store().setInt(keys::kPlayerCoins, 100);
        screens.store().setInt(keys::kLevel, level);
        screens.store().setInt(keys::kRewardsDay, rewardsTaken);
        script(screens, outcome);
        screens.open("RandomPlayer");
        screens.frames(3);
    }
    std::string text(const std::string& name) { return screens.object(name).text(); }
    bool shown(const std::string& name) { return screens.object(name).isActiveInHierarchy(); }
    FrontScreens screens;
};

TEST(OutOfCoinsPanel, WithAVideoOnItsWayItOffersTheVideo) {
    OutOfCoins panel(Outcome::Fill);
    EXPECT_EQ(panel.text("noCoinsOffer"), "Watch a video for 2000 coins.");
    EXPECT_EQ(panel.text("getCoins"), "WATCH AD");
    EXPECT_FALSE(panel.shown("noCoinsElse"));
    EXPECT_TRUE(panel.shown("noCoinsPicture"));
}

// No fill or a service that does not start: the panel says no video can come now, no longer
// shows the 2000 coins of one, tells the other ways to coins, and its control offers to try
// again, which waits anew.
TEST(OutOfCoinsPanel, WithoutAVideoItSaysSoAndTellsTheOtherWaysToCoins) {
    for (Outcome outcome : {Outcome::NoFill, Outcome::FailInit}) {
        OutOfCoins panel(outcome);
        EXPECT_TRUE(panel.shown("noCoins"));
        EXPECT_EQ(panel.text("noCoinsOffer"), kNoVideoText);
        EXPECT_EQ(panel.text("getCoins"), "TRY AGAIN");
        EXPECT_TRUE(panel.shown("noCoinsElse"));
        EXPECT_FALSE(panel.shown("noCoinsPicture"));
        EXPECT_EQ(panel.text("noCoinsElse"),
                  "Other ways to get coins: win level 1, or collect your daily reward on the "
                  "menu, a new one each day.");
        panel.screens.platform.ads.loadSucceeds = true;
        panel.screens.platform.ads.initSucceeds = true;
        ASSERT_TRUE(panel.screens.tap("getCoins"));
        EXPECT_EQ(panel.text("getCoins"), kAdLoadingText);
        panel.screens.frames(5);
        EXPECT_EQ(panel.text("getCoins"), "WATCH AD");
        EXPECT_FALSE(panel.shown("noCoinsElse"));
        EXPECT_TRUE(panel.shown("noCoinsPicture"));
    }
}

// The other ways name only what the player still has: the next level while the campaign
// lasts, the daily rewards while some are left.
TEST(OutOfCoinsPanel, TheOtherWaysAreTheOnesThePlayerStillHas) {
    struct WaysCase {
        int level, rewardsTaken;
        const char* ways;
    };
    const WaysCase cases[] = {
        {4, 6, "Other ways to get coins: win level 4."},
        {13, 2,
         "Other ways to get coins: collect your daily reward on the menu, a new one each day."},
        {13, 6, "Try again later: a video may be available then."},
    };
    for (const WaysCase& c : cases) {
        OutOfCoins panel(Outcome::NoFill, c.level, c.rewardsTaken);
        EXPECT_EQ(panel.text("noCoinsElse"), c.ways) << c.level << " " << c.rewardsTaken;
    }
}

// A skipped video pays nothing, and the panel's line says so (whether the panel stays is the
// opponent search's own rule).
TEST(OutOfCoinsPanel, ASkippedVideoSaysItPaysNothing) {
    OutOfCoins panel(Outcome::Skip);
    ASSERT_TRUE(panel.screens.tap("getCoins"));
    panel.screens.frames(3);
    EXPECT_EQ(panel.text("noCoinsOffer"), kSkippedText);
    EXPECT_EQ(panel.screens.store().getInt(keys::kPlayerCoins, 0), 100);
}

}  // namespace
}  // namespace jl::test
