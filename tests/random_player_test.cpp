// Opponent matching: the search, the coins it needs, the network it waits for, the rewarded
// ad of the out-of-coins panel and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ads/RewardedAds.h"
#include "app/ScreenHost.h"
#include "modes/OpponentTable.h"
#include "modes/RandomPlayer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"
#include "state/StoredKeys.h"

namespace jl {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

// A memory store that notes every text write and whether it came inside a batch.
class NotingStore : public MemorySettingsStore {
  public:
    void setString(std::string_view key, std::string_view value) override {
        writes.push_back(std::string(key) + (inBatch() ? " (batch " : " (alone ") +
                         std::to_string(batches) + ")");
        MemorySettingsStore::setString(key, value);
    }
    std::vector<std::string> writes;
    int batches = 0;

  protected:
    void batchEnded() override { ++batches; }
};

struct MatchingOptions {
    int coins = 1500;
    bool network = true;
    std::string sound = "on";
    std::uint64_t seed = 11;
};

// "RandomPlayer" opened through the screen host on the headless platform.
class Matching {
  public:
    explicit Matching(const MatchingOptions& options = {})
        : platform(options.seed, &store), host(platform.services) {
        store.setInt(keys::kPlayerCoins, options.coins);
        store.setString(keys::kSound, options.sound);
        store.setString(keys::kSingleOpponent, "2");
        store.writes.clear();
        platform.device.setNetworkForTesting(options.network);
        registerScreens(host);
        host.open("RandomPlayer");
    }
    randomPlayer& screen() const { return *host.findComponent<randomPlayer>(); }
    RewardedAds& ad() const { return *host.findComponent<RewardedAds>(); }
    ObjectHandle object(const std::string& name) const { return host.scene()->find(name); }
    void frames(int count, float dt = kFrameTime) {
        for (int i = 0; i < count; ++i) host.frame(dt);
    }
    bool runUntil(const std::function<bool()>& done, int maxFrames = 60 * 60) {
        for (int i = 0; i < maxFrames && !done(); ++i) host.frame(kFrameTime);
        return done();
    }
    bool onScreen() const { return host.currentScreen() == "RandomPlayer"; }
    // The device's back key, down for one frame.
    void pressBack() {
        platform.device.backKey = true;
        frames(1);
        platform.device.backKey = false;
    }

