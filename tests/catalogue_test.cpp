// The card catalogue: the board table, the Jack records, rebuilding, and lookups by name.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board_fixture.h"
#include "rules/Geometry.h"
#include "game/BoardTexts.h"
#include "game/CardsDatabase.h"
#include "game/Hands.h"
#include "match_fixture.h"

namespace jl {
namespace {

// A freshly built catalogue: 108 records, ids one past the index, board idNo 12 wide.
TEST(Catalogue, FreshRecordsFollowTheBoardNumbering) {
    const std::vector<Cards> cards = test::freshCatalogue();
    ASSERT_EQ(cards.size(), 108u);
    for (int i = 0; i < 108; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i].id, i + 1);
        EXPECT_EQ(cards[i].seqNo, "");
        EXPECT_EQ(cards[i].idNo, i < 100 ? 12 * (i / 10) + i % 10 : 118 + (i - 100));
    }
}

// Known cells and the seams where the two numberings part.
TEST(Catalogue, NamedCellsAndRowSeams) {
    const std::vector<Cards> cards = test::freshCatalogue();
    struct Case {
        int index;
        const char* name;
        int idNo;
    };
    const Case cases[] = {
        {0, "j", 0},      {9, "j", 9},      {10, "h2", 12},   {77, "fk", 91},
        {78, "b2", 92},   {90, "j", 108},   {99, "j", 117},   {100, "j1", 118},
        {103, "j1", 121}, {104, "j2", 122}, {107, "j2", 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(cards[c.index].cardName, c.name);
        EXPECT_EQ(cards[c.index].idNo, c.idNo);
        EXPECT_EQ(cards[c.index].id, c.index + 1);
    }
    // Stepping right from the end of row 0 reaches idNo 12, not 10: no neighbour.
    EXPECT_FALSE(stepOnBoard(9, direction(1), 1));
    EXPECT_TRUE(stepOnBoard(8, direction(1), 1));
    // Past the last corner lies the first Jack, which is no cell.
    EXPECT_FALSE(stepOnBoard(99, direction(1), 1));
    EXPECT_FALSE(isBoardCell(100));
}

// Each suit-and-rank card is on exactly two cells, "j" on the four corners only.
TEST(Catalogue, EveryBoardCardIsOnTwoCells) {
    const std::vector<Cards> cards = test::freshCatalogue();
    std::map<std::string, int> copies;
    for (int i = 0; i < 100; ++i) ++copies[cards[i].cardName];
    EXPECT_EQ(copies.size(), 49u);
    for (const auto& [name, count] : copies) {
        SCOPED_TRACE(name);
        EXPECT_EQ(count, name == "j" ? 4 : 2);
        EXPECT_NE(name, "j1");
        EXPECT_NE(name, "j2");
    }
}

// A new match on the same screen type starts from free cells again, with a catalogue and a
// board of its own: what the old screen's match held is gone with it.
TEST(Catalogue, ANewMatchScreenStartsFromAFreshCatalogue) {
    test::Match match;
    match.script().setupChip(23, "player2", "R");
    match.script().setupChip(40, "player1", "S");
    match.script().setupChip(105, "player3", "R");
    ASSERT_TRUE(match.script().state.board.inSequence(40));
    ASSERT_TRUE(match.script().state.board.jackPlayed(105));
    match.host.open("MainGame");
    ASSERT_EQ(match.cards().size(), 108u);
    const MatchState& fresh = match.script().state;
    for (int i : {23, 40, 105}) {
        EXPECT_EQ(statusText(fresh, i), "Y");
        EXPECT_EQ(ownerText(fresh, i), "");
    }
}

TEST(Catalogue, ACardNameGivesItsRecordsInIncreasingOrder) {
    const std::vector<Cards> cards = test::freshCatalogue();
    struct Case {
        const char* name;
        std::vector<int> indices;
    };
    const Case cases[] = {
        {"d2", {41, 45}},
        {"h10", {15, 91}},
        {"d6", {1, 34}},
        {"j", {0, 9, 90, 99}},
        {"j1", {100, 101, 102, 103}},
        {"j2", {104, 105, 106, 107}},
        {"dj", {}},
    };
    // The records a card name names, and their cells' numbers.
    auto recordsNamed = [](std::string_view name) {
        std::vector<int> found;
        if (const auto card = rules::cardNamed(name))
            for (int index : rules::recordsOf(*card)) found.push_back(index);
        return found;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recordsNamed(c.name), c.indices);
        for (int index : c.indices) EXPECT_EQ(cards[index].cardName, c.name);
    }
    auto idNos = [&](std::string_view name) {
        std::vector<int> found;
        for (int index : recordsNamed(name)) found.push_back(cards[index].idNo);
        return found;
    };
    EXPECT_EQ(idNos("d2"), (std::vector<int>{49, 53}));
    EXPECT_EQ(idNos("j"), (std::vector<int>{0, 9, 108, 117}));
}

}  // namespace
}  // namespace jl
