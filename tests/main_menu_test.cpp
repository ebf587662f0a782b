// The main menu and its daily rewards, opened through the screen host on the headless platform.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/RewardedAdsMain.h"
#include "app/ScreenHost.h"
#include "frontend/MainMenuScript.h"
#include "layouts/LayoutKit.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"
#include "state/StoredKeys.h"

namespace jl {
namespace {

constexpr float kMenuFrame = 1.0f / 60.0f;

// The menu's targets that other screens of the game provide: here empty stand-ins, so that a
// screen change shows.
const std::vector<std::string> kOtherScreens{"Profile", "RandomPlayer", "Store", "LevelSelection",
                                             "DemoMainGame"};

class Menu {
  public:
    Menu() : host(platform.services) {
        registerScreens(host);
        for (const std::string& id : kOtherScreens)
            host.registerScreen(id, {[](Scene& scene) { scene.add(canvas("blank", 0, 0)); }, {}});
    }
    SettingsStore& store() { return *platform.store; }
    void open() { host.open("MainMenu"); }
    MainMenuScript& script() { return *host.findComponent<MainMenuScript>(); }
    ObjectHandle object(const std::string& name) { return host.scene()->find(name); }
    bool shown(const std::string& name) { return object(name).isActiveInHierarchy(); }
    std::string text(const std::string& name) { return object(name).text(); }
    bool tap(const std::string& name) { return host.tapByName(name); }
    void frames(int count, float dt = kMenuFrame) {
        for (int i = 0; i < count; ++i) host.frame(dt);
    }
    void pressBack() {
        platform.device.backKey = true;
        frames(1);
        platform.device.backKey = false;
    }
    // A player past the tutorial whose next visit has the given number.
    void returningPlayer(int visit) {
        store().setString(keys::kDemo, "Yes");
        store().setInt(keys::kIosRating, visit - 1);
    }
    // The last daily reward was collected `hours` before the calendar's now.
    void collected(int day, double hours) {
        store().setInt(keys::kRewardsDay, day);
        DateTime then = addSeconds(platform.calendar.clock, -static_cast<long long>(hours * 3600));
        store().setString(keys::kRewardsDate1, platform.calendar.format(then));
    }

