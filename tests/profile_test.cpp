// The profile: what the name field takes, which names a save accepts, the avatar choice and the
// tablet rule.
#include <gtest/gtest.h>

#include <string>

#include "front_fixture.h"
#include "frontend/profileScript.h"
#include "state/StoredKeys.h"

namespace jl::test {
namespace {

// One row of the typing table. The expected stored name is taken from shown when saved is true, so
// a row never expects the raw typed text in the store.
struct NameCase {
    const char* typed;
    const char* shown;  // the field after typing
    bool saved;
};

TEST(Profile, TheFieldTakesTenLettersOrDigitsAndASaveNeedsThree) {
    const NameCase cases[] = {
        {"", "", false},
        {"ab", "ab", false},
        {"abc", "abc", true},
        {"Player1234", "Player1234", true},
        {"Player12345", "Player1234", true},  // the eleventh character is not taken
        {"ab cd", "abcd", true},              // no blanks
        {"Zo\xc3\xa9", "Zo", false},          // no accents: two characters are left
        {"a\tb\nc", "abc", true},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Rows that store a name come before rows that expect absent keys, so each row needs its
        // own screens; a shared store would carry "abcd" into the "Zo" row.
        FrontScreens screens;
        screens.open("Profile");
        // This must hold for the empty row and for rows that lose characters too, so a true result
        // does not mean that the whole text was taken.
        ASSERT_TRUE(screens.type("playerInput", c.typed));
        EXPECT_EQ(screens.object("playerInput").text(), c.shown);
        screens.tap("save");
        // The fallback "<absent>" tells a key that was not written from one written as an empty
        // text, which matters for the row that types nothing.
        EXPECT_EQ(screens.store().getString(keys::kPlayerName, "<absent>"),
                  c.saved ? c.shown : "<absent>");
        // No frame was tapped, so a save stores avatar 3 as the default choice; a rejected name
        // holds the avatar back as well.
        EXPECT_EQ(screens.store().getString(keys::kAvatar, "<absent>"), c.saved ? "3" : "<absent>");
        EXPECT_EQ(screens.object("playerInput").tint(),
                  c.saved ? profileScript::kNameSaved : profileScript::kNameRejected);
        EXPECT_EQ(screens.object("greenTick").isShown(), c.saved);
    }
}

TEST(Profile, ATextLongerThanTenThatGotIntoTheFieldIsRejected) {
    FrontScreens screens;
    screens.open("Profile");
    // Typing would stop at ten characters, so setText puts all eleven in directly and the length
    // check of the save itself is reached.
    screens.object("playerInput").setText("abcdefghijk");
    screens.tap("save");
    EXPECT_EQ(screens.store().getString(keys::kPlayerName, "<absent>"), "<absent>");
    EXPECT_EQ(screens.object("playerInput").tint(), profileScript::kNameRejected);
    // Rejection leaves the text as it was instead of cutting it to ten.
    EXPECT_EQ(screens.object("playerInput").text(), "abcdefghijk");
}

TEST(Profile, FramesFollowTheChoiceAndOnlyASaveStoresIt) {
    FrontScreens screens;
    // Both values must be stored before the screen opens, because the checks right after opening
    // expect them on it.
    screens.store().setString(keys::kAvatar, "7");
    screens.store().setString(keys::kPlayerName, "Ada");
    screens.open("Profile");
    EXPECT_EQ(screens.object("playerInput").text(), "Ada");
    EXPECT_EQ(screens.object("border7").tint(), profileScript::kChosenFrame);
    EXPECT_EQ(screens.object("selectedAvatar").image(), "Extra/seq_icon7");
    screens.tap("border7");  // the one already chosen stays chosen
    EXPECT_EQ(screens.object("border7").tint(), profileScript::kChosenFrame);
    screens.tap("border12");
    EXPECT_EQ(screens.object("border7").tint(), profileScript::kFormerFrame);
    EXPECT_EQ(screens.object("border12").tint(), profileScript::kChosenFrame);
    EXPECT_EQ(screens.object("selectedAvatar").image(), "Extra/seq_icon12");
    // The frames and the large picture already show 12, but the store keeps 7 until the save.
    EXPECT_EQ(screens.store().getString(keys::kAvatar, ""), "7");
    screens.tap("save");
    screens.frames(5);
    screens.tap("save");  // again: the tick shows again and the same values are written
    EXPECT_TRUE(screens.object("greenTick").isAnimationPlaying());
    EXPECT_EQ(screens.store().getString(keys::kAvatar, ""), "12");
    EXPECT_EQ(screens.store().getString(keys::kPlayerName, ""), "Ada");
    // Counted from the second save, 120 frames are enough for the tick to finish and hide.
    screens.frames(120);
    EXPECT_FALSE(screens.object("greenTick").isShown());
    EXPECT_EQ(screens.field("checkTickAnim"), "0");
}

TEST(Profile, OnATabletTheInterfaceScalesBetweenWidthAndHeight) {
    FrontScreens tablet;
    // The model is set before opening, as the scaling is checked without running a frame in
    // between.
    tablet.platform.device.model = "iPad Pro (12.9-inch)";
    tablet.open("Profile");
    // EXPECT_EQ compares floats exactly, so the match has to be 0.38f itself, not a value near it.
    EXPECT_EQ(tablet.object("Canvas").get()->canvasMatch, 0.38f);
    FrontScreens phone;
    phone.open("Profile");
    EXPECT_EQ(phone.object("Canvas").get()->canvasMatch, 0.0f);
}

}  // namespace
}  // namespace jl::test
