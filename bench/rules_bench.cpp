// The rules' step on a crowded board: one placement with its draw, its line scan and the turn
// change, from a copy of the same match each time (the copy is measured too).
#include <benchmark/benchmark.h>

#include <vector>

#include "crowded_board.h"
#include "platform/SeededRandom.h"
#include "rules/Match.h"

namespace {

void BM_ApplyMoveCrowded(benchmark::State& state) {
    using namespace jl::rules;
    Match start = Match::start(3);
    start.board = jl::bench::crowdedBoard(2024);
    // Two-eyed Jacks for the human, so that every free cell is a legal move.
    start.hands[0] = 104;
    start.hands[1] = 105;
    const std::vector<Move> moves = legalMoves(start);
    jl::SeededRandom random(5);
    RandomDraws draws(random, Difficulty::Hard);
    std::size_t next = 0;
    for (auto _ : state) {
        Match match = start;
        benchmark::DoNotOptimize(applyMove(match, moves[next], draws));
        next = (next + 1) % moves.size();
    }
}
BENCHMARK(BM_ApplyMoveCrowded);

}  // namespace
