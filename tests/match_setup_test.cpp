// Opening the match screen: the settings it reads, the deal and the screen it sets up.
#include <gtest/gtest.h>

#include <set>

#include "game/Hands.h"
#include "match_fixture.h"

namespace jl {
namespace {

using test::Match;
using test::MatchOptions;

TEST(MatchSetup, SmokeOpens) {
    Match match;
    EXPECT_EQ(match.host.currentScreen(), "MainGame");
    EXPECT_EQ(match.field("currentPlayer"), "player1");
    match.frames(10);
    for (const std::string& line : match.platform.log.lines) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace jl