    NotingStore store;
    HeadlessPlatform platform;
    mutable ScreenHost host;
};

TEST(OpponentTable, HoldsCapitalNamesAndEveryAvatarAboutEquallyOften) {
    std::vector<int> perAvatar(17, 0);
    std::set<std::string_view> names;
    for (const OpponentEntry& entry : kOpponentTable) {
        ASSERT_GE(entry.name.size(), 3u);
        ASSERT_LE(entry.name.size(), 10u);
        EXPECT_TRUE(std::all_of(entry.name.begin(), entry.name.end(), [](char c) {
            return c >= 'A' && c <= 'Z';
        })) << entry.name;
        ASSERT_GE(entry.avatar, 1);
        ASSERT_LE(entry.avatar, 16);
        ++perAvatar[static_cast<std::size_t>(entry.avatar)];
        names.insert(entry.name);
    }
    for (int a = 1; a <= 16; ++a) EXPECT_NEAR(perAvatar[static_cast<std::size_t>(a)], 32.5, 4) << a;
    EXPECT_LT(names.size(), kOpponentTable.size());        // a few names twice
    EXPECT_GT(names.size(), kOpponentTable.size() - 20u);  // but only a few
}

// 499 coins hold the search back behind the out-of-coins panel; 500 start it at once.
TEST(OpponentMatching, TheSearchNeedsFiveHundredCoins) {
    struct Case {
        int coins;
        bool searches;
    };
    for (const Case c : {Case{499, false}, Case{500, true}}) {
        SCOPED_TRACE(c.coins);
        Matching matching({.coins = c.coins});
        EXPECT_EQ(matching.object("noCoins").isShown(), !c.searches);
        matching.frames(1);
        EXPECT_EQ(matching.screen().oppoTimerIsRunning, c.searches);
        EXPECT_EQ(matching.screen().tempCountOppImage, c.searches ? 1 : 0);
        matching.frames(60 * 4);
        EXPECT_EQ(matching.screen().oname.empty(), !c.searches);
        EXPECT_EQ(matching.store.getString(keys::kRandom, "absent"), c.searches ? "Y" : "absent");
    }
}

TEST(OpponentMatching, TheFoundOpponentIsStoredAsOneChangeInOrderThenTheMatchOpens) {
    Matching matching;
    ASSERT_TRUE(matching.runUntil([&] { return !matching.screen().oname.empty(); }));
    const randomPlayer& screen = matching.screen();
    EXPECT_EQ(screen.m, "medium");  // min 1, max 2: r1 is always 1
    EXPECT_EQ(matching.object("opponentName").text(), screen.oname);
    EXPECT_EQ(matching.object("opponentImage").image(),
              "Extra/seq_icon" + std::to_string(screen.oAvatar));
    EXPECT_EQ(matching.store.writes,
              (std::vector<std::string>{"Seq OppoAvatar (batch 0)", "Seq OppoName (batch 0)",
                                        "Seq Random (batch 0)", "Seq Singledifficulty (batch 0)"}));
    EXPECT_EQ(matching.store.batches, 1);
    EXPECT_EQ(matching.store.getString(keys::kOppoName), screen.oname);
    EXPECT_EQ(matching.store.getString(keys::kOppoAvatar), std::to_string(screen.oAvatar));
    EXPECT_EQ(matching.store.getString(keys::kSingleDifficulty), "medium");
    EXPECT_EQ(matching.object("treasureBox").playingAnimation(), "treasureOpen");
    const std::string name = screen.oname;

    // 2.5 s later, without a click, the match opens with that opponent.
    matching.frames(149);
    EXPECT_TRUE(matching.onScreen());
    matching.frames(2);
    ASSERT_EQ(matching.host.currentScreen(), "MainGame");
    EXPECT_EQ(matching.host.scene()->find("p2Text").text(), name);
}

// The search flips the opponent's avatar every tenth frame and draws it from 1 to 15; the
// presented opponent comes from the whole table, avatar 16 included.
TEST(OpponentMatching, TheSearchFlipsEveryTenthFrameAndNeverShowsSixteen) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Matching matching({.seed = seed});
        ObjectHandle image = matching.object("opponentImage");
        std::string shown = image.image();
        for (int frame = 1; matching.screen().oname.empty() && frame < 400; ++frame) {
            matching.frames(1);
            if (!matching.screen().oname.empty()) break;
            if (frame % 10 == 0) {
                shown = image.image();
                EXPECT_EQ(shown, "Extra/seq_icon" + std::to_string(matching.screen().tempAvatar));
            } else {
                ASSERT_EQ(image.image(), shown) << "seed " << seed << " frame " << frame;
            }
            ASSERT_NE(shown, "Extra/seq_icon16") << "seed " << seed;
        }
    }
    const auto sixteen = std::find_if(kOpponentTable.begin(), kOpponentTable.end(),
                                      [](const OpponentEntry& e) { return e.avatar == 16; });
    ASSERT_NE(sixteen, kOpponentTable.end());
    Matching matching;
    matching.platform.random.queue(static_cast<int>(sixteen - kOpponentTable.begin()));
    EXPECT_EQ(matching.screen().selectEnemies(), sixteen->name);
    EXPECT_EQ(matching.screen().oAvatar, 16);
}

TEST(OpponentMatching, ThePaidAdClosesThePanelAndTheSearchStartsTheNextFrame) {
    Matching matching({.coins = 499});
    randomPlayer& screen = matching.screen();
    ASSERT_TRUE(matching.runUntil([&] { return matching.ad().loaded; }));
    ASSERT_TRUE(matching.host.tapByName("getCoins"));
    EXPECT_TRUE(screen.showingAd);
    // The ad closes the panel; the coins come when the reward sound ends and the screen sees it.
    ASSERT_TRUE(matching.runUntil([&] { return !screen.showingAd; }));
    EXPECT_FALSE(matching.object("noCoins").isShown());
    EXPECT_EQ(screen.pcoins, 2499);
    EXPECT_FALSE(screen.oppoTimerIsRunning);
    matching.frames(1);
    EXPECT_TRUE(screen.oppoTimerIsRunning);
    EXPECT_EQ(screen.tempCountOppImage, 1);
    EXPECT_EQ(matching.object("coinsText").text(), "2499 coins");
}

