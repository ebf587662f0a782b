// Level selection: what each stored level shows and which button opens a match.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "front_fixture.h"
#include "state/StoredKeys.h"

namespace jl::test {
namespace {

struct LevelCase {
    int level;  // 0: not stored
    const char* stars;
    int completed, open;  // levels completed; the open level (0: none)
};

TEST(LevelSelection, TheStoredLevelMarksCompletedOpenAndLockedLevels) {
    const LevelCase cases[] = {
        {0, "00 / 36", 0, 1}, {1, "00 / 36", 0, 1},    {2, "03 / 36", 1, 2},
        {5, "12 / 36", 4, 5}, {12, "33 / 36", 11, 12}, {13, "36 / 36", 12, 0},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        FrontScreens screens;
        screens.store().setString(keys::kSound, "off");
        if (c.level) screens.store().setInt(keys::kLevel, c.level);
        screens.open("LevelSelection");
        EXPECT_EQ(screens.object("starsText").text(), c.stars);
        for (int n = 1; n <= 12; ++n) {
            const std::string image = screens.object("level" + std::to_string(n)).image();
            const char* expected = n <= c.completed ? "Extra/levelCompleted"
                                   : n == c.open    ? "Extra/levelUnlocked"
                                                    : "Extra/levelLocked";
            EXPECT_EQ(image, expected) << n;
            EXPECT_EQ(screens.object("lvlText" + std::to_string(n)).isShown(),
                      n <= std::max(c.completed, c.open))
                << n;
        }
        // Every other button does nothing; the open one starts a match in the tap's frame.
        for (int n = 1; n <= 12; ++n) {
            if (n != c.open) screens.tap("level" + std::to_string(n));
        }
        screens.frames(1);
        EXPECT_EQ(screens.host.currentScreen(), "LevelSelection");
        if (c.open) {
            screens.tap("level" + std::to_string(c.open));
            screens.frames(1);
            EXPECT_EQ(screens.host.currentScreen(), "LevelGame");
        }
        EXPECT_TRUE(screens.platform.log.lines.empty());
    }
}

// A stored level the game never writes (a damaged or hand-edited store) is level 1 on every
// screen: the selection opens level 1, the level match plays level 1 rather than "COMING
// SOON", and the menu shows 01. The store keeps what it holds.
TEST(LevelSelection, AStoredLevelOutsideTheCampaignIsLevelOneOnEveryScreen) {
    struct Bad {
        const char* what;
        std::function<void(SettingsStore&)> write;
    };
    const Bad cases[] = {
        {"-3", [](SettingsStore& s) { s.setInt(keys::kLevel, -3); }},
        {"14", [](SettingsStore& s) { s.setInt(keys::kLevel, 14); }},
        {"999", [](SettingsStore& s) { s.setInt(keys::kLevel, 999); }},
        {"text", [](SettingsStore& s) { s.setString(keys::kLevel, "7"); }},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        FrontScreens screens;
        screens.store().setString(keys::kSound, "off");
        c.write(screens.store());
        const StoreContents before = screens.platform.memoryStore.contents();
        screens.open("LevelSelection");
        EXPECT_EQ(screens.object("level1").image(), "Extra/levelUnlocked");
        screens.tap("level1");
        screens.frames(1);
        ASSERT_EQ(screens.host.currentScreen(), "LevelGame");
        EXPECT_EQ(screens.field("level"), "1");
        EXPECT_EQ(screens.object("levelPopupMain").text(), "LEVEL 01");
        EXPECT_TRUE(screens.platform.memoryStore.contents() == before);
    }
}

// The finished campaign is a level the game writes: the level match plays it as "COMING SOON"
// and the menu shows the last level, without a complaint.
TEST(LevelSelection, TheFinishedCampaignIsNotADamagedLevel) {
    FrontScreens screens;
    screens.store().setInt(keys::kLevel, 13);
    screens.open("LevelGame");
    EXPECT_EQ(screens.field("level"), "13");
    EXPECT_EQ(screens.object("levelPopupText").text(), "COMING SOON");
    screens.open("MainMenu");
    EXPECT_EQ(screens.object("levelMainText").text(), "12");
    EXPECT_TRUE(screens.platform.log.lines.empty());
}

// A tap on a level that cannot be played says under the levels which level opens it, or that
// it is won, and which level to play instead.
TEST(LevelSelection, ALevelThatCannotBePlayedSaysWhy) {
    struct HintCase {
        int level, tapped;
        const char* hint;
    };
    const HintCase cases[] = {
        {1, 2, "Level 2 opens when you win level 1"},
        {2, 12, "Level 12 opens when you win level 11. Play level 2 now"},
        {5, 3, "Level 3 is won. Play level 5 now"},
        {13, 7, "All 12 levels are won"},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.tapped);
        FrontScreens screens;
        screens.store().setInt(keys::kLevel, c.level);
        screens.open("LevelSelection");
        const std::size_t sounds = screens.platform.sound.played.size();
        ASSERT_TRUE(screens.tap("level" + std::to_string(c.tapped)));
        EXPECT_EQ(screens.object("levelHint").text(), c.hint);
        EXPECT_EQ(screens.platform.sound.played.size(), sounds + 1);  // the tap is heard
        screens.frames(30);
        EXPECT_EQ(screens.host.currentScreen(), "LevelSelection");
    }
}

TEST(LevelSelection, TheBalanceReadsInTwoDigits) {
    for (auto [coins, shown] : {std::pair{0, "00"}, {7, "07"}, {10, "10"}, {25000, "25000"}}) {
        FrontScreens screens;
        screens.store().setInt(keys::kPlayerCoins, coins);
        screens.open("LevelSelection");
        EXPECT_EQ(screens.object("Coins").text(), shown);
    }
}

// Every way to another screen: with sound off it opens in the tap's frame; with sound on after
// the click has played.
TEST(FrontScreens, DelayedChangesWaitForTheClickOnlyWithSoundOn) {
    struct Way {
        const char* screen;
        const char* control;
        const char* target;
    };
    const Way ways[] = {{"Store", "backButton", "MainMenu"},
                        {"Profile", "backButton", "MainMenu"},
                        {"LevelSelection", "backButton", "MainMenu"},
                        {"LevelSelection", "level1", "LevelGame"}};
    for (const Way& way : ways) {
        for (const char* sound : {"off", "on"}) {
            SCOPED_TRACE(std::string(way.screen) + " " + way.control + " " + sound);
            FrontScreens screens;
            screens.store().setString(keys::kSound, sound);
            screens.open(way.screen);
            ASSERT_TRUE(screens.tap(way.control));
            screens.frames(1);
            if (std::string(sound) == "off") {
                EXPECT_EQ(screens.host.currentScreen(), way.target);
                continue;
            }
            EXPECT_EQ(screens.host.currentScreen(), way.screen);
            screens.frames(120);
            EXPECT_EQ(screens.host.currentScreen(), way.target);
        }
    }
}

// Screens without panels of their own leave at once, as their back arrow does; a name typed
// on the profile and not saved is not stored, as with the arrow.
TEST(FrontScreens, TheBackKeyLeavesTheProfileAndTheLevelsAsTheirBackArrow) {
    for (const char* screen : {"Profile", "LevelSelection"}) {
        SCOPED_TRACE(screen);
        FrontScreens screens;
        screens.store().setString(keys::kSound, "off");
        screens.open(screen);
        screens.frames(2);
        if (std::string(screen) == "Profile") {
            ASSERT_TRUE(screens.type("playerInput", "Robin"));
        }
        screens.pressBack();
        screens.frames(1);
        EXPECT_EQ(screens.host.currentScreen(), "MainMenu");
        EXPECT_EQ(screens.store().getString(keys::kPlayerName, "none"), "none");
    }
}

}  // namespace
}  // namespace jl::test
