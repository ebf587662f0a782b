// The four ad controllers over the scripted ad service: initialise, load and show for every
// outcome, and what each one pays or reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "ads/BannerAdsManager.h"
#include "ads/InterstitialScript.h"
#include "ads/RewardedAds.h"
#include "ads/RewardedAdsMain.h"
#include "app/ScreenHost.h"
#include "layouts/LayoutKit.h"
#include "platform/headless/HeadlessPlatform.h"
#include "state/StoredKeys.h"

namespace jl {
namespace {

// How the service answers: the window's --ads outcomes, as the scripted service takes them.
struct Outcome {
    const char* name;
    // Everything succeeds by default, so each constant below spells its fields only up to the one
    // that departs from a watched ad.
    bool init = true, load = true, show = true;
    ShowCompletion completion = ShowCompletion::Completed;
};

const Outcome kFill{"fill"};
const Outcome kNoFill{"nofill", true, false};
const Outcome kFailInit{"fail-init", false};
const Outcome kFailShow{"fail-show", true, true, false};
const Outcome kSkip{"skip", true, true, true, ShowCompletion::Skipped};
const Outcome kUndetermined{"undetermined", true, true, true, ShowCompletion::Unknown};

// One screen holding the objects the ad controllers bind, and the controller under test.
template <class T>
class AdScreen {
  public:
    // The service is scripted before any screen opens, so a controller meets the chosen outcome
    // from its first call. With adsObjectShown false the screen starts with "AdsManager" inactive.
    explicit AdScreen(const Outcome& outcome, bool adsObjectShown = true)
        : host(platform.services) {
        ScriptedAdService& ads = platform.ads;
        ads.initSucceeds = outcome.init;
        ads.loadSucceeds = outcome.load;
        ads.showSucceeds = outcome.show;
        ads.completion = outcome.completion;
        host.registerScreen(
            "AdTest", {[adsObjectShown](Scene& scene) {
                           ObjectHandle root = scene.add(canvas("Canvas", 540, 960, 1080, 1920));
                           SceneObject adsObject = canvas("AdsManager", 540, 960);
                           adsObject.active = adsObjectShown;
                           scene.add(adsObject, root);
                           scene.add(canvas("noCoins", 540, 960), root);
                           scene.add(withSound(hidden(canvas("rewardAnim", 540, 960)), "coins"),
                                     root);
                       },
                       {[](ScreenContext& c) { return std::make_unique<T>(c); }}});
        // An empty screen to go to, so that a test can see what a controller does when its own
        // screen is left.
        host.registerScreen("Other", {[](Scene&) {}, {}});
    }
    void open() { host.open("AdTest"); }
    // Dereferences the lookup unchecked, so the screen must be open. It looks the controller up on
    // each call, which keeps tests from holding one across a change of screen.
    T& ad() { return *host.findComponent<T>(); }
    // Steps of a sixtieth of a second: 120 frames make two seconds of game time.
    void frames(int count) {
        for (int i = 0; i < count; ++i) host.frame(1.0f / 60.0f);
    }
    // Compares the whole call text, placement included, so "load Rewarded_Android" does not count
    // loads of another placement.
    int count(const std::string& call) const {
        return static_cast<int>(
            std::count(platform.ads.calls.begin(), platform.ads.calls.end(), call));
    }
    int coins() { return platform.store->getInt(keys::kPlayerCoins, 0); }

