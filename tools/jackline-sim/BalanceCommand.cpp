// jackline-sim balance: the human's side (the bot, or the expert) against the computer at every
// player count and difficulty, and against the expert, with the win rates, the match lengths
// and the sequences per match, so that a change to the computer's play shows its effect.
// tools/balance-chart draws the JSON.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Cli.h"
#include "EngineMatch.h"
#include "Play.h"
#include "Run.h"

namespace jl::sim {
namespace {

constexpr std::array<int, 2> kPlayerCounts{2, 3};

// The opponents of a player count, as the menu offers them: the classic computer at each
// difficulty, then the expert, which is dealt the cards of "hard".
struct Opponent {
    const char* name;        // the setting's "difficulty" in the report
    const char* cards;       // the difficulty its cards are dealt at
    bool expert;
};
constexpr std::array<Opponent, 4> kOpponents{{
    {"easy", "easy", false},
    {"medium", "medium", false},
    {"hard", "hard", false},
    {"expert", "hard", true},
}};
constexpr double kZ95 = 1.959963984540054;  // the normal quantile of a two-sided 95 % interval

// The share k of n with its 95 % Wilson score interval; all 0 when nothing was counted.
nlohmann::json rateWithInterval(int k, int n) {
    if (n <= 0) return {{"count", k}, {"rate", 0.0}, {"low", 0.0}, {"high", 0.0}};
    const double p = static_cast<double>(k) / n;
    const double z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2.0 * n)) / (1 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4.0 * n * n)) / (1 + z2 / n);
    return {{"count", k},
            {"rate", p},
            {"low", k == 0 ? 0.0 : std::max(0.0, centre - half)},
            {"high", k == n ? 1.0 : std::min(1.0, centre + half)}};
}

// The q-quantile of sorted values, interpolated between neighbours.
double quantile(const std::vector<int>& sorted, double q) {
    if (sorted.empty()) return 0;
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double part = at - static_cast<double>(below);
    return sorted[below] + part * (sorted[above] - sorted[below]);
}

double mean(const std::vector<int>& values) {
    if (values.empty()) return 0;
    double sum = 0;
    for (int v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

struct SettingResult {
    nlohmann::json json;
    double seconds = 0;
};

// N matches of one player count and opponent, on a fresh store as `play` plays them: match k
// has the seed S + k - 1, so `play --matches N --seed S --players P --difficulty D` (or
// `--opponent expert`) gives the same matches. With --engine they are played on the rules
// alone, from the same seeds.
SettingResult playSetting(const CliOptions& options, int players, const Opponent& opponent) {
    const std::string difficulty = opponent.cards;
    const bool humanExpert = options.human == "expert";
    const auto start = std::chrono::steady_clock::now();
    std::optional<Run> run;
    if (!options.engine) run.emplace(options, false, false);
    PlaySettings settings;
    settings.players = players;
    settings.difficulty = difficulty;
    settings.expert = opponent.expert;
    settings.randomMode = options.mode == "random";
    settings.mode = options.mode;
    settings.deltaTime = options.deltaTime;
    const PlayFunction play = playFunctionOf(options.mode);

    int humanWins = 0, opponentWins = 0, draws = 0, stalled = 0;
    std::array<int, 3> sideWins{};
    std::vector<int> turns;
    std::array<std::vector<int>, 3> seqs;
    std::vector<int> seqTotals;
    for (int number = 1; number <= options.matches; ++number) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(number - 1);
        MatchReport report;
        if (options.engine) {
            report = playEngineMatch(players, rules::difficultyNamed(difficulty), number, seed,
                                     {humanExpert, opponent.expert});
        } else {
            HumanBot bot(seed, humanExpert);
            report = play(run->driver(), bot, settings, number, seed);
            run->session().dropHistory();
        }
        if (report.stalled) {
            ++stalled;
            continue;
        }
        if (report.result == "won") {
            ++humanWins;
            ++sideWins[0];
        } else if (report.result == "wonlost") {
            ++opponentWins;
            if (report.winner == "player2") ++sideWins[1];
            if (report.winner == "player3") ++sideWins[2];
        } else if (report.result == "lost") {
            ++opponentWins;  // a missed turn: the human lost to the table
        } else {
            ++draws;
        }
        turns.push_back(report.turns);
        int total = 0;
        for (int side = 0; side < players; ++side) {
            seqs[side].push_back(report.seq[side]);
            total += report.seq[side];
        }
        seqTotals.push_back(total);
    }
    const int decided = options.matches - stalled;
    std::sort(turns.begin(), turns.end());
    nlohmann::json sides = nlohmann::json::object();
    for (int side = 0; side < players; ++side) {
        const std::string name = "player" + std::to_string(side + 1);
        sides[name] = {{"wins", rateWithInterval(sideWins[side], decided)},
                       {"sequencesPerMatch", mean(seqs[side])}};
    }
    SettingResult result;
    result.json = {
        {"players", players},
        {"difficulty", opponent.name},
        {"opponent", opponent.expert ? "expert" : "classic"},
        {"matches", options.matches},
        {"stalled", stalled},
        {"human", rateWithInterval(humanWins, decided)},
        {"opponents", rateWithInterval(opponentWins, decided)},
        {"draws", rateWithInterval(draws, decided)},
        {"sides", sides},
        {"turns",
         {{"mean", mean(turns)},
          {"min", turns.empty() ? 0 : turns.front()},
          {"q1", quantile(turns, 0.25)},
          {"median", quantile(turns, 0.5)},
          {"q3", quantile(turns, 0.75)},
          {"max", turns.empty() ? 0 : turns.back()}}},
        {"sequencesPerMatch", mean(seqTotals)},
    };
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace

int runBalance(const CliOptions& options) {
    std::ofstream file;
    if (options.out) {
        file.open(*options.out, std::ios::out | std::ios::trunc);
        if (!file) {
            std::cerr << "jackline-sim: cannot write " << *options.out << "\n";
            return 2;
        }
    }
    nlohmann::json settings = nlohmann::json::array();
    double seconds = 0;
    int stalled = 0;
    int played = 0;
    for (int players : kPlayerCounts) {
        for (const Opponent& opponent : kOpponents) {
            // --opponent keeps the classic computer's settings or the expert's only.
            if (options.opponentGiven && (options.opponent == "expert") != opponent.expert)
                continue;
            SettingResult result = playSetting(options, players, opponent);
            seconds += result.seconds;
            played += options.matches;
            stalled += result.json["stalled"].get<int>();
            std::cerr << "balance: " << players << " players " << opponent.name << ": "
                      << options.matches << " matches in " << result.seconds << " s\n";
            settings.push_back(std::move(result.json));
        }
    }
    // The document holds no times, so that two runs of the same game compare equal.
    const nlohmann::json document = {{"balance",
                                      {{"matchesPerSetting", options.matches},
                                       {"seed", options.seed},
                                       {"mode", options.mode},
                                       {"engine", options.engine},
                                       {"human", options.human},
                                       {"dt", options.deltaTime},
                                       {"interval", "95% Wilson score"}}},
                                     {"settings", settings}};
    (options.out ? static_cast<std::ostream&>(file) : std::cout) << document.dump(2) << "\n";
    std::cerr << "balance: " << played << " matches in " << seconds << " s\n";
    if (stalled > 0) {
        std::cerr << "balance: " << stalled << " match(es) did not end\n";
        return 1;
    }
    return 0;
}

}  // namespace jl::sim
