// The random sources: seeded repeatability, half-open ranges, scripted values before the engine.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/SeededRandom.h"

namespace jl {
namespace {

std::vector<int> draws(Random& random, int count, int low, int high) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(random.range(low, high));
    return values;
}

// Known answers: the generator's published first outputs for state 42 on stream 54, and what
// the game's seeds give, so that a change of the engine cannot pass by agreeing with itself.
TEST(Random, KnownAnswers) {
    SeededRandom published;
    published.reseed(42u, 54u);
    const std::uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                      0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (std::uint32_t value : expected) EXPECT_EQ(published.next32(), value);

    SeededRandom seeded(1);
    EXPECT_EQ(draws(seeded, 8, 0, 108), (std::vector<int>{60, 52, 73, 22, 56, 1, 76, 46}));
    SeededRandom wide(2026);
    EXPECT_EQ(draws(wide, 4, INT_MIN, INT_MAX),
              (std::vector<int>{-1906976806, -269437656, -2010879988, 1251058914}));
}

// Two objects with one seed agree; a reseed starts the same sequence again; another seed differs.
TEST(Random, TheSameSeedGivesTheSameNumbersAcrossObjects) {
    SeededRandom first(42), second(42), other(43);
    std::vector<int> a = draws(first, 200, 0, 108);
    EXPECT_EQ(a, draws(second, 200, 0, 108));
    EXPECT_NE(a, draws(other, 200, 0, 108));
    first.reseed(42);
    EXPECT_EQ(a, draws(first, 200, 0, 108));
}

// Values stay in [low, high), both ends reachable from below, across signs and wide spans.
TEST(Random, RangesAreHalfOpen) {
    struct Case {
        int low, high;
    };
    const Case cases[] = {{0, 2}, {0, 5}, {-3, 3}, {-10, -7}, {100, 101}, {INT_MIN, INT_MAX},
                          {-1, 0}};
    SeededRandom random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.low << ", " << c.high << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int value = random.range(c.low, c.high);
            ASSERT_GE(value, c.low);
            ASSERT_LT(value, c.high);
            seen.insert(value);
        }
        if (static_cast<long long>(c.high) - c.low <= 10) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low));  // every value occurs
        }
    }
}

TEST(Random, AnEmptyOrReversedRangeGivesLowAndDrawsNothing) {
    SeededRandom random(9), untouched(9);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(-2, -2), -2);
    EXPECT_EQ(random.range(8, 3), 8);
    EXPECT_EQ(draws(random, 20, 0, 100), draws(untouched, 20, 0, 100));
}

// Queued values come first, in order; values outside the range are folded in; then the engine
// goes on exactly as a fresh seeded engine would.
TEST(Random, ScriptedValuesComeFirstThenTheSeededEngine) {
    ScriptedRandom scripted(5);
    SeededRandom plain(5);
    scripted.queue({3, 1});
    scripted.queue(12);
    scripted.queue(-1);
    scripted.queue(4);
    EXPECT_EQ(scripted.queued(), 5u);
    EXPECT_EQ(scripted.range(0, 10), 3);
    EXPECT_EQ(scripted.range(0, 10), 1);
    EXPECT_EQ(scripted.range(0, 10), 2);  // 12 folded into [0, 10)
    EXPECT_EQ(scripted.range(0, 10), 9);  // -1 folded into [0, 10)
    EXPECT_EQ(scripted.range(7, 7), 7);   // an empty range still uses up its queued value
    EXPECT_EQ(scripted.queued(), 0u);
    EXPECT_EQ(draws(scripted, 50, 0, 100), draws(plain, 50, 0, 100));
    EXPECT_EQ(scripted.draws(), 55u);
}

}  // namespace
}  // namespace jl
