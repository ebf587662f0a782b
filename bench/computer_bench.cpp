// One computer decision on a crowded board: a hand of five board cards, and one with Jacks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/ComputerPlayer.h"
#include "crowded_board.h"
#include "game/CardsDatabase.h"
#include "game/Hands.h"
#include "platform/SeededRandom.h"
#include "rules/Geometry.h"

namespace {

using jl::bench::crowdedBoard;

// The last five free cells: cards that are still playable, so the hand stays as it is.
std::vector<int> playableCards(const jl::rules::Board& board) {
    std::vector<int> found;
    for (int c = jl::kBoardCells - 1; c >= 0 && found.size() < 5; --c) {
        if (board.isFree(c)) found.push_back(c);
    }
    return found;
}

void runDecisions(benchmark::State& state, const jl::rules::Board& onBoard,
                  const std::vector<int>& hand) {
    std::vector<int> hands(15, jl::kNone);
    std::copy(hand.begin(), hand.end(), hands.begin() + 5);
    int p2Jacks = 0;
    int p3Jacks = 0;
    jl::SeededRandom random(9);
    jl::ComputerContext context{onBoard,
                                hands,
                                *jl::rules::playerNamed("player2"),
                                jl::rules::difficultyNamed("hard"),
                                p2Jacks,
                                p3Jacks,
                                random};
    for (auto _ : state) benchmark::DoNotOptimize(jl::compPlayer(context));
}

void BM_CompPlayerFiveBoardCards(benchmark::State& state) {
    const jl::rules::Board cards = crowdedBoard(2024);
    runDecisions(state, cards, playableCards(cards));
}
BENCHMARK(BM_CompPlayerFiveBoardCards);

// Both kinds of Jack are weighed before the board cards.
void BM_CompPlayerWithJacks(benchmark::State& state) {
    const jl::rules::Board cards = crowdedBoard(2024);
    std::vector<int> hand = playableCards(cards);
    hand[0] = 104;
    hand[1] = 100;
    runDecisions(state, cards, hand);
}
BENCHMARK(BM_CompPlayerWithJacks);

}  // namespace
