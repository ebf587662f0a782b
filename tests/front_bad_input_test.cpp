// Stored values written by hand or damaged: every screen around the match opens, shows something
// sensible, logs one line naming what it could not use, and writes nothing back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "front_fixture.h"
#include "state/StoredKeys.h"

namespace jl::test {
namespace {

// One row of the table below. The test lets `write` plant a bad value in a fresh store, opens
// `screen`, then compares the text of `field` with `shows`.
struct BadCase {
    const char* what;
    // A std::function rather than a plain function pointer, because the case with the long name
    // captures a local string.
    std::function<void(SettingsStore&)> write;
    // Used twice: as the screen to open and as the prefix the log line must start with.
    const char* screen;
    const char* field;  // a controller field
    const char* shows;  // and what it holds
};

TEST(FrontBadInput, UnusableStoredValuesAreReportedOnceAndNotWrittenBack) {
    // Captured by reference in one case, so it has to outlive the table. Its 500 characters are
    // expected to come out as 10.
    const std::string longName(500, 'x');
    // A value can fail by type, by range or by not fitting the rest of the store. The level stored
    // as the text "5" is not converted and shows 1, and chip 6, which is not owned, falls back to
    // 1 just as chip 42 does.
    const BadCase cases[] = {
        {"coins as text", [](SettingsStore& s) { s.setString(keys::kPlayerCoins, "lots"); },
         "Store", "pcoins", "0"},
        {"negative coins", [](SettingsStore& s) { s.setInt(keys::kPlayerCoins, -50); }, "Store",
         "pcoins", "0"},
        {"negative coins", [](SettingsStore& s) { s.setInt(keys::kPlayerCoins, -50); },
         "LevelSelection", "pcoins", "0"},
        {"level 999", [](SettingsStore& s) { s.setInt(keys::kLevel, 999); }, "Store", "level", "1"},
        {"level 999", [](SettingsStore& s) { s.setInt(keys::kLevel, 999); }, "LevelSelection",
         "stars", "0"},
        {"level -3", [](SettingsStore& s) { s.setInt(keys::kLevel, -3); }, "LevelSelection",
         "level", "1"},
        {"level as text", [](SettingsStore& s) { s.setString(keys::kLevel, "5"); },
         "LevelSelection", "level", "1"},
        {"selected chip 0", [](SettingsStore& s) { s.setInt(keys::kSelectedChip, 0); }, "Store",
         "selectedChip", "1"},
        {"selected chip 42", [](SettingsStore& s) { s.setInt(keys::kSelectedChip, 42); }, "Store",
         "selectedChip", "1"},
        {"selected chip not owned", [](SettingsStore& s) { s.setInt(keys::kSelectedChip, 6); },
         "Store", "selectedChip", "1"},
        {"ad count 9", [](SettingsStore& s) { s.setInt("Seq ChipsAds4", 9); }, "Store", "chipsAds",
         "0,0,0,0,0,0,0,0,0"},
        {"ownership maybe", [](SettingsStore& s) { s.setString("Seq Chip3", "maybe"); }, "Store",
         "chips", "Y,N,N,N,N,N,N,N,N"},
        {"sound as a number", [](SettingsStore& s) { s.setInt(keys::kSound, 1); }, "Store", "sound",
         "on"},
        {"name of 500", [&](SettingsStore& s) { s.setString(keys::kPlayerName, longName); },
         "Profile", "pname", "xxxxxxxxxx"},
        {"name with control characters",
         [](SettingsStore& s) { s.setString(keys::kPlayerName, "Ab\ncd\x07\x1b"); }, "Profile",
         "pname", "Abcd"},
        {"avatar 99", [](SettingsStore& s) { s.setString(keys::kAvatar, "99"); }, "Profile",
         "currentAvatar", "3"},
        {"avatar as a number", [](SettingsStore& s) { s.setInt(keys::kAvatar, 5); }, "Profile",
         "currentAvatar", "3"},
    };
    for (const BadCase& c : cases) {
        // The screen is part of the trace because descriptions repeat: "negative coins" runs on
        // two screens.
        SCOPED_TRACE(std::string(c.what) + " on " + c.screen);
        // Built anew for each case, so neither log lines nor stored values carry over from the one
        // before.
        FrontScreens screens;
        c.write(screens.store());
        // Taken after the bad value is planted, so the comparison at the end requires that value
        // to be still there.
        const StoreContents before = screens.platform.memoryStore.contents();
        screens.open(c.screen);
        // Several frames, so that a complaint repeated on every frame would push the log past one
        // line.
        screens.frames(3);
        EXPECT_EQ(screens.host.currentScreen(), c.screen);
        EXPECT_EQ(screens.field(c.field), c.shows);
        // An assertion that stops the test, since the checks below index the first line.
        ASSERT_EQ(screens.platform.log.lines.size(), 1u);
        EXPECT_EQ(screens.platform.log.lines[0].rfind(c.screen, 0), 0u)
            << screens.platform.log.lines[0];
        // The name "Ab\ncd" holds a line break, which would split the entry if it were logged raw.
        EXPECT_EQ(screens.platform.log.lines[0].find('\n'), std::string::npos);
        EXPECT_TRUE(screens.platform.memoryStore.contents() == before);
    }
}

TEST(FrontBadInput, ADamagedStoreStillShowsAUsableScreen) {
    FrontScreens screens;
    screens.store().setInt(keys::kLevel, 999);
    screens.store().setInt(keys::kSelectedChip, 42);
    screens.open("Store");
    // Level 1 again: only design 1 is owned and the rest stay covered.
    EXPECT_EQ(screens.object("ChipLockText1").text(), "SELECTED");
    EXPECT_EQ(screens.object("ChipBlur2").tint(), kWhite);
    // Same store as before, so this screen meets the bad level too and has to fall back by itself.
    screens.open("LevelSelection");
    EXPECT_EQ(screens.object("level1").image(), "Extra/levelUnlocked");
    EXPECT_EQ(screens.object("starsText").text(), "00 / 36");
    screens.store().setString(keys::kPlayerName, std::string(500, 'y'));
    screens.open("Profile");
    EXPECT_EQ(screens.object("playerInput").text(), "yyyyyyyyyy");
    screens.tap("save");  // the player may keep the name that is offered
    // Opening a screen leaves the store alone, but saving is the player's act and replaces the 500
    // characters with the 10 shown.
    EXPECT_EQ(screens.store().getString(keys::kPlayerName, ""), "yyyyyyyyyy");
}

}  // namespace
}  // namespace jl::test
