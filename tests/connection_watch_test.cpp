// The connection watch of the match screens, the way a finished match leaves through its
// interstitial, and the diagnostic click component.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ads/InterstitialScript.h"
#include "frontend/ClickScript.h"
#include "frontend/ConnectionLostScript.h"
#include "layouts/MainGameLayout.h"
#include "match_fixture.h"

namespace jl {
namespace {

using test::Match;
using test::MatchOptions;

// The match screen's layout with only the watch and the interstitial on it: no match runs, so
// nothing but the watch changes the panel.
class Watch {
  public:
    explicit Watch(const std::string& random, bool network = true) : host(platform.services) {
        platform.store->setString(keys::kRandom, random);
        platform.store->setString(keys::kSound, "off");
        platform.device.network = network ? Reachability::ViaLocalArea : Reachability::NotReachable;
        host.registerScreen(
            "MainGame",
            {buildMainGame,
             {[](ScreenContext& c) { return std::make_unique<InterstitialScript>(c); },
              [](ScreenContext& c) { return std::make_unique<ConnectionLostScript>(c); }}});
    }
    void open() { host.open("MainGame"); }
    ConnectionLostScript& watch() { return *host.findComponent<ConnectionLostScript>(); }
    bool shown(const std::string& name) { return host.scene()->find(name).isShown(); }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) host.frame(1.0f / 60.0f);
    }
    int initialisations() const {
        return static_cast<int>(
            std::count(platform.ads.calls.begin(), platform.ads.calls.end(), "initialize"));
    }
    void net(bool on) {
        platform.device.network = on ? Reachability::ViaLocalArea : Reachability::NotReachable;
    }

    HeadlessPlatform platform;
    ScreenHost host;
};

TEST(ConnectionWatch, RandomModeShowsThePanelAtTheFirstCheckAndHidesItWhenTheNetworkReturns) {
    Watch w("Y", false);
    w.open();
    w.seconds(4.9f);
    EXPECT_FALSE(w.shown("connectionLost"));
    w.seconds(0.2f);
    EXPECT_TRUE(w.shown("connectionLost"));
    ASSERT_TRUE(w.host.tapByName("connectionLostButton"));
    EXPECT_TRUE(w.shown("reconnectText"));
    // While the panel shows, the network's return is noticed within half a second.
    w.seconds(3);
    EXPECT_TRUE(w.shown("connectionLost"));
    w.net(true);
    w.seconds(0.55f);
    EXPECT_FALSE(w.shown("connectionLost"));
    EXPECT_FALSE(w.shown("reconnectText"));
    w.seconds(1);
    EXPECT_TRUE(w.watch().adsInit);
    EXPECT_TRUE(w.shown("AdsManager"));
}

TEST(ConnectionWatch, OutsideRandomModeNothingShowsAndTheChecksGoOnUntilTheAdsCanStart) {
    Watch w("N", false);
    w.open();
    EXPECT_FALSE(w.shown("AdsManager"));
    for (int check = 0; check < 3; ++check) {
        w.seconds(check == 0 ? 5.1f : 10);
        EXPECT_FALSE(w.shown("connectionLost"));
        EXPECT_GT(w.watch().intTimeRemaining, 9.0f);  // a check ran and set the next one
    }
    EXPECT_EQ(w.initialisations(), 0);
    w.net(true);
    w.seconds(10);
    EXPECT_TRUE(w.watch().adsInit);
    EXPECT_TRUE(w.shown("AdsManager"));
    // The ads object on: the interstitial starts and loads.
    EXPECT_EQ(w.host.findComponent<InterstitialScript>()->interstitalStatus, "loaded");
    // Once the ads are on, the watch stops for good outside random mode.
    float left = w.watch().intTimeRemaining;
    w.seconds(20);
    EXPECT_EQ(w.watch().intTimeRemaining, left);
}

TEST(ConnectionWatch, AServiceInitialisedByAnEarlierScreenSwitchesTheAdsOnAtTheFirstCheck) {
    Watch w("N");
    w.platform.ads.initialize("jackline-android", false, nullptr);
    w.platform.ads.deliverPending();
    w.open();
    w.seconds(5.1f);
    EXPECT_TRUE(w.watch().adsInit);
    EXPECT_TRUE(w.shown("AdsManager"));
    EXPECT_EQ(w.initialisations(), 1);
}

