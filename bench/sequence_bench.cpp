// The sequence scan on a crowded board of three players with a few finished chips: the rules'
// scan on the board's cell sets, and the cell-by-cell walk beside it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "crowded_board.h"
#include "game/SequenceCheck.h"
#include "rules/Sequences.h"

namespace {

using jl::bench::crowdedBoard;

void BM_FindSequencesCrowded(benchmark::State& state) {
    const jl::rules::Board board = crowdedBoard(2024);
    int turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(jl::rules::findSequences(board, jl::rules::playerAt(turn)));
        turn = (turn + 1) % 3;
    }
}
BENCHMARK(BM_FindSequencesCrowded);

void BM_FindSequencesCrowdedCatalogue(benchmark::State& state) {
    const jl::rules::Board board = crowdedBoard(2024);
    int turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(jl::walkSequences(board, jl::rules::playerAt(turn)));
        turn = (turn + 1) % 3;
    }
}
BENCHMARK(BM_FindSequencesCrowdedCatalogue);

}  // namespace