    HeadlessPlatform platform;
    ScreenHost host;
};

// A first start on an empty store: the welcome, level 1, no coins, and only the two writes of
// a first visit.
TEST(MainMenu, EmptyStoreFirstStart) {
    Menu menu;
    menu.open();
    EXPECT_EQ(menu.text("levelMainText"), "01");
    EXPECT_EQ(menu.text("mainCoins"), "00");
    EXPECT_EQ(menu.text("leaderCoins"), "00");
    EXPECT_EQ(menu.object("sound").image(), "Extra/seqSound");
    EXPECT_EQ(menu.object("profileImage").image(), "Extra/seq_icon3");
    EXPECT_EQ(menu.text("leaderVsCmp"), "0 / 0");
    EXPECT_EQ(menu.text("leaderVsReal"), "0 / 0");
    EXPECT_EQ(menu.text("leaderVsRealRate"), "0%");
    EXPECT_EQ(menu.text("leaderName"), "GUEST");
    EXPECT_TRUE(menu.shown("startScreen"));
    EXPECT_FALSE(menu.shown("dailyRewardsMain"));
    StoreContents expected;
    expected.ints = {{"Seq Level", 1}, {"Seq iosRating", 1}};
    EXPECT_EQ(menu.platform.memoryStore.contents(), expected);
    EXPECT_TRUE(menu.platform.log.lines.empty());
}

// Which prompt a visit shows, by its number and what was shown before.
TEST(MainMenu, PromptOfEachVisit) {
    struct Case {
        int visit;
        bool rewardDue;  // the daily reward would show
        std::string levelPopupBefore, storePopupBefore;
        std::string shows;  // "rate", "level", "store", "reward" or "none"
    };
    const std::vector<Case> cases{
        {3, false, "N", "N", "level"},  {3, true, "N", "N", "reward"},
        {4, true, "N", "N", "rate"},    {4, false, "Y", "N", "rate"},
        {5, false, "Y", "N", "store"},  {5, true, "Y", "N", "reward"},
        {5, false, "Y", "Y", "none"},   {10, true, "Y", "Y", "rate"},
        {20, false, "N", "N", "rate"},  {30, true, "Y", "Y", "rate"},
        {32, true, "Y", "Y", "reward"}, {2, false, "N", "N", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("visit " + std::to_string(c.visit));
        Menu menu;
        menu.returningPlayer(c.visit);
        menu.collected(1, c.rewardDue ? 30 : 2);
        menu.store().setString(keys::kLevelPopup, c.levelPopupBefore);
        menu.store().setString(keys::kStorePopup, c.storePopupBefore);
        menu.open();
        EXPECT_EQ(menu.shown("rateUsPopup"), c.shows == "rate");
        EXPECT_EQ(menu.shown("levelPopup"), c.shows == "level");
        EXPECT_EQ(menu.shown("storePopup"), c.shows == "store");
        EXPECT_EQ(menu.shown("dailyRewardsMain"), c.shows == "reward");
        EXPECT_EQ(menu.store().getInt(keys::kIosRating, 0), c.visit);
        if (c.shows == "level") {
            EXPECT_EQ(menu.store().getString(keys::kLevelPopup), "Y");
        }
        if (c.shows == "store") {
            EXPECT_EQ(menu.store().getString(keys::kStorePopup), "Y");
        }
    }
}

// Rating ends the prompts: the counter becomes 31 and the store page is asked for.
TEST(MainMenu, RateNowOpensTheStorePage) {
    Menu menu;
    menu.returningPlayer(4);
    menu.open();
    ASSERT_TRUE(menu.shown("rateUsPopup"));
    menu.tap("rateNow");
    EXPECT_FALSE(menu.shown("rateUsPopup"));
    EXPECT_EQ(menu.store().getInt(keys::kIosRating, 0), 31);
    EXPECT_EQ(menu.platform.device.openedUrls,
              std::vector<std::string>{"market://details?id=com.jackline.game"});
    menu.open();
    EXPECT_EQ(menu.script().iosRatingCounter, 32);
    EXPECT_FALSE(menu.shown("rateUsPopup"));
}

TEST(MainMenu, WinRateInSinglePrecisionWithTiesToEven) {
    struct Case {
        int won, lost, drawn;
        std::string shown;
    };
    const std::vector<Case> cases{{2, 1, 0, "66.67%"},  {1, 7, 0, "12.5%"}, {1, 1, 0, "50%"},
                                  {1, 799, 0, "0.12%"}, {0, 0, 0, "0%"},    {3, 0, 0, "100%"},
                                  {1, 0, 2, "33.33%"}};
    for (const Case& c : cases) {
        Menu menu;
        menu.store().setInt(keys::kPlayerWonOn, c.won);
        menu.store().setInt(keys::kPlayerLostOn, c.lost);
        menu.store().setInt(keys::kPlayerDrawOn, c.drawn);
        menu.open();
        EXPECT_EQ(menu.text("leaderVsRealRate"), c.shown) << c.won << " of " << c.lost;
        EXPECT_EQ(menu.text("leaderVsReal"),
                  std::to_string(c.won) + " / " + std::to_string(c.won + c.lost + c.drawn));
    }
}

// The welcome leads to the tutorial; with sound off every screen change happens in the frame
// of its tap, with sound on only after the click.
TEST(MainMenu, ScreenChangesWaitForTheClickOnlyWithSoundOn) {
    struct Case {
        std::string tap, opens;
        bool named;
    };
    // Without a name, COIN MATCH first says why the profile comes (its prompt is the tap here).
    const std::vector<Case> cases{{"multiPlayer", "RandomPlayer", true},
                                  {"namePrompt", "Profile", false},
                                  {"profileBorderGroup", "Profile", true},
                                  {"levelMain", "LevelSelection", true},
                                  {"storeButton", "Store", true}};
    for (bool soundOn : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.tap + (soundOn ? " sound on" : " sound off"));
            Menu menu;
            menu.returningPlayer(32);
            menu.collected(6, 1);
            menu.store().setString(keys::kSound, soundOn ? "on" : "off");
            if (c.named) menu.store().setString(keys::kPlayerName, "Ann");
            menu.open();
            if (!c.named) {
                ASSERT_TRUE(menu.tap("multiPlayer"));
                menu.frames(30);
                EXPECT_EQ(menu.host.currentScreen(), "MainMenu");
                EXPECT_TRUE(menu.shown("namePrompt"));
            }
            ASSERT_TRUE(menu.tap(c.tap));
            menu.frames(1);
            EXPECT_EQ(menu.host.currentScreen(), soundOn ? "MainMenu" : c.opens);
            menu.frames(10);
            EXPECT_EQ(menu.host.currentScreen(), c.opens);
        }
    }
    Menu menu;
    menu.store().setString(keys::kSound, "off");
    menu.open();
    menu.tap("ssNext");
    menu.frames(1);
    EXPECT_EQ(menu.host.currentScreen(), "DemoMainGame");
}

// The opponent choice beside the difficulty; a difficulty starts the match at once.
TEST(MainMenu, DifficultyStartsTheMatchWithTheChosenOpponents) {
    for (const std::string players : {"player1", "player2"}) {
        Menu menu;
        menu.open();
        menu.tap("singlePlayer");
        EXPECT_FALSE(menu.shown("singleOpponents"));
        ASSERT_TRUE(menu.shown("player1"));
        ASSERT_TRUE(menu.tap(players));
        const bool one = players == "player1";
        EXPECT_EQ(menu.object("singleMainImage").image(),
                  one ? "Extra/single_player" : "Extra/multi_player");
        EXPECT_EQ(menu.object("opponentMark").position().x, menu.object(players).position().x);
        menu.tap("hard");
        menu.frames(1);  // sound is on, and still no wait for the click
        EXPECT_EQ(menu.host.currentScreen(), "MainGame");
        EXPECT_EQ(menu.store().getString(keys::kSingleDifficulty), "hard");
        EXPECT_EQ(menu.store().getString(keys::kSingleOpponent), one ? "2" : "3");
        EXPECT_EQ(menu.store().getString(keys::kRandom), "N");
    }
}

// "expert" starts the match "hard" starts, with the expert's choice kept under its own key; a
// classic difficulty takes the choice back, and a player who never picks the expert never has
// the key written.
TEST(MainMenu, ExpertStartsAHardMatchAndTheClassicDifficultiesTakeItBack) {
    Menu never;
    never.open();
    never.tap("singlePlayer");
    never.tap("hard");
    EXPECT_EQ(never.store().getString(keys::kOpponent, "<absent>"), "<absent>");

    Menu menu;
    menu.open();
    menu.tap("singlePlayer");
    menu.tap("player2");
    ASSERT_TRUE(menu.shown("expert"));
    ASSERT_TRUE(menu.tap("expert"));
    menu.frames(1);
    EXPECT_EQ(menu.host.currentScreen(), "MainGame");
    EXPECT_EQ(menu.store().getString(keys::kSingleDifficulty), "hard");
    EXPECT_EQ(menu.store().getString(keys::kSingleOpponent), "3");
    EXPECT_EQ(menu.store().getString(keys::kRandom), "N");
    EXPECT_EQ(menu.store().getString(keys::kOpponent), "expert");

    for (const std::string difficulty : {"easy", "medium", "hard"}) {
        menu.store().setString(keys::kOpponent, "expert");
        menu.open();
        menu.tap("singlePlayer");
        ASSERT_TRUE(menu.tap(difficulty));
        EXPECT_EQ(menu.store().getString(keys::kOpponent), "classic") << difficulty;
        EXPECT_EQ(menu.store().getString(keys::kSingleDifficulty), difficulty);
    }
}

TEST(MainMenu, SoundControlAndBackKey) {
    Menu menu;
    menu.open();
    menu.tap("sound");
    EXPECT_EQ(menu.store().getString(keys::kSound), "off");
    EXPECT_EQ(menu.object("sound").image(), "Extra/seqSoundNo");
    menu.platform.sound.played.clear();
    menu.tap("stats");  // own sound: silent now
    EXPECT_TRUE(menu.platform.sound.played.empty());
    menu.tap("sound");
    EXPECT_EQ(menu.store().getString(keys::kSound), "on");
    // A picture that is neither state ignores the tap.
    menu.object("sound").setImage("Extra/panel");
    menu.tap("sound");
    EXPECT_EQ(menu.store().getString(keys::kSound), "on");

    // The statistics were opened under the welcome of a first start: the back key puts away
    // the welcome, then the statistics, and only then leaves the game.
    for (int quits : {0, 0, 1}) {
        menu.pressBack();
        EXPECT_EQ(menu.platform.device.quits, quits);
    }
    EXPECT_FALSE(menu.shown("startScreen"));
    EXPECT_FALSE(menu.shown("statsMain"));
}

// On a bare menu each panel is opened; the back key closes it as its close control does, and
// a second press leaves the game.
TEST(MainMenu, BackKeyClosesThePanelOnTopAndLeavesOnlyFromTheBareMenu) {
    struct Case {
        std::string tap;    // the control that opens it, or none: the panel is shown directly
        std::string panel;  // what shows while it is open
    };
    const std::vector<Case> cases{
        {"singlePlayer", "singlePanel"},
        {"stats", "statsPanel"},
        {"howToPlay", "rulesPanel"},
        {"", "dailyRewardsMain"},
        {"", "levelPopup"},
        {"", "storePopup"},
        {"", "rateUsPopup"},
        {"", "startScreen"},
        {"", "continuePanel"},
        {"setting", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap + " " + c.panel);
        Menu menu;
        menu.returningPlayer(32);
        menu.collected(6, 1);
        menu.store().setString(keys::kLevelPopup, "Y");
        menu.store().setString(keys::kStorePopup, "Y");
        menu.open();
        menu.frames(1);
        if (c.tap.empty())
            menu.object(c.panel).show();
        else
            ASSERT_TRUE(menu.tap(c.tap));
        menu.frames(30);
        if (!c.panel.empty()) {
            ASSERT_TRUE(menu.shown(c.panel));
        }
        if (c.tap == "setting") {
            ASSERT_TRUE(menu.script().settingSliderOut);
        }
        menu.pressBack();
        EXPECT_EQ(menu.platform.device.quits, 0);
        if (!c.panel.empty()) {
            EXPECT_FALSE(menu.shown(c.panel));
        }
        EXPECT_FALSE(menu.script().settingSliderOut);
        EXPECT_EQ(menu.host.currentScreen(), "MainMenu");
        menu.pressBack();
        EXPECT_EQ(menu.platform.device.quits, 1);
    }
}

// Panels over panels: the unfinished match's question over a due daily reward over the
// statistics; each press closes the one on top.
TEST(MainMenu, BackKeyClosesStackedPanelsFromTheTop) {
    Menu menu;
    menu.returningPlayer(32);
    menu.collected(3, 30);
    menu.store().setString(keys::kLevelPopup, "Y");  // closing the rewards invites no more
    menu.store().setString(keys::kStorePopup, "Y");
    menu.open();
    ASSERT_TRUE(menu.shown("dailyRewardsMain"));
    menu.object("statsMain").show();
    menu.object("continuePanel").show();
    const std::vector<std::string> order{"continuePanel", "dailyRewardsMain", "statsMain"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        menu.pressBack();
        for (std::size_t k = 0; k < order.size(); ++k)
            EXPECT_EQ(menu.shown(order[k]), k > i) << "press " << i << ": " << order[k];
    }
    EXPECT_EQ(menu.platform.device.quits, 0);
    menu.pressBack();
    EXPECT_EQ(menu.platform.device.quits, 1);
}

// The game speed: normal and unstored until the player picks one; the pick is stored and
// marked (green among grey), and a stored speed is marked on the next visit.
TEST(MainMenu, GameSpeedChoice) {
    const std::vector<std::string> controls{"speedNormal", "speedFast", "speedInstant"};
    auto marked = [&](Menu& menu) {
        std::string green;
        for (const std::string& name : controls) {
            const std::string image = menu.object(name).image();
            EXPECT_TRUE(image == "Extra/buttonGreen" || image == "Extra/buttonGrey") << image;
            if (image == "Extra/buttonGreen") green += name;
        }
        return green;
    };
    Menu menu;
    menu.returningPlayer(5);
    menu.open();
    menu.frames(2);
    EXPECT_EQ(marked(menu), "speedNormal");
    EXPECT_EQ(menu.store().getString(keys::kGameSpeed, "unset"), "unset");
    const std::vector<std::pair<std::string, std::string>> picks{{"speedInstant", "instant"},
                                                                 {"speedFast", "fast"},
                                                                 {"speedNormal", "normal"},
                                                                 {"speedFast", "fast"}};
    for (const auto& [control, stored] : picks) {
        EXPECT_TRUE(menu.tap(control));
        EXPECT_EQ(menu.store().getString(keys::kGameSpeed), stored);
        EXPECT_EQ(marked(menu), control);
        EXPECT_EQ(menu.script().field("gameSpeed"), stored);
    }
    menu.open();
    EXPECT_EQ(marked(menu), "speedFast");
    // A value the game never writes reads as the normal speed and stays as it is.
    menu.store().setString(keys::kGameSpeed, "warp");
    menu.open();
    EXPECT_EQ(marked(menu), "speedNormal");
    EXPECT_EQ(menu.store().getString(keys::kGameSpeed), "warp");
}

// ---- Daily rewards ----

TEST(DailyRewards, FirstVisitAfterTheTutorialOffersStepOne) {
    Menu menu;
    menu.returningPlayer(32);
    menu.store().setInt(keys::kPlayerCoins, 1000);
    menu.open();
    EXPECT_FALSE(menu.shown("startScreen"));
    EXPECT_TRUE(menu.shown("dailyRewardsMain"));
    EXPECT_EQ(menu.script().collectDay, 1);
    EXPECT_EQ(menu.object("dailyDay1").image(), "Extra/seqGreenBox");
    EXPECT_TRUE(menu.shown("maskDoubleUp"));
    menu.tap("claim");
    EXPECT_EQ(menu.store().getInt(keys::kPlayerCoins, 0), 2000);
    EXPECT_EQ(menu.store().getInt(keys::kRewardsDay, 0), 1);
    EXPECT_EQ(menu.store().getString(keys::kRewardsDate1),
              menu.platform.calendar.format(menu.platform.calendar.clock));
    EXPECT_TRUE(menu.shown("day1Blur"));
    EXPECT_EQ(menu.object("dailyTreasure1").image(), "Extra/treasure5");
    // Paid: nothing is left to double, and the claim control only closes the panel now.
    EXPECT_FALSE(menu.shown("doubleUp"));
    EXPECT_FALSE(menu.shown("maskDoubleUp"));
    EXPECT_EQ(menu.text("claim"), "CONTINUE");
    menu.tap("claim");
    EXPECT_FALSE(menu.shown("dailyRewardsMain"));
    EXPECT_EQ(menu.store().getInt(keys::kPlayerCoins, 0), 2000);
}

// The 24-hour boundary, and a long gap that offers the next step rather than the first.
TEST(DailyRewards, NextStepAfterTwentyFourHours) {
    struct Case {
        int day;
        double hours;
        bool offered;
        int coins;  // what claim pays
    };
    const std::vector<Case> cases{{1, 23 + 59.0 / 60, false, 0},
                                  {1, 24, true, 2000},
                                  {2, 24 * 7, true, 4000},
                                  {5, 30, true, 10000},
                                  {3, -5, false, 0}};  // a clock set back
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " collected, " + std::to_string(c.hours) + " h");
        Menu menu;
        menu.returningPlayer(32);
        menu.store().setInt(keys::kPlayerCoins, 500);
        menu.collected(c.day, c.hours);
        menu.open();
        EXPECT_EQ(menu.shown("dailyRewardsMain"), c.offered);
        EXPECT_EQ(menu.script().collectDailyRewards, c.offered);
        if (!c.offered) continue;
        EXPECT_EQ(menu.script().collectDay, c.day + 1);
        EXPECT_EQ(menu.object("dailyDay" + std::to_string(c.day + 1)).image(), "Extra/seqGreenBox");
        menu.tap("claim");
        EXPECT_EQ(menu.store().getInt(keys::kPlayerCoins, 0), 500 + c.coins);
        EXPECT_EQ(menu.store().getInt(keys::kRewardsDay, 0), c.day + 1);
    }
}

