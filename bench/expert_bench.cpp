// The expert's think time per move, over positions of every phase of a match: early, middle
// and late boards, two and three players. Each iteration is one decision on the next position.
#include <benchmark/benchmark.h>

#include <vector>

#include "ai/ExpertPlayer.h"
#include "platform/SeededRandom.h"
#include "rules/Hands.h"
#include "rules/Match.h"

namespace {

using namespace jl::rules;

// Hands dealt as in a match and `turns` random legal moves played.
Match positionAfter(int players, std::uint64_t seed, int turns) {
    jl::SeededRandom random(seed);
    RandomDraws draws(random, Difficulty::Hard);
    Match match = Match::start(players);
    for (int p = 0; p < players; ++p) {
        for (int i = 0; i < kHandSize; ++i) {
            match.hands[slotsOf(playerAt(p)).begin + i] =
                draws.draw(match.board, match.hands, playerAt(p));
        }
    }
    for (int t = 0; t < turns && !match.decided(); ++t) {
        const std::vector<Move> moves = legalMoves(match);
        if (moves.empty()) break;
        applyMove(match, moves[random.range(0, static_cast<int>(moves.size()))], draws);
    }
    return match;
}

void BM_ExpertMove(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const int turns = static_cast<int>(state.range(1));
    std::vector<Match> positions;
    for (std::uint64_t seed = 1; positions.size() < 32; ++seed) {
        Match match = positionAfter(players, seed, turns);
        if (!match.decided()) positions.push_back(std::move(match));
    }
    jl::SeededRandom random(11);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(jl::chooseExpertMove(positions[next], random));
        next = (next + 1) % positions.size();
    }
}
BENCHMARK(BM_ExpertMove)
    ->ArgNames({"players", "turns"})
    ->ArgsProduct({{2, 3}, {4, 30, 60}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
