// What the match tells the mode it is played in after each move: one report per move, with the
// chip, the Jack, the draw and the lines, for the human's moves and the computers'.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match_fixture.h"

namespace jl {
namespace {

// A mode that only keeps what it is told.
class ReportingScript : public PlayerScript {
  public:
    using PlayerScript::PlayerScript;
    void moveFinished(const MoveReport& move) override { reports.push_back(move); }
    std::vector<MoveReport> reports;
};

struct ReportedMatch {
    ReportedMatch() : platform(7, nullptr), host(platform.services) {
        platform.store->setString(keys::kSingleOpponent, "2");
        platform.store->setString(keys::kSingleDifficulty, "medium");
        registerScreens(host);
        host.registerScreen(
            "MainGame",
            ScreenDefinition{
                buildMainGame,
                {[](ScreenContext& c) { return std::make_unique<CardsDatabase>(c); },
                 [](ScreenContext& c) { return std::make_unique<ReportingScript>(c); }}});
        host.open("MainGame");
    }
    ReportingScript& script() const { return *host.findComponent<ReportingScript>(); }
    // The human plays the card `record` on the cell by taps; then frames until the move was
    // checked (or a few seconds passed).
    void humanPlays(int record, int cell) {
        script().setupHand("player1", {record, kNone, kNone, kNone, kNone});
        host.tapByName("card1");
        host.tapByName(std::to_string(idNoOf(cell)));
        frames(3);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) host.frame(test::kFrame);
    }

    HeadlessPlatform platform;
    ScreenHost host;
};

TEST(MoveReports, TheHumansMovesTellTheirChipJackDrawAndLines) {
    struct Case {
        const char* name;
        int record;   // the card played
        int cell;     // where
        int placed;   // expected chipPlaced
        int removed;  // expected chipRemoved
        int jack;     // expected jackPlayed
        bool line;    // the move completes the row 20..24
    };
    const Case cases[] = {
        {"a board card", 24, 24, 24, kNone, kNone, true},
        {"a two-eyed Jack", 104, 24, 24, kNone, 104, true},
        {"a one-eyed Jack", 100, 60, kNone, 60, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportedMatch r;
        ReportingScript& s = r.script();
        for (int cell : {20, 21, 22, 23}) s.setupChip(cell, "player1", "R");
        s.setupChip(60, "player2", "R");
        r.humanPlays(c.record, c.cell);
        ASSERT_EQ(s.reports.size(), 1u);
        const MoveReport& move = s.reports.front();
        EXPECT_EQ(move.mover, rules::Player::One);
        EXPECT_EQ(move.chipPlaced, c.placed);
        EXPECT_EQ(move.chipRemoved, c.removed);
        EXPECT_EQ(move.jackPlayed, c.jack);
        EXPECT_EQ(move.drawn, s.state.handCards[0]);  // the card that took the played slot
        EXPECT_GE(move.drawn, 0);
        EXPECT_EQ(move.sequences.first.exists(), c.line);
        if (c.line) {
            EXPECT_EQ(move.sequences.first.cells(), (std::array<int, 5>{20, 21, 22, 23, 24}));
        }
        EXPECT_FALSE(move.sequences.second.exists());
    }
}

// A refused move reports nothing and leaves nothing behind for the next one.
TEST(MoveReports, ARefusedMoveIsNotReported) {
    ReportedMatch r;
    ReportingScript& s = r.script();
    s.setupChip(60, "player1", "R");
    r.humanPlays(100, 60);  // a one-eyed Jack on the human's own chip
    EXPECT_TRUE(s.reports.empty());
    r.humanPlays(30, 30);
    ASSERT_EQ(s.reports.size(), 1u);
    EXPECT_EQ(s.reports[0].chipPlaced, 30);
    EXPECT_EQ(s.reports[0].chipRemoved, kNone);
    EXPECT_EQ(s.reports[0].jackPlayed, kNone);
}

// The computer's Jack is reported once its animation has ended and the move is checked.
TEST(MoveReports, AComputersOneEyedJackIsReportedAsItsMover) {
    ReportedMatch r;
    ReportingScript& s = r.script();
    for (int cell : {40, 41, 42, 43}) s.setupChip(cell, "player1", "R");
    s.setupHand("player2", {100, kNone, kNone, kNone, kNone});
    r.platform.random.queue(std::vector<int>(8, 0));  // the target's refinement draw
    s.setupTurn("player2");
    for (int i = 0; i < 60 * 10 && s.reports.empty(); ++i) r.frames(1);
    ASSERT_EQ(s.reports.size(), 1u);
    const MoveReport& move = s.reports.front();
    EXPECT_EQ(move.mover, rules::Player::Two);
    ASSERT_TRUE(move.chipRemoved >= 40 && move.chipRemoved <= 43) << move.chipRemoved;
    EXPECT_EQ(move.chipPlaced, kNone);
    EXPECT_EQ(move.jackPlayed, 100);
    EXPECT_EQ(move.drawn, s.state.handCards[5]);  // the draw into the Jack's slot
}

}  // namespace
}  // namespace jl