// Step 4 doubled: the balance labels jump at once, the panel's counter climbs in steps of 1200.
TEST(DailyRewards, DoubledStepAndItsCounter) {
    Menu menu;
    menu.returningPlayer(32);
    menu.store().setInt(keys::kPlayerCoins, 300);
    menu.collected(3, 48);
    menu.open();
    menu.frames(3);  // the service starts, the ad loads, the cover comes off
    ASSERT_FALSE(menu.shown("maskDoubleUp"));
    menu.tap("doubleUp");
    EXPECT_TRUE(menu.script().rewardedAdsStarted);
    menu.frames(1);  // the ad is watched to the end
    EXPECT_EQ(menu.store().getInt(keys::kPlayerCoins, 0), 12300);
    EXPECT_EQ(menu.text("mainCoins"), "12300");
    EXPECT_EQ(menu.text("leaderCoins"), "12300");
    // Doubled once: no control offers to double again.
    EXPECT_FALSE(menu.shown("doubleUp"));
    EXPECT_FALSE(menu.shown("maskDoubleUp"));
    EXPECT_EQ(menu.script().collectCoins, 1200);
    std::vector<std::string> counter;
    for (int i = 0; i < 110; ++i) {
        menu.frames(1);
        const std::string shown = menu.text("rewardsCoins");
        if (counter.empty() || counter.back() != shown) counter.push_back(shown);
    }
    const std::vector<std::string> expected{"300",  "1500", "2700", "3900",  "5100", "6300",
                                            "7500", "8700", "9900", "11100", "12300"};
    EXPECT_EQ(counter, expected);
    EXPECT_FALSE(menu.script().updatePoints);
    // Once paid, claim only closes the panel.
    menu.tap("claim");
    EXPECT_FALSE(menu.shown("dailyRewardsMain"));
    EXPECT_EQ(menu.store().getInt(keys::kPlayerCoins, 0), 12300);
}

