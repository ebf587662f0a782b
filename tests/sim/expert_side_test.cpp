// The expert on the human's side sees cards on the screen, not records: its view must hold
// records that the rules treat as that hand (a live card's free cell, a dead card still dead,
// Jacks not yet played) and nothing of the other hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "ExpertSide.h"
#include "rules/Catalogue.h"
#include "rules/Hands.h"
#include "rules/Match.h"

namespace jl::sim {
namespace {

using rules::Player;

// The two cells of the card that cell 1 shows, in increasing order.
std::pair<int, int> twins(int cell) {
    const auto& records = rules::recordsOf(rules::cardOfRecord(cell));
    return {records.index[0], records.index[1]};
}

TEST(ExpertSide, TheViewHoldsRecordsTheRulesPlayAsTheShownHand) {
    const auto [first, second] = twins(1);
    const auto [deadA, deadB] = twins(12);
    rules::Board board;
    board.place(first, Player::Two);  // the card's first cell is taken
    board.place(deadA, Player::Two);  // and both cells of another card
    board.place(deadB, Player::One);
    board.playJack(kFirstOneEyedJack);

    BotHand hand;
    hand[0] = rules::cardOfRecord(1);
    hand[1] = rules::cardOfRecord(12);
    hand[2] = rules::kOneEyedJack;
    hand[3] = rules::kOneEyedJack;
    const rules::Match view = humanView(board, hand, {1, 0, 1}, 3);

    EXPECT_EQ(view.turn, Player::One);
    EXPECT_EQ(view.players, 3);
    EXPECT_EQ(view.sequences, (std::array<int, rules::kMaxPlayers>{1, 0, 1}));
    ASSERT_EQ(view.hands.size(), 15u);
    EXPECT_EQ(view.hands[0], second) << "the free cell's record";
    EXPECT_TRUE(rules::isDeadCard(board, view.hands[1])) << "a dead card stays dead";
    EXPECT_EQ(view.hands[2], kFirstOneEyedJack + 1) << "the played Jack is not held";
    EXPECT_EQ(view.hands[3], kFirstOneEyedJack + 2) << "no record in two slots";
    EXPECT_EQ(view.hands[4], kNone);
    for (int slot = rules::kHandSize; slot < 15; ++slot) EXPECT_EQ(view.hands[slot], kNone);

    // The rules play it as that hand: the card goes on its free cell, the dead card is
    // exchanged first.
    const std::vector<rules::Move> moves = rules::legalMoves(view);
    EXPECT_TRUE(std::count(moves.begin(), moves.end(),
                           rules::Move{rules::Move::Kind::Place, 0, second}));
    EXPECT_TRUE(std::count(moves.begin(), moves.end(),
                           rules::Move{rules::Move::Kind::Exchange, 1, kNone}));
}

TEST(ExpertSide, TwoSlotsOfOneCardHoldBothRecords) {
    const auto [first, second] = twins(1);
    BotHand hand;
    hand[1] = rules::cardOfRecord(1);
    hand[4] = rules::cardOfRecord(1);
    const rules::Match view = humanView(rules::Board{}, hand, {}, 2);
    EXPECT_EQ(view.hands[1], first);
    EXPECT_EQ(view.hands[4], second);
}

}  // namespace
}  // namespace jl::sim
