// The texts of a record's place on the board at the match's edges: the setup reads them into the
// board, and the board gives them back to the save and the tools.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/BoardTexts.h"
#include "match_fixture.h"

namespace jl {
namespace {

using test::Match;

TEST(BoardTexts, SetupWritesTheBoardAndTheTextsReadItBack) {
    struct Case {
        const char* situation;
        int index;
        const char* owner;
        const char* status;
        std::optional<rules::Player> onBoard;  // the chip's owner, or who played the Jack
        bool inSequence;
        const char* statusBack;
        const char* ownerBack;
    };
    const Case cases[] = {
        {"a plain chip", 23, "player2", "R", rules::Player::Two, false, "R", "player2"},
        {"a chip of a finished line", 40, "player1", "S", rules::Player::One, true, "S", "player1"},
        {"a played Jack keeps who played it", 105, "player3", "R", rules::Player::Three, false, "R",
         "player3"},
        {"a Jack is never part of a line", 101, "player2", "S", rules::Player::Two, false, "R",
         "player2"},
        {"an owner that names nobody leaves the cell free", 30, "nobody", "R", std::nullopt, false,
         "Y", ""},
        {"a status that is no chip's leaves the cell free", 31, "player1", "X", std::nullopt, false,
         "Y", ""},
        {"the free status", 32, "player1", "Y", std::nullopt, false, "Y", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Match match;
        PlayerScript& s = match.script();
        s.setupChip(c.index, c.owner, c.status);
        EXPECT_EQ(s.state.recordOwner(c.index), c.onBoard);
        EXPECT_EQ(!s.state.board.recordFree(c.index), c.onBoard.has_value());
        if (isBoardCell(c.index)) {
            EXPECT_EQ(s.state.board.inSequence(c.index), c.inSequence);
            EXPECT_EQ(static_cast<bool>(match.object("coin_" + std::to_string(c.index))),
                      c.onBoard.has_value());
        }
        EXPECT_EQ(statusText(s.state, c.index), c.statusBack);
        EXPECT_EQ(ownerText(s.state, c.index), c.ownerBack);
        const MatchSnapshot saved = s.snapshot();
        EXPECT_EQ(saved.statuses[c.index], c.statusBack);
        EXPECT_EQ(saved.owners[c.index], c.ownerBack);
    }
}

// Freeing a record undoes all the setup wrote: the chip, its line mark, a Jack and who played it.
TEST(BoardTexts, SetupFreeClearsChipsMarksAndJacks) {
    Match match;
    PlayerScript& s = match.script();
    s.setupChip(40, "player1", "S");
    s.setupChip(102, "player2", "R");
    s.setupFree(40);
    s.setupFree(102);
    EXPECT_EQ(s.state.board, rules::Board{});
    EXPECT_EQ(ownerText(s.state, 102), "");
    EXPECT_FALSE(match.object("coin_40"));
    // A chip put back on the freed cell is a plain one: the old line mark is gone.
    s.setupChip(40, "player2", "R");
    EXPECT_FALSE(s.state.board.inSequence(40));
    EXPECT_EQ(statusText(s.state, 40), "R");
}

TEST(BoardTexts, StatusTextsParse) {
    EXPECT_EQ(statusNamed("Y"), RecordStatus::Free);
    EXPECT_EQ(statusNamed("R"), RecordStatus::Taken);
    EXPECT_EQ(statusNamed("S"), RecordStatus::InSequence);
    for (const char* text : {"", "y", "RS", " R"})
        EXPECT_EQ(statusNamed(text), std::nullopt) << text;
}

}  // namespace
}  // namespace jl