// Sound off: the reward animation plays silently, and the coins come when its sound has ended.
TEST(OpponentMatching, TheAdWatchedToTheEndWithSoundOffPaysWhenTheSilentSoundEnds) {
    Matching matching({.coins = 0, .sound = "off"});
    ASSERT_TRUE(matching.runUntil([&] { return matching.ad().loaded; }));
    matching.host.tapByName("getCoins");
    matching.host.tapByName("getCoins");  // a second tap while the ad is on its way
    ASSERT_TRUE(matching.runUntil([&] { return matching.ad().showingAnim; }));
    ObjectHandle anim = matching.object("rewardAnim");
    EXPECT_TRUE(anim.isShown());
    EXPECT_FALSE(matching.object("noCoins").isShown());
    ASSERT_TRUE(anim.get()->sound);
    EXPECT_EQ(anim.get()->sound->volume, 0.0f);
    EXPECT_TRUE(anim.isSoundPlaying());
    matching.frames(50);  // the clip lasts 0.9 s
    EXPECT_EQ(matching.store.getInt(keys::kPlayerCoins, -1), 0);
    ASSERT_TRUE(matching.runUntil([&] { return matching.ad().rewarded; }));
    EXPECT_EQ(matching.store.getInt(keys::kPlayerCoins, -1), 2000);
    matching.frames(60);
    EXPECT_EQ(matching.store.getInt(keys::kPlayerCoins, -1), 2000);  // paid once
    EXPECT_EQ(std::count(matching.platform.ads.calls.begin(), matching.platform.ads.calls.end(),
                         "show Rewarded_Android"),
              1);
}

// An ad that does not pay (skipped, undetermined, failed to show) changes nothing: no coins,
// the panel stays, no search starts, and "getCoins" shows the next ad, which may pay.
TEST(OpponentMatching, AnAdThatDoesNotPayLeavesThePanelAndTheNextAdCanShow) {
    struct Case {
        const char* name;
        bool showSucceeds;
        ShowCompletion completion;
    };
    for (const Case& c : {Case{"skipped", true, ShowCompletion::Skipped},
                          Case{"undetermined", true, ShowCompletion::Unknown},
                          Case{"failed to show", false, ShowCompletion::Completed}}) {
        SCOPED_TRACE(c.name);
        Matching matching({.coins = 100});
        randomPlayer& screen = matching.screen();
        ASSERT_TRUE(matching.runUntil([&] { return matching.ad().loaded; }));
        matching.platform.ads.showSucceeds = c.showSucceeds;
        matching.platform.ads.completion = c.completion;
        ASSERT_TRUE(matching.host.tapByName("getCoins"));
        ASSERT_TRUE(matching.runUntil([&] { return !screen.showingAd; }, 600));
        matching.frames(60 * 5);
        EXPECT_TRUE(matching.object("noCoins").isShown());
        EXPECT_EQ(matching.store.getInt(keys::kPlayerCoins, -1), 100);
        EXPECT_EQ(screen.pcoins, 100);
        EXPECT_FALSE(screen.oppoTimerIsRunning);
        EXPECT_TRUE(matching.onScreen());
        // The next ad was loaded, and this one is watched to the end.
        ASSERT_TRUE(matching.ad().loaded);
        matching.platform.ads.showSucceeds = true;
        matching.platform.ads.completion = ShowCompletion::Completed;
        ASSERT_TRUE(matching.host.tapByName("getCoins"));
        ASSERT_TRUE(matching.runUntil([&] { return !screen.showingAd; }));
        EXPECT_FALSE(matching.object("noCoins").isShown());
        EXPECT_EQ(matching.store.getInt(keys::kPlayerCoins, -1), 2100);
        EXPECT_EQ(std::count(matching.platform.ads.calls.begin(), matching.platform.ads.calls.end(),
                             "show Rewarded_Android"),
                  2);
    }
}

