// The expert's think time per move, over positions of every phase of a match: early, middle
// and late boards, two and three players.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// One iteration decides every position once; the counters give the median and the worst
// single decision over all iterations.
void BM_ExpertMove(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const int turns = static_cast<int>(state.range(1));
    std::vector<Match> positions;
    for (std::uint64_t seed = 1; positions.size() < 32; ++seed) {
        Match match = positionAfter(players, seed, turns);
        if (!match.decided()) positions.push_back(std::move(match));
    }
    jl::SeededRandom random(11);
    std::vector<double> times;
    for (auto _ : state) {
        for (const Match& position : positions) {
            const auto begin = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(jl::chooseExpertMove(position, random));
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                    .count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["moves"] = static_cast<double>(times.size());
}
BENCHMARK(BM_ExpertMove)
    ->ArgNames({"players", "turns"})
    ->ArgsProduct({{2, 3}, {4, 30, 60}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