    // Must stay declared before host: host is built from platform.services, and members are built
    // in declaration order and destroyed in reverse.
    HeadlessPlatform platform;
    ScreenHost host;
};

// Each outcome is checked twice, after loading and after showing. A service that fails to
// initialise leaves the status at "NA" both times.
TEST(InterstitialScript, StatusThroughInitialiseLoadAndShowForEveryOutcome) {
    struct Case {
        Outcome outcome;
        const char* afterLoad;
        const char* afterShow;
    };
    // Every completion state ends the ad; a failed load is not retried and never shown.
    for (const Case& c :
         {Case{kFill, "loaded", "complete"}, Case{kSkip, "loaded", "complete"},
          Case{kUndetermined, "loaded", "complete"}, Case{kFailShow, "loaded", "failed"},
          Case{kNoFill, "failed", "failed"}, Case{kFailInit, "NA", "NA"}}) {
        SCOPED_TRACE(c.outcome.name);
        AdScreen<InterstitialScript> screen(c.outcome);
        screen.open();
        screen.frames(3);
        EXPECT_EQ(screen.ad().interstitalStatus, c.afterLoad);
        // Only a loaded ad is shown, so for the no-fill and fail-init cases the second check
        // proves that three more frames change nothing.
        if (screen.ad().interstitalStatus == "loaded") screen.ad().ShowAd();
        screen.frames(3);
        EXPECT_EQ(screen.ad().interstitalStatus, c.afterShow);
        // An upper bound rather than an exact count, because a failed initialisation may end with
        // no load at all.
        EXPECT_LE(screen.count("load Interstitial_Android"), 1);
    }
}

TEST(InterstitialScript, AFailedInitialisationIsRetriedOnlyWhileTheNetworkIsThere) {
    AdScreen<InterstitialScript> screen(kFailInit);
    screen.open();
    screen.frames(3);
    int tries = screen.count("initialize");
    // Three frames must bring at least three attempts, so the retry goes on frame after frame
    // instead of stopping at the first failure.
    EXPECT_GE(tries, 3);
    screen.platform.device.network = Reachability::NotReachable;
    // These frames let an attempt already under way when the network went come to its end. The
    // count is taken after them, and five further frames must not raise it.
    screen.frames(3);
    int afterLoss = screen.count("initialize");
    screen.frames(5);
    EXPECT_EQ(screen.count("initialize"), afterLoss);
}

TEST(InterstitialScript, AHiddenAdsObjectStartsNothingUntilItIsShown) {
    AdScreen<InterstitialScript> screen(kFill, false);
    screen.open();
    screen.frames(5);
    EXPECT_TRUE(screen.platform.ads.calls.empty());
    EXPECT_EQ(screen.ad().interstitalStatus, "NA");
    // Showing the object is the only thing that changes here, so the load that follows proves the
    // start was put off and not lost.
    screen.host.scene()->find("AdsManager").show();
    screen.frames(3);
    EXPECT_EQ(screen.ad().interstitalStatus, "loaded");
}

TEST(RewardedAdsMain, ShowReportsRewardedOnlyForAnAdWatchedToTheEnd) {
    struct Case {
        Outcome outcome;
        bool loaded, rewarded;
        int loads;  // loads asked for by the end
    };
    // The load counts tell the paths apart. A fill makes 2, one at the start and one after the
    // watched ad. No fill also makes 2, as ShowAd asks again when nothing is loaded. A skipped,
    // undetermined or failed show stays at 1 with loaded still true, and a failed initialisation
    // never gets as far as a load.
    for (const Case& c : {Case{kFill, true, true, 2}, Case{kSkip, true, false, 1},
                          Case{kUndetermined, true, false, 1}, Case{kFailShow, true, false, 1},
                          Case{kNoFill, false, false, 2}, Case{kFailInit, false, false, 0}}) {
        SCOPED_TRACE(c.outcome.name);
        AdScreen<RewardedAdsMain> screen(c.outcome);
        screen.open();
        screen.frames(3);
        screen.ad().ShowAd();
        screen.frames(3);
        EXPECT_EQ(screen.ad().rewarded, c.rewarded);
        // After a watched ad the next one loads at once.
        EXPECT_EQ(screen.ad().loaded, c.loaded);
        EXPECT_EQ(screen.count("load Rewarded_Android"), c.loads);
        // Holds because loaded ends true in just the cases where an ad was there to show; ShowAd
        // without one must not reach the service's show.
        EXPECT_EQ(screen.count("show Rewarded_Android"), c.loaded ? 1 : 0);
    }
}

TEST(RewardedAdsMain, AskedToShowWithNothingLoadedItLoadsAndShowsNothing) {
    AdScreen<RewardedAdsMain> screen(kNoFill);
    screen.open();
    screen.frames(3);
    ASSERT_TRUE(screen.platform.ads.isInitialized());
    ASSERT_FALSE(screen.ad().loaded);
    // The fill returns before ShowAd, so the load it asks for can succeed where the one made at
    // the start failed.
    screen.platform.ads.loadSucceeds = true;
    screen.ad().ShowAd();
    EXPECT_EQ(screen.count("show Rewarded_Android"), 0);
    // One load from the start and one from ShowAd. The answer comes with the next frame, and the
    // ad then waits for another ShowAd instead of showing by itself.
    EXPECT_EQ(screen.count("load Rewarded_Android"), 2);
    screen.frames(1);
    EXPECT_TRUE(screen.ad().loaded);
    EXPECT_FALSE(screen.ad().rewarded);
}

TEST(RewardedAdsMain, StartedOnAnInitialisedServiceLoadsWithoutInitialisingAgain) {
    AdScreen<RewardedAdsMain> screen(kFill);
    screen.open();
    screen.frames(2);
    // Opens the same screen again over the same platform, whose service is still initialised; the
    // call list covers both visits, so a second "initialize" would show in the count.
    screen.host.open("AdTest");
    screen.frames(2);
    EXPECT_EQ(screen.count("initialize"), 1);
    EXPECT_TRUE(screen.ad().loaded);
}

TEST(RewardedAds, PaysTwoThousandOnlyForItsOwnAdWatchedToTheEnd) {
    struct Case {
        Outcome outcome;
        int coins;
        bool rewarded;  // paid
    };
    // A skipped or undetermined ad, like a failed show, ends unpaid and needs a new load.
    for (const Case& c : {Case{kFill, 2100, true}, Case{kSkip, 100, false},
                          Case{kUndetermined, 100, false}, Case{kFailShow, 100, false}}) {
        SCOPED_TRACE(c.outcome.name);
        AdScreen<RewardedAds> screen(c.outcome);
        // A balance other than zero shows that the reward is added to what is there: 100 + 2000 =
        // 2100, while an unpaid view leaves 100.
        screen.platform.store->setInt(keys::kPlayerCoins, 100);
        screen.open();
        screen.frames(2);
        screen.ad().LoadAd();
        screen.frames(2);
        ASSERT_TRUE(screen.ad().loaded);
        screen.ad().ShowAd();
        screen.frames(120);  // the reward sound is over
        EXPECT_EQ(screen.coins(), c.coins);
        EXPECT_EQ(screen.ad().rewarded, c.rewarded);
        EXPECT_EQ(screen.ad().unpaid, !c.rewarded);
        // Unlike RewardedAdsMain, which keeps loaded true after an unpaid view, this controller
        // ends with an ad ready only when it has paid.
        EXPECT_EQ(screen.ad().loaded, c.rewarded);
        // The "noCoins" panel goes away only with a payment; after an unpaid view it stays up.
        EXPECT_EQ(screen.host.scene()->find("noCoins").isShown(), !c.rewarded);
        EXPECT_FALSE(screen.ad().showingAnim);
    }
}

TEST(RewardedAds, CompletionsForAnotherPlacementAreIgnoredByBothRewardedControllers) {
    AdScreen<RewardedAds> coins(kFill);
    coins.open();
    // The callback is called directly with Completed, the one state that pays, so nothing but the
    // placement can be the reason for refusing it.
    coins.ad().onShowComplete("Interstitial_Android", ShowCompletion::Completed);
    coins.frames(120);
    EXPECT_FALSE(coins.ad().showingAnim);
    EXPECT_FALSE(coins.ad().rewarded);
    EXPECT_EQ(coins.coins(), 0);
    EXPECT_TRUE(coins.host.scene()->find("noCoins").isShown());

    AdScreen<RewardedAdsMain> doubleUp(kFill);
    doubleUp.open();
    doubleUp.frames(3);
    // Even the rewarded placement of the other platform does not match. The ad already loaded must
    // stay loaded, since the foreign completion did not use it up.
    doubleUp.ad().onShowComplete("Rewarded_iOS", ShowCompletion::Completed);
    EXPECT_FALSE(doubleUp.ad().rewarded);
    EXPECT_TRUE(doubleUp.ad().loaded);
}

TEST(BannerAdsManager, LoadsAndShowsOnceTheServiceIsReadyAndHidesWithItsScreen) {
    // The first run leaves initialising to the controller; the second opens the screen on a
    // service that is already up.
    for (bool initialisedBefore : {false, true}) {
        SCOPED_TRACE(initialisedBefore);
        AdScreen<BannerAdsManager> screen(kFill);
        if (initialisedBefore) {
            screen.platform.ads.initialize("jackline-android", false, nullptr);
            // Delivers the waiting answer now, so that initialisation is finished before the
            // screen opens.
            screen.platform.ads.deliverPending();
        }
        screen.open();
        screen.frames(3);
        EXPECT_TRUE(screen.platform.ads.bannerShown);
        EXPECT_EQ(screen.count("loadBanner Banner_Android"), 1);
        // One in both runs: the controller's own call in the first, the test's call in the second,
        // where the controller must not add another.
        EXPECT_EQ(screen.count("initialize"), 1);
        screen.host.open("Other");
        EXPECT_FALSE(screen.platform.ads.bannerShown);
    }
}

TEST(BannerAdsManager, WithoutNetworkNothingIsAskedAndDestroyHidesOnce) {
    AdScreen<BannerAdsManager> screen(kFill);
    screen.platform.device.network = Reachability::NotReachable;
    screen.open();
    screen.frames(3);
    // The list holds every kind of recorded call, so this rules out an initialisation as well as a
    // banner load.
    EXPECT_TRUE(screen.platform.ads.calls.empty());
    EXPECT_FALSE(screen.ad().bannerDestroyed);
    // DestroyBanner marks the banner destroyed even though none was ever loaded.
    screen.ad().DestroyBanner();
    EXPECT_TRUE(screen.ad().bannerDestroyed);
}

// A banner still on its way when the screen goes is never shown on the next one.
TEST(BannerAdsManager, ABannerLoadedAfterItsScreenWentIsNotShown) {
    AdScreen<BannerAdsManager> screen(kFill);
    screen.platform.ads.initialize("jackline-android", false, nullptr);
    screen.platform.ads.deliverPending();
    screen.open();
    // No frame runs between the two opens, so the first screen gets none in which a banner could
    // arrive; the three frames after it give a late answer time to come in.
    screen.host.open("Other");
    screen.frames(3);
    EXPECT_FALSE(screen.platform.ads.bannerShown);
    // The flag alone would miss a banner that was shown and hidden again; the call list would
    // still hold the show.
    EXPECT_EQ(screen.count("showBanner Banner_Android"), 0);
}

}  // namespace
}  // namespace jl