// Back after the opponent was found clears the stored opponent and random mode, and the match
// does not open even while the click sound delays the way out.
TEST(OpponentMatching, BackAfterTheOpponentWasFoundClearsItAndNeverOpensTheMatch) {
    for (const std::string sound : {"on", "off"}) {
        SCOPED_TRACE(sound);
        Matching matching({.sound = sound});
        ASSERT_TRUE(matching.runUntil([&] { return !matching.screen().oname.empty(); }));
        matching.frames(140);  // 0.1 s before the match would open
        matching.store.writes.clear();
        ASSERT_TRUE(matching.host.tapByName("backButton"));
        EXPECT_EQ(matching.store.writes,
                  (std::vector<std::string>{"Seq OppoAvatar (batch 1)", "Seq OppoName (batch 1)",
                                            "Seq Random (batch 1)"}));
        matching.frames(60);
        EXPECT_NE(matching.host.currentScreen(), "MainGame");
        EXPECT_EQ(matching.store.getString(keys::kOppoName, "absent"), "");
        EXPECT_EQ(matching.store.getString(keys::kOppoAvatar, "absent"), "");
        EXPECT_EQ(matching.store.getString(keys::kRandom), "N");
    }
}

// Back while searching, with the click still playing, stores no opponent afterwards.
TEST(OpponentMatching, BackDuringTheSearchStoresNoOpponentLater) {
    Matching matching;
    matching.frames(175);  // the search ends at frame 181
    matching.host.tapByName("backButton");
    matching.frames(30);
    EXPECT_EQ(matching.host.currentScreen(), "MainMenu");
    EXPECT_EQ(matching.store.getString(keys::kOppoName), "");
    EXPECT_EQ(matching.store.getString(keys::kRandom), "N");
}

// The back key in the very frame the match would open leaves instead: the opponent is cleared,
// random mode is off and the match never opens, with or without the click of the way out.
TEST(OpponentMatching, TheBackKeyAsTheMatchWouldOpenLeavesWithoutAMatch) {
    for (const std::string sound : {"on", "off"}) {
        SCOPED_TRACE(sound);
        Matching matching({.sound = sound});
        randomPlayer& screen = matching.screen();
        ASSERT_TRUE(matching.runUntil(
            [&] { return screen.timerIsRunning && screen.timeRemaining <= kFrameTime; }));
        matching.pressBack();
        EXPECT_NE(matching.host.currentScreen(), "MainGame");
        matching.frames(60);
        EXPECT_EQ(matching.host.currentScreen(), "MainMenu");
        EXPECT_EQ(matching.store.getString(keys::kOppoName, "absent"), "");
        EXPECT_EQ(matching.store.getString(keys::kRandom), "N");
        EXPECT_EQ(matching.store.getInt(keys::kPlayerCoins, -1), 1500);
    }
}

// Out of coins, the back key waits while a video and the coins it pays are on their way, then
// closes the panel as its CANCEL does; without network it leaves from the connection panel.
TEST(OpponentMatching, TheBackKeyWaitsForTheCoinsOfAVideoThenLeaves) {
    Matching matching({.coins = 100, .sound = "off"});
    randomPlayer& screen = matching.screen();
    ASSERT_TRUE(matching.runUntil([&] { return matching.ad().loaded; }));
    ASSERT_TRUE(matching.host.tapByName("getCoins"));
    ASSERT_TRUE(matching.runUntil([&] { return matching.ad().showingAnim; }));
    matching.pressBack();
    EXPECT_TRUE(matching.onScreen());
    ASSERT_TRUE(matching.runUntil([&] { return !screen.showingAd; }));
    EXPECT_EQ(matching.store.getInt(keys::kPlayerCoins, -1), 2100);

    Matching poor({.coins = 100, .sound = "off"});
    ASSERT_TRUE(poor.object("noCoins").isShown());
    poor.pressBack();
    poor.frames(1);
    EXPECT_EQ(poor.host.currentScreen(), "MainMenu");
    EXPECT_EQ(poor.store.getInt(keys::kPlayerCoins, -1), 100);

    Matching offline({.network = false, .sound = "off"});
    ASSERT_TRUE(offline.object("connectionLost").isShown());
    offline.pressBack();
    offline.frames(1);
    EXPECT_EQ(offline.host.currentScreen(), "MainMenu");
    EXPECT_EQ(offline.store.getString(keys::kRandom), "N");
}

