// Seeded random boards and hands run through the rules, checking what must hold on every board.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ai/ComputerPlayer.h"
#include "board_fixture.h"
#include "game/Hands.h"
#include "game/SequenceCheck.h"
#include "platform/SeededRandom.h"

namespace jl {
namespace {

// Tests the sequence search, the computer's Jack choices, its whole turns and its dead-card
// replacements against properties that must hold, not against fixed results. Each test seeds one
// generator and draws 3000 boards from it in turn, so a failure repeats on the next run and the
// traced board number locates it. Boards, hands and the code under test share that generator, so
// one draw more or less changes the cases that follow. The turn test copies the hands and Jack
// counts, lets the turn change the copies, then compares the two states.
constexpr int kFuzzBoards = 3000;
const char* const kPlayers[] = {"player1", "player2", "player3"};
const char* const kDifficulties[] = {"easy", "medium", "hard"};
// The cards of the cells, for the names the checks compare.
const std::vector<Cards> kCatalogue = test::freshCatalogue();

// A board with a random density of chips of three players, some of finished lines, and a few
// Jack records already played.
rules::Board randomFuzzBoard(SeededRandom& random) {
    rules::Board board;
    const int density = random.range(0, 11);  // tenths of the board taken
    const char marks[] = {'1', '2', '3', 'A', 'B', 'C'};
    for (int c = 0; c < kBoardCells; ++c) {
        // The upper bound of range is exclusive, so density runs from 0 to 10. At 4, the draws 0
        // to 3 place a chip and 4 to 9 leave the cell free; 0 gives an empty board and 10 a full
        // one.
        if (random.range(0, 10) >= density) continue;
        const bool finished = random.range(0, 6) == 0;
        // A finished chip's mark lies 3 places after the plain one: draw 1 gives '2', or 'B' when
        // finished. Cells are drawn independently, so finished chips need not form a line.
        test::placeChip(board, c, marks[random.range(0, 3) + (finished ? 3 : 0)]);
    }
    for (int j = kFirstOneEyedJack; j < kCatalogueSize; ++j) {
        if (random.range(0, 3) != 0) continue;
        board.playJack(j);
        // Who played it means nothing to the rules; the draw stays so the boards stay the same.
        (void)random.range(0, 3);
    }
    return board;
}

// Fifteen slots of distinct catalogue indices, some empty, some dead cards among them.
std::vector<int> randomHands(SeededRandom& random) {
    std::vector<int> hands(15, kNone);
    std::set<int> used;
    for (int& slot : hands) {
        if (random.range(0, 6) == 0) continue;
        const int index = random.range(0, kCatalogueSize);
        // A repeated index is not drawn again; the slot stays kNone. Draws of 7 and 7 give one
        // card and one empty slot, which keeps the indices distinct.
        if (used.insert(index).second) slot = index;
    }
    return hands;
}

// Lists the cells by adding the direction's stride to the start. The check is an EXPECT because
// GoogleTest's ASSERT macros return without a value and so need a void function.
std::vector<int> lineCells(const SequenceLine& line, int length) {
    std::vector<int> cells;
    const Direction& dir = direction(line.direction);
    for (int k = 0; k < length; ++k) {
        EXPECT_TRUE(stepOnBoard(line.start, dir, k));
        cells.push_back(line.start + k * dir.indexStride);
    }
    return cells;
}

// The start and direction are asserted before lineCells uses them to look up a stride and compute
// cells.
void checkLine(const rules::Board& board, const SequenceLine& line, rules::Player player) {
    ASSERT_TRUE(isBoardCell(line.start));
    ASSERT_GE(line.direction, 1);
    ASSERT_LE(line.direction, 8);
    // Four cells are enough only for a line that starts at a corner, and the start cell is among
    // the cells checked below.
    ASSERT_TRUE(line.count == 5 || (line.count == 4 && isCorner(line.start)));
    int finished = 0;
    for (int c : lineCells(line, line.count)) {
        EXPECT_TRUE(board.ownedBy(c, player)) << "a line holds no free cell or foreign chip";
        finished += board.inSequence(c);
    }
    // A corner line may pass over a second finished chip; a line of five reuses at most one.
    EXPECT_LE(finished, isCorner(line.start) ? 2 : 1);
}

TEST(RulesFuzz, SequencesHoldOnlyThePlayersChips) {
    SeededRandom random(11);
    for (int b = 0; b < kFuzzBoards; ++b) {
        SCOPED_TRACE(b);
        const rules::Board board = randomFuzzBoard(random);
        for (const char* pname : kPlayers) {
            const rules::Player player = *rules::playerNamed(pname);
            const SequencesFound found = walkSequences(board, player);
            // A second line without a first is an error. With no first line there are no cells to
            // check, so the player is done.
            if (!found.first.exists()) {
                EXPECT_FALSE(found.second.exists());
                continue;
            }
            checkLine(board, found.first, player);
            if (!found.second.exists()) continue;
            checkLine(board, found.second, player);
            // Equal starts are allowed, since two lines can leave one cell in different
            // directions.
            EXPECT_GE(found.second.start, found.first.start);
            EXPECT_TRUE(acceptsSecondLine(found.first, found.second.start, found.second.direction));
            std::vector<int> a = lineCells(found.first, found.first.count);
            std::vector<int> b2 = lineCells(found.second, found.second.count);
            // set_intersection needs both ranges in ascending order, whatever direction the lines
            // were walked in.
            std::sort(a.begin(), a.end());
            std::sort(b2.begin(), b2.end());
            std::vector<int> shared;
            std::set_intersection(a.begin(), a.end(), b2.begin(), b2.end(),
                                  std::back_inserter(shared));
            EXPECT_LE(shared.size(), 1u) << "two lines of one check share at most one cell";
        }
    }
}

// An empty choice passes unchecked, so this test covers only where a Jack is played, not whether
// one should have been.
TEST(RulesFuzz, JackChoicesActOnTheRightCells) {
    SeededRandom random(12);
    for (int b = 0; b < kFuzzBoards; ++b) {
        SCOPED_TRACE(b);
        const rules::Board board = randomFuzzBoard(random);
        for (const rules::Player player : {rules::Player::Two, rules::Player::Three}) {
            if (auto cell = chooseTwoEyedJackCell(board, player)) {
                ASSERT_TRUE(isBoardCell(*cell));
                EXPECT_TRUE(board.isFree(*cell));
            }
            if (auto cell = chooseOneEyedJackTarget(board, player, random)) {
                ASSERT_TRUE(isBoardCell(*cell));
                EXPECT_FALSE(board.isFree(*cell)) << "a one-eyed Jack takes a chip";
                EXPECT_FALSE(board.inSequence(*cell)) << "a finished chip is never removed";
                EXPECT_FALSE(board.ownedBy(*cell, player));
            }
        }
    }
}

// One computer turn with the state on both sides of it. The board is stored once and read after
// the turn as the position before the move, so the turn must choose a cell without placing or
// removing the chip.
struct TurnRecord {
    rules::Board board;
    std::vector<int> before;
    std::vector<int> after;
    std::string player;
    std::string difficulty;
    int p2Before = 0;
    int p2After = 0;
    int p3Before = 0;
    int p3After = 0;
    ComputerTurn turn;
};

// Checks the replacements first, then the move. The replacement checks also apply to a turn that
// ends in NoMove.
void checkTurn(const TurnRecord& r) {
    const SlotRange slots = slotsOf(r.player);
    const rules::Board& board = r.board;
    const std::vector<Cards>& cards = kCatalogue;
    int replaced = 0;
    for (int slot = 0; slot < 15; ++slot) {
        if (r.after[slot] == r.before[slot]) continue;
        ++replaced;
        ASSERT_GE(slot, slots.begin) << "only the player's own slots change";
        ASSERT_LT(slot, slots.end);
        // Drawability is judged against the hands before the turn, so two replacements could each
        // pass with the same index. The search for duplicates below rules that out.
        EXPECT_TRUE(isDrawable(board, r.before, r.after[slot])) << "a replacement is drawable";
        if (r.difficulty == "easy") {
            EXPECT_FALSE(isJack(r.after[slot]));
        }
    }
    EXPECT_EQ(replaced, r.turn.replacements);
    std::vector<int> held;
    for (int index : r.after) {
        if (index != kNone) held.push_back(index);
    }
    std::sort(held.begin(), held.end());
    EXPECT_EQ(std::adjacent_find(held.begin(), held.end()), held.end()) << "no index in two slots";

    EXPECT_GE(r.p2After, r.p2Before);
    EXPECT_GE(r.p3After, r.p3Before);
    if (r.difficulty == "medium") {
        // At medium a count may rise to 2 but no further: from 1 it may end at 1 or 2, while a
        // count that starts at 3 must stay 3.
        EXPECT_LE(r.p2After, std::max(2, r.p2Before));
        EXPECT_LE(r.p3After, std::max(2, r.p3Before));
    } else {
        EXPECT_EQ(r.p2After, r.p2Before);
        EXPECT_EQ(r.p3After, r.p3Before);
    }

    const ComputerTurn& t = r.turn;
    if (t.action == ComputerTurn::Action::NoMove) return;
    ASSERT_GE(t.slot, slots.begin);
    ASSERT_LT(t.slot, slots.end);
    // The hands after replacement are used, so a card drawn this turn may be the one played. The
    // played card must still be in its slot.
    ASSERT_EQ(r.after[t.slot], t.card);
    ASSERT_TRUE(isBoardCell(t.cell));
    switch (t.action) {
        case ComputerTurn::Action::PlayBoardCard:
            ASSERT_TRUE(isBoardCell(t.card));
            EXPECT_TRUE(board.isFree(t.cell)) << "a board card goes on a free cell";
            // Names are compared instead of indices because a card has more than one record:
            // records 1 and 34 are both "d6", so card 1 may go on cell 34.
            EXPECT_EQ(cards[t.cell].cardName, cards[t.card].cardName);
            break;
        case ComputerTurn::Action::PlayTwoEyedJack:
            EXPECT_TRUE(isTwoEyedJack(t.card));
            EXPECT_TRUE(board.isFree(t.cell));
            break;
        case ComputerTurn::Action::PlayOneEyedJack:
            EXPECT_TRUE(isOneEyedJack(t.card));
            EXPECT_FALSE(board.isFree(t.cell));
            EXPECT_FALSE(board.inSequence(t.cell));
            EXPECT_FALSE(board.ownedBy(t.cell, *rules::playerNamed(r.player)));
            break;
        // Already handled by the early return; the case keeps the switch complete over the
        // actions.
        case ComputerTurn::Action::NoMove:
            break;
    }
}

// Any board card with a free cell in the hand is played, unless a Jack was played first.
void checkNoMoveIsForced(const TurnRecord& r) {
    if (r.turn.action != ComputerTurn::Action::NoMove) return;
    const SlotRange slots = slotsOf(r.player);
    for (int slot = slots.begin; slot < slots.end; ++slot) {
        const int card = r.after[slot];
        // Only board cards are examined, so a NoMove with a Jack still in the hand is accepted.
        if (!isBoardCell(card)) continue;
        for (int cell : rules::recordsOf(rules::cardOfRecord(card))) {
            EXPECT_FALSE(r.board.isFree(cell)) << "slot " << slot << " could have been played";
        }
    }
}

TEST(RulesFuzz, ComputerTurnsAreLegal) {
    SeededRandom random(13);
    for (int b = 0; b < kFuzzBoards; ++b) {
        SCOPED_TRACE(b);
        TurnRecord r;
        r.board = randomFuzzBoard(random);
        r.before = randomHands(random);
        r.after = r.before;
        r.player = random.range(0, 2) == 0 ? "player2" : "player3";
        r.difficulty = kDifficulties[random.range(0, 3)];
        // Counts from 0 to 3 are drawn, so turns also start at and above the medium limit of 2.
        r.p2Before = r.p2After = random.range(0, 4);
        r.p3Before = r.p3After = random.range(0, 4);
        // The context works on r.after and the two After counts, which is how checkTurn sees what
        // the turn changed. The values are matched by position, so their order must follow the
        // members of ComputerContext.
        ComputerContext context{r.board,
                                r.after,
                                *rules::playerNamed(r.player),
                                rules::difficultyNamed(r.difficulty),
                                r.p2After,
                                r.p3After,
                                random};
        r.turn = compPlayer(context);
        checkTurn(r);
        checkNoMoveIsForced(r);
    }
}

TEST(RulesFuzz, ReplacementsAreDrawable) {
    SeededRandom random(14);
    for (int b = 0; b < kFuzzBoards; ++b) {
        SCOPED_TRACE(b);
        const rules::Board board = randomFuzzBoard(random);
        std::vector<int> hands = randomHands(random);
        const std::string difficulty = kDifficulties[random.range(0, 3)];
        int p2Jacks = random.range(0, 4);
        int p3Jacks = 0;
        // Kept because the call below counts a drawn Jack in p2Jacks itself.
        const int before = p2Jacks;
        ComputerContext context{board,
                                hands,
                                *rules::playerNamed("player2"),
                                rules::difficultyNamed(difficulty),
                                p2Jacks,
                                p3Jacks,
                                random};
        const std::optional<int> replacement = replacementForDeadCard(context);
        if (!replacement) {
            // Nothing on the board was drawable, and a drawable Jack is refused only at "easy"
            // or once the "medium" allowance is spent.
            for (int i = 0; i < kCatalogueSize; ++i) {
                if (!isDrawable(board, hands, i)) continue;
                ASSERT_TRUE(isJack(i)) << i;
                // At hard no drawable card may be left at all when the replacement is empty.
                EXPECT_TRUE(difficulty == "easy" || (difficulty == "medium" && p2Jacks >= 2)) << i;
            }
            continue;
        }
        EXPECT_TRUE(isDrawable(board, hands, *replacement));
        if (difficulty == "easy") {
            EXPECT_FALSE(isJack(*replacement));
        }
        if (difficulty == "medium" && isJack(*replacement)) {
            EXPECT_LT(before, 2) << "a Jack at medium needs an allowance left";
            // Starting from 1, a Jack must bring the count to exactly 2; starting from 2, none may
            // be drawn.
            EXPECT_GT(p2Jacks, before);
            EXPECT_LE(p2Jacks, 2);
        }
    }
}

}  // namespace
}  // namespace jl