// The counter's budget of six seconds runs out before its steps when frames are long.
TEST(DailyRewards, CounterStopsShortOnLongFrames) {
    Menu menu;
    menu.returningPlayer(32);
    menu.open();
    menu.tap("claim");
    menu.frames(20, 0.5f);
    EXPECT_FALSE(menu.script().updatePoints);
    EXPECT_EQ(menu.script().counterUpPoints, 12);
    EXPECT_EQ(menu.text("rewardsCoins"), "100");  // one step of 100 of the 1000
    EXPECT_EQ(menu.store().getInt(keys::kPlayerCoins, 0), 1000);
}

// Without an ad, or with one that fails or is skipped, nothing doubles; claim still pays once
// unless the ad was started.
TEST(DailyRewards, AdsThatDoNotPay) {
    {
        Menu menu;
        menu.platform.ads.loadSucceeds = false;
        menu.returningPlayer(32);
        menu.open();
        menu.frames(5);
        EXPECT_TRUE(menu.shown("maskDoubleUp"));
        menu.object("maskDoubleUp").hide();  // even uncovered, the control does nothing
        menu.tap("doubleUp");
        EXPECT_FALSE(menu.script().rewardedAdsStarted);
        menu.tap("claim");
        EXPECT_EQ(menu.store().getInt(keys::kPlayerCoins, 0), 1000);
    }
    for (bool skipped : {true, false}) {
        Menu menu;
        menu.returningPlayer(32);
        menu.open();
        menu.frames(3);
        if (skipped)
            menu.platform.ads.completion = ShowCompletion::Skipped;
        else
            menu.platform.ads.showSucceeds = false;
        menu.tap("doubleUp");
        menu.frames(5);
        menu.tap("claim");  // the ad was started: no single amount in this visit
        EXPECT_EQ(menu.store().getInt(keys::kPlayerCoins, -1), -1);
        EXPECT_EQ(menu.store().getInt(keys::kRewardsDay, 0), 0);
        EXPECT_FALSE(menu.shown("dailyRewardsMain"));
        menu.open();  // offered again at the next visit
        EXPECT_TRUE(menu.shown("dailyRewardsMain"));
    }
}