TEST(OpponentMatching, WithoutNetworkItWaitsAndRetestsOnTheSmoothedFrameTime) {
    Matching matching({.network = false});
    randomPlayer& screen = matching.screen();
    EXPECT_TRUE(matching.object("connectionLost").isShown());
    EXPECT_FALSE(screen.connected);

    // An uneven frame: the retest counts the smoothed time, not the plain one.
    matching.frames(10);
    const float before = screen.intTimeRemaining;
    matching.frames(1, 0.5f);
    const Frame& frame = matching.host.lastFrame();
    ASSERT_NE(frame.smoothDeltaTime, frame.deltaTime);
    EXPECT_FLOAT_EQ(screen.intTimeRemaining, before - frame.smoothDeltaTime);

    matching.frames(60 * 7);
    EXPECT_FALSE(screen.connected);
    EXPECT_FALSE(screen.oppoTimerIsRunning);
    EXPECT_TRUE(screen.oname.empty());
    EXPECT_TRUE(matching.object("connectionLost").isShown());

    ASSERT_TRUE(matching.host.tapByName("connectionLostButton"));
    EXPECT_EQ(matching.object("reconnectText").text(), "Trying To Reconnect...");
    EXPECT_TRUE(matching.object("reconnectText").isActiveInHierarchy());

    // The network returns: the next retest, at most 3 s later, finds it; the search starts
    // from its full 3 s.
    matching.platform.device.setNetworkForTesting(true);
    ASSERT_TRUE(matching.runUntil([&] { return screen.connected; }, 60 * 3 + 2));
    EXPECT_FALSE(matching.object("connectionLost").isShown());
    EXPECT_FALSE(matching.object("reconnectText").isShown());
    EXPECT_EQ(screen.intOppoTimeRemaining, 3.0f);
    matching.frames(1);
    EXPECT_TRUE(screen.oppoTimerIsRunning);
    ASSERT_TRUE(matching.runUntil([&] { return !screen.oname.empty(); }, 60 * 3 + 2));
}

// The connection panel still up when the search ends: the game goes back to the main menu
// and stores no opponent.
TEST(OpponentMatching, TheConnectionPanelShowingWhenTheSearchEndsStoresNothing) {
    Matching matching;
    matching.frames(60);
    matching.object("connectionLost").show();
    ASSERT_TRUE(matching.runUntil(
        [&] { return matching.object("reconnectText").isActiveInHierarchy(); }, 60 * 4));
    EXPECT_TRUE(matching.screen().oname.empty());
    EXPECT_EQ(matching.object("reconnectText").text(), "Unable to Connect! Restarting Game");
    EXPECT_TRUE(matching.store.writes.empty());
    // The way on is the menu, after the click.
    matching.frames(60);
    EXPECT_EQ(matching.host.currentScreen(), "MainMenu");
    EXPECT_EQ(matching.store.getString(keys::kOppoName), "");
    EXPECT_EQ(matching.store.getString(keys::kRandom), "");
}

TEST(OpponentMatching, StartShowsTheStoredPlayerOrTheGuest) {
    {
        Matching matching;
        EXPECT_EQ(matching.object("playerName").text(), "Guest1234");
        EXPECT_EQ(matching.object("playerImage").image(), "Extra/seq_icon3");
    }
    Matching matching;
    matching.store.setString(keys::kPlayerName, "ROWAN");
    matching.store.setString(keys::kAvatar, "12");
    matching.host.open("RandomPlayer");
    EXPECT_EQ(matching.object("playerName").text(), "ROWAN");
    EXPECT_EQ(matching.object("playerImage").image(), "Extra/seq_icon12");
}

TEST(OpponentMatching, OnATabletTheInterfaceScalesBetweenWidthAndHeight) {
    Matching matching;
    matching.platform.device.model = "iPad13,4";
    matching.host.open("RandomPlayer");
    EXPECT_EQ(matching.host.scene()->find("Canvas").get()->canvasMatch, 0.38f);
}

}  // namespace
}  // namespace jl
