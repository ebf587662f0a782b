// Stored-state readers: numbers held as text read safely, counters add and stay in range.
#include <gtest/gtest.h>

#include <climits>

#include "state/StoredKeys.h"
#include "state/StoredState.h"
#include "platform/SettingsStore.h"

namespace jl {
namespace {

// A player count or avatar number read from text, with the reader's default 2.
TEST(StoredState, ReadDecimalTextFallsBackOnAnythingButANumber) {
    struct Case {
        const char* stored;
        int expected;
    };
    // No row stores a plain 2, so an expected 2 can only mean the text was refused and the default
    // came back. Blanks around a number and one leading sign are accepted; a value one past
    // INT_MAX falls back to 2 and is not clamped.
    const Case cases[] = {
        {"3", 3},
        {"", 2},
        {"abc", 2},
        {"12abc", 2},
        {" 7", 7},
        {"7 ", 7},
        {"99999999999", 2},
        {"-4", -4},
        {"+5", 5},
        {"-", 2},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 2},
        {"3.0", 2},
        {"0x10", 2},
        {"1 2", 2},
        {"+-3", 2},
    };
    for (const Case& c : cases) {
        // A fresh store for each row keeps one row's text from answering for the next.
        MemorySettingsStore store;
        store.setString(keys::kSingleOpponent, c.stored);
        EXPECT_EQ(readDecimalText(store, keys::kSingleOpponent, 2), c.expected)
            << '"' << c.stored << '"';
    }
}

// Two different defaults show that the answer comes from the argument, not from a fixed number.
TEST(StoredState, ReadDecimalTextOfAnAbsentKeyGivesTheDefault) {
    MemorySettingsStore store;
    EXPECT_EQ(readDecimalText(store, keys::kAvatar, 3), 3);
    EXPECT_EQ(readDecimalText(store, keys::kOppoAvatar, 7), 7);
}

// Statistics counters start absent, add up, and a huge delta stops at the top instead of wrapping.
TEST(StoredState, AddToIntStartsFromZeroAndSaturates) {
    MemorySettingsStore store;
    addToInt(store, keys::kPlayerSeqOf, 2);
    addToInt(store, keys::kPlayerSeqOf, 1);
    // The fallback of -1 tells a missing entry apart from a sum that is wrong.
    EXPECT_EQ(store.getInt(keys::kPlayerSeqOf, -1), 3);
    addToInt(store, keys::kPlayerWonOn, -5);
    EXPECT_EQ(store.getInt(keys::kPlayerWonOn, 0), -5);
    // INT_MAX - 1 plus 10 lies 9 past the top, where plain int addition would be undefined
    // behaviour; the case below mirrors it at INT_MIN.
    store.setInt(keys::kPlayerLostOf, INT_MAX - 1);
    addToInt(store, keys::kPlayerLostOf, 10);
    EXPECT_EQ(store.getInt(keys::kPlayerLostOf, 0), INT_MAX);
    store.setInt(keys::kPlayerDrawOf, INT_MIN + 1);
    addToInt(store, keys::kPlayerDrawOf, -10);
    EXPECT_EQ(store.getInt(keys::kPlayerDrawOf, 0), INT_MIN);
}

TEST(StoredState, SoundIsOnOnlyForOn) {
    MemorySettingsStore store;
    // With no entry stored, sound counts as on.
    EXPECT_TRUE(isSoundOn(store));
    store.setString(keys::kSound, "off");
    EXPECT_FALSE(isSoundOn(store));
    // The match is case-sensitive, so "On" reads as off.
    store.setString(keys::kSound, "On");
    EXPECT_FALSE(isSoundOn(store));
    store.setString(keys::kSound, "on");
    EXPECT_TRUE(isSoundOn(store));
}

TEST(StoredKeys, PrefixedKeysTakeTheDesignNumberWithoutABlank) {
    // The store tests spell these keys out as text, so a changed format would break them too.
    EXPECT_EQ(keys::withNumber(keys::kChipPrefix, 4), "Seq Chip4");
    EXPECT_EQ(keys::withNumber(keys::kChipsAdsPrefix, 9), "Seq ChipsAds9");
}

}  // namespace
}  // namespace jl