TEST(DailyRewards, SeriesEndsAfterTheSixthStep) {
    Menu menu;
    menu.returningPlayer(32);
    menu.collected(6, 24 * 30);
    menu.open();
    EXPECT_FALSE(menu.shown("dailyRewardsMain"));
    EXPECT_FALSE(menu.script().collectDailyRewards);
}

// A stored date the calendar cannot read counts as long ago: the next step is offered, once
// logged, and its collection writes a date that reads again.
TEST(DailyRewards, UnreadableDateOffersTheNextStep) {
    Menu menu;
    menu.returningPlayer(32);
    menu.store().setInt(keys::kRewardsDay, 2);
    menu.store().setString(keys::kRewardsDate1, "2026.01.01 12:00");
    menu.open();
    EXPECT_TRUE(menu.shown("dailyRewardsMain"));
    EXPECT_EQ(menu.script().collectDay, 3);
    EXPECT_EQ(menu.platform.log.lines.size(), 1u);
    menu.tap("claim");
    EXPECT_TRUE(menu.platform.calendar.parse(menu.store().getString(keys::kRewardsDate1)));
    menu.open();
    EXPECT_FALSE(menu.shown("dailyRewardsMain"));
}

// ---- A store written by hand ----

// Every value the menu cannot use: it opens, shows something sensible, logs a line for each and
// writes only the visit counter.
TEST(MainMenu, HandWrittenStoreIsShownSensiblyAndLeftAlone) {
    struct Case {
        std::string what;
        std::function<void(SettingsStore&)> write;
        std::string object, shown;
    };
    const std::string longName(500, 'x');
    const std::vector<Case> cases{
        {"coins as text", [](SettingsStore& s) { s.setString(keys::kPlayerCoins, "5000"); },
         "mainCoins", "00"},
        {"negative coins", [](SettingsStore& s) { s.setInt(keys::kPlayerCoins, -50); }, "mainCoins",
         "00"},
        {"level 999", [](SettingsStore& s) { s.setInt(keys::kLevel, 999); }, "levelMainText", "01"},
        {"level -3", [](SettingsStore& s) { s.setInt(keys::kLevel, -3); }, "levelMainText", "01"},
        {"long name", [&](SettingsStore& s) { s.setString(keys::kPlayerName, longName); },
         "leaderName", "xxxxxxxxxx\u2026"},
        {"control characters",
         [](SettingsStore& s) { s.setString(keys::kPlayerName, "An\n\tn\x1b"); }, "leaderName",
         "Ann"},
        {"sound as a number", [](SettingsStore& s) { s.setInt(keys::kSound, 1); }, "sound", ""},
        {"avatar out of range", [](SettingsStore& s) { s.setString(keys::kAvatar, "99"); },
         "profileImage", ""},
        {"negative statistics", [](SettingsStore& s) { s.setInt(keys::kPlayerWonOf, -4); },
         "leaderVsCmp", "0 / 0"},
        {"reward day 40", [](SettingsStore& s) { s.setInt(keys::kRewardsDay, 40); },
         "dailyRewardsMain", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu menu;
        menu.store().setInt(keys::kIosRating, 31);
        menu.store().setString(keys::kDemo, "Yes");
        menu.store().setInt(keys::kLevel, 2);
        menu.store().setString(keys::kLevelPopup, "Y");
        menu.store().setString(keys::kStorePopup, "Y");
        c.write(menu.store());
        StoreContents before = menu.platform.memoryStore.contents();
        menu.open();
        menu.frames(2);
        if (!c.shown.empty()) {
            EXPECT_EQ(menu.text(c.object), c.shown);
        }
        EXPECT_EQ(menu.object("sound").image(), "Extra/seqSound");
        EXPECT_EQ(menu.object("profileImage").image(), "Extra/seq_icon3");
        EXPECT_EQ(menu.platform.log.lines.size(), 1u);
        StoreContents after = menu.platform.memoryStore.contents();
        before.ints["Seq iosRating"] = 32;
        EXPECT_EQ(after, before);
    }
}

}  // namespace
}  // namespace jl
