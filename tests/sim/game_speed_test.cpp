// The game speed shortens only the waits: a seeded match played by the bot through the menu
// ends with the same board, hands, counts and store at every speed, after the same random
// draws, in fewer frames the faster it runs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Play.h"
#include "Session.h"
#include "scenario/Driver.h"
#include "scenario/StateHash.h"
#include "state/StoredKeys.h"

namespace jl::sim {
namespace {

struct Outcome {
    std::string state;  // catalogue, hands, counts, screen and store, the speed's own key left out
    MatchReport report;
    std::uint64_t draws = 0;
};

Outcome playAt(const char* speed, const PlaySettings& settings, std::uint64_t seed) {
    Session session(seed, std::nullopt);
    Driver driver(session.host(), session.random(), session.store());
    // The normal speed is the one of a player who never chose: nothing stored.
    if (std::string(speed) != "normal") driver.storeText(std::string(keys::kGameSpeed), speed);
    HumanBot bot(seed);
    Outcome outcome;
    outcome.report = playMatch(driver, bot, settings, 1, seed);
    std::istringstream lines(canonicalState(session.host(), session.store()));
    for (std::string line; std::getline(lines, line);) {
        if (line.find(keys::kGameSpeed) == std::string::npos) outcome.state += line + "\n";
    }
    outcome.draws = session.random().draws();
    return outcome;
}

TEST(GameSpeed, SameMatchAtEverySpeedInFewerFrames) {
    struct Case {
        int players;
        const char* difficulty;
        bool randomMode;  // coin matches pay out, and their computer thinks 1 to 14 s
        std::uint64_t seed;
    };
    const Case cases[] = {
        {2, "easy", false, 11},  {3, "hard", false, 12}, {2, "medium", true, 13},
        {3, "medium", true, 14}, {2, "hard", false, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players " + c.difficulty +
                     (c.randomMode ? " coin match" : "") + " seed " + std::to_string(c.seed));
        PlaySettings settings;
        settings.players = c.players;
        settings.difficulty = c.difficulty;
        settings.randomMode = c.randomMode;
        settings.mode = c.randomMode ? "random" : "standard";
        const Outcome normal = playAt("normal", settings, c.seed);
        const Outcome fast = playAt("fast", settings, c.seed);
        const Outcome instant = playAt("instant", settings, c.seed);
        ASSERT_FALSE(normal.report.stalled);
        ASSERT_NE(normal.report.turns, 0);
        for (const Outcome* other : {&fast, &instant}) {
            EXPECT_EQ(other->state, normal.state);
            EXPECT_EQ(other->report.result, normal.report.result);
            EXPECT_EQ(other->report.winner, normal.report.winner);
            EXPECT_EQ(other->report.seq, normal.report.seq);
            EXPECT_EQ(other->report.turns, normal.report.turns);
            EXPECT_EQ(other->draws, normal.draws);
        }
        EXPECT_LT(fast.report.frames, normal.report.frames);
        EXPECT_LT(instant.report.frames, fast.report.frames);
    }
}

}  // namespace
}  // namespace jl::sim