TEST(ConnectionWatch, AFailedInitialisationIsTriedAgainAtTheNextCheck) {
    Watch w("N");
    w.platform.ads.initSucceeds = false;
    w.open();
    w.seconds(5.1f);
    EXPECT_EQ(w.initialisations(), 1);
    EXPECT_FALSE(w.watch().adsInit);
    w.platform.ads.initSucceeds = true;
    w.seconds(9.8f);
    EXPECT_EQ(w.initialisations(), 1);
    w.seconds(0.4f);
    EXPECT_EQ(w.initialisations(), 2);
    EXPECT_TRUE(w.watch().adsInit);
}

// Trying again with the network back: the panel and "Trying To Reconnect..." go in the next
// frame, not at a later check.
TEST(ConnectionWatch, TryingAgainWithTheNetworkBackClosesThePanelAtOnce) {
    Watch w("Y", false);
    w.open();
    w.seconds(5.1f);
    ASSERT_TRUE(w.shown("connectionLost"));
    w.net(true);
    ASSERT_TRUE(w.host.tapByName("connectionLostButton"));
    EXPECT_TRUE(w.shown("reconnectText"));
    w.host.frame(1.0f / 60.0f);
    EXPECT_FALSE(w.shown("connectionLost"));
    EXPECT_FALSE(w.shown("reconnectText"));
    // Back to the slow watch once the panel has gone.
    EXPECT_GT(w.watch().intTimeRemaining, 9.0f);
}

TEST(ConnectionWatch, TheRetryControlWithSoundOffShowsTheMessageSilently) {
    Watch w("Y", false);
    w.open();
    w.seconds(5.1f);
    w.platform.sound.played.clear();
    ASSERT_TRUE(w.host.tapByName("connectionLostButton"));
    EXPECT_TRUE(w.shown("reconnectText"));
    EXPECT_TRUE(w.platform.sound.played.empty());
}

// A finished match left through its exit control, for each state of the ads.
TEST(LeavingAFinishedMatch, TheScreenChangesWithinAFrameOfTheAdEndingOrFailing) {
    struct Case {
        const char* name;
        bool network, showSucceeds;
        const char* statusAtTap;
        int shows;
    };
    for (const Case& c : {Case{"no network", false, true, "NA", 0},
                          Case{"show fails after loaded", true, false, "loaded", 1},
                          Case{"completed interstitial", true, true, "loaded", 1}}) {
        SCOPED_TRACE(c.name);
        MatchOptions options;
        options.sound = "off";
        Match match(options);
        match.platform.device.network =
            c.network ? Reachability::ViaLocalArea : Reachability::NotReachable;
        match.platform.ads.showSucceeds = c.showSucceeds;
        match.frames(60 * 6);
        auto* ad = match.host.findComponent<InterstitialScript>();
        ASSERT_NE(ad, nullptr);
        EXPECT_EQ(ad->interstitalStatus, c.statusAtTap);
        EXPECT_EQ(match.object("AdsManager").isShown(), c.network);
        PlayerScript& s = match.script();
        s.state.seqP1 = 2;
        s.changePlayer(rules::Player::One);
        ASSERT_TRUE(match.tap("wonCancel"));
        match.frames(1);
        EXPECT_EQ(match.host.currentScreen(), "MainMenu");
        EXPECT_EQ(std::count(match.platform.ads.calls.begin(), match.platform.ads.calls.end(),
                             "show Interstitial_Android"),
                  c.shows);
    }
}

TEST(ClickScript, AButtonClickWithNoCardsLogsTheClickWithoutAStatus) {
    HeadlessPlatform platform;
    ScreenHost host(platform.services);
    host.registerScreen(
        "Click",
        {[](Scene&) {}, {[](ScreenContext& c) { return std::make_unique<ClickScript>(c); }}});
    host.open("Click");
    ClickScript& click = *host.findComponent<ClickScript>();
    platform.log.lines.clear();
    click.ButtonClick();
    EXPECT_EQ(platform.log.lines, (std::vector<std::string>{"Button Clicked", "Button Clicked"}));
    // A record of the list lies on no board: its status is the free one.
    click.displayCards.emplace_back(1, 0, "j", "");
    platform.log.lines.clear();
    click.ButtonClick();
    EXPECT_EQ(platform.log.lines,
              (std::vector<std::string>{"Button Clicked Y", "Button Clicked Y"}));
}

}  // namespace
}  // namespace jl
