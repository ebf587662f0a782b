// The sequence scan on a crowded board of three players with a few finished chips.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "crowded_board.h"
#include "game/Board.h"
#include "game/CardsDatabase.h"
#include "game/SequenceCheck.h"
#include "platform/SeededRandom.h"

namespace {

using jl::bench::crowdedBoard;

void BM_FindSequencesCrowded(benchmark::State& state) {
    const std::vector<jl::Cards> cards = crowdedBoard(2024);
    const char* players[] = {"player1", "player2", "player3"};
    int turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(jl::findSequences(cards, players[turn]));
        turn = (turn + 1) % 3;
    }
}
BENCHMARK(BM_FindSequencesCrowded);

}  // namespace
