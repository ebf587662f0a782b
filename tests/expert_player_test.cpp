// The expert opponent: it takes a win when it has one, stops a line one card from finishing,
// keeps its Jacks when a plain card does as well, and never lets the cards it cannot see change
// its choice.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "ai/ExpertPlayer.h"
#include "platform/SeededRandom.h"
#include "rules/Catalogue.h"
#include "rules/Hands.h"
#include "rules/Match.h"
#include "rules_fixture.h"

namespace jl::rules {
namespace {

Match matchFor(const Rows& rows, int players, Player turn,
               const std::vector<std::vector<int>>& hands, const std::vector<int>& sequences = {}) {
    Match match = Match::start(players);
    match.board = boardFrom(rows);
    match.turn = turn;
    int p = 0;
    for (const auto& hand : hands) {
        int slot = slotsOf(playerAt(p++)).begin;
        for (int record : hand) match.hands[slot++] = record;
    }
    p = 0;
    for (int count : sequences) match.sequences[p++] = count;
    return match;
}

std::optional<Move> expertMove(const Match& match, std::uint64_t seed = 5) {
    SeededRandom random(seed);
    return chooseExpertMove(match, random);
}

struct ChoiceCase {
    const char* name;
    Rows rows;
    std::vector<int> expertHand;
    std::vector<int> sequences;
    std::vector<Move> accepted;  // any of these is right
};

// "player2" is the expert and to move; "player1" holds cards far from the action.
TEST(ExpertPlayer, TakesTheWinAndStopsTheOpenFour) {
    constexpr Rows ownFour{"..........", "..........", "1..1......", "..........", "..........",
                           "..........", "2222......", "..........", ".BBBBB....", ".........."};
    constexpr Rows theirFour{"..........", "..........", ".21111....", "..........", "..........",
                             "........2.", "..........", "..........", "..........", ".2........"};
    const std::vector<ChoiceCase> cases{
        // Cell 64 ("da") finishes the second line; its twin, cell 8, does nothing.
        {"plain card wins", ownFour, {8, 44, 47, 77, 64}, {0, 1}, {{Move::Kind::Place, 5, 64}, {Move::Kind::Place, 9, 64}}},
        {"two-eyed Jack wins",
         ownFour,
         {44, 47, 104, 77, 58},
         {0, 1},
         {{Move::Kind::Place, 7, 64}}},
        // Cell 26 ("b9", twin 82) is the only free end of the human's four.
        {"blocks with the card", theirFour, {82, 44, 47, 77, 58}, {}, {{Move::Kind::Place, 5, 26}}},
        {"blocks a winning four",
         theirFour,
         {82, 44, 47, 77, 58},
         {1, 0},
         {{Move::Kind::Place, 5, 26}}},
        {"blocks with a two-eyed Jack",
         theirFour,
         {44, 47, 104, 77, 58},
         {1, 0},
         {{Move::Kind::Place, 7, 26}}},
        {"breaks the four with a one-eyed Jack",
         theirFour,
         {44, 47, 100, 77, 58},
         {1, 0},
         {{Move::Kind::Remove, 7, 22},
          {Move::Kind::Remove, 7, 23},
          {Move::Kind::Remove, 7, 24},
          {Move::Kind::Remove, 7, 25}}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Match match =
            matchFor(c.rows, 2, Player::Two, {{11, 12, 13, 14, 15}, c.expertHand}, c.sequences);
        const std::optional<Move> move = expertMove(match);
        ASSERT_TRUE(move.has_value());
        EXPECT_NE(std::find(c.accepted.begin(), c.accepted.end(), *move), c.accepted.end())
            << "slot " << move->slot << " cell " << move->cell;
    }
}

TEST(ExpertPlayer, KeepsItsJacksWhenAPlainCardDoesAsWellAndExchangesADeadCard) {
    // Nothing is at stake on a near-empty board: a Jack would be wasted.
    const Match quiet = matchFor(kEmpty, 2, Player::Two, {{11, 12}, {104, 100, 44, 47, 58}});
    const std::optional<Move> move = expertMove(quiet);
    ASSERT_TRUE(move.has_value());
    EXPECT_GE(move->slot, 7);

    // Record 1 ("d6") is dead once cells 1 and 34 are taken: it is swapped before anything else.
    constexpr Rows dead{".1........", "..........", "..........", "....2.....", "..........",
                        "..........", "..........", "..........", "..........", ".........."};
    const Match stuck = matchFor(dead, 2, Player::Two, {{11, 12}, {44, 1, 47}});
    EXPECT_EQ(expertMove(stuck), (Move{Move::Kind::Exchange, 6, kNone}));
}

// A middle game: both hands dealt at random and random legal moves played.
Match middleGame(int players, std::uint64_t seed, int turns) {
    SeededRandom random(seed);
    RandomDraws draws(random, Difficulty::Hard);
    Match match = Match::start(players);
    for (int p = 0; p < players; ++p) {
        for (int i = 0; i < kHandSize; ++i) {
            const int record = draws.draw(match.board, match.hands, playerAt(p));
            match.hands[slotsOf(playerAt(p)).begin + i] = record;
        }
    }
    for (int t = 0; t < turns && !match.decided(); ++t) {
        const std::vector<Move> moves = legalMoves(match);
        if (moves.empty()) break;
        applyMove(match, moves[random.range(0, static_cast<int>(moves.size()))], draws);
    }
    return match;
}

TEST(ExpertPlayer, ChoosesTheSameWhateverTheOthersHold) {
    int compared = 0;
    for (int players : {2, 3}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            const Match seen = middleGame(players, seed, 20 + static_cast<int>(seed));
            if (seen.decided()) continue;
            // The same board and own hand; the other hands dealt again from what is left.
            Match other = seen;
            SeededRandom reshuffle(seed * 31);
            for (int slot = 0; slot < static_cast<int>(other.hands.size()); ++slot) {
                const SlotRange own = slotsOf(seen.turn);
                if (slot >= own.begin && slot < own.end) continue;
                other.hands[slot] = kNone;
            }
            for (int slot = 0; slot < static_cast<int>(other.hands.size()); ++slot) {
                const SlotRange own = slotsOf(seen.turn);
                if ((slot >= own.begin && slot < own.end) || seen.hands[slot] == kNone) continue;
                int record = -1;
                do {
                    record = reshuffle.range(0, kCatalogueSize);
                } while (!isDrawable(other.board, other.hands, record) ||
                         inAnyHand(seen.hands, record));
                other.hands[slot] = record;
            }
            ASSERT_NE(other.hands, seen.hands);
            EXPECT_EQ(expertMove(seen, seed), expertMove(other, seed))
                << players << " players, seed " << seed;
            ++compared;
        }
    }
    EXPECT_GT(compared, 16);
}

}  // namespace
}  // namespace jl::rules
