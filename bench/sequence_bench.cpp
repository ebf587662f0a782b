// The sequence scan on a crowded board of three players with a few finished chips.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/Board.h"
#include "game/CardsDatabase.h"
#include "game/SequenceCheck.h"
#include "platform/headless/SeededRandom.h"

namespace {

// Four cells in five taken, shared by three players, every tenth chip from an earlier line.
std::vector<jl::Cards> crowdedBoard(std::uint64_t seed) {
    jl::CardsDatabase::rebuild();
    std::vector<jl::Cards> cards = jl::CardsDatabase::cardsList;
    jl::SeededRandom random(seed);
    for (int c = 0; c < jl::kBoardCells; ++c) {
        if (random.range(0, 5) == 0) continue;
        cards[c].playerName = "player" + std::to_string(random.range(1, 4));
        cards[c].status = random.range(0, 10) == 0 ? "S" : "R";
    }
    return cards;
}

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
