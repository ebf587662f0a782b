// jackline-sim play: whole matches with the bot on the human side, and their summary.
#include <chrono>
#include <ctime>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "Cli.h"
#include "Play.h"
#include "Run.h"
#include "TutorialPlay.h"

namespace jl::sim {
namespace {

// The tally of one side over the whole run. The zero defaults matter, because runPlay creates its
// entries through the map's operator[].
struct SideCounts {
    int wins = 0, losses = 0, draws = 0;
};

// Turns a result into the name that runPlay compares with each side. "opponents" is not a side's
// name: it stands for every side but player1. "-" matches no side, which is why the caller has to
// test for a draw before it looks at the winner.
std::string winnerOf(const MatchReport& report) {
    if (report.result == "won") return "player1";
    if (report.result == "wonlost") return report.winner;
    if (report.result == "lost") return "opponents";  // a missed turn: the human lost to the table
    return "-";
}

// What play can play: the screen it opens, how one match of it is played, and the player count
// it always plays with (0: the one asked for).
struct PlayMode {
    // A view of a string literal in the table below, so it stays valid for the whole program.
    std::string_view name;
    std::string_view screen;
    // Has the same signature as PlayFunction in Cli.h, which lets playFunctionOf return it
    // unchanged.
    MatchReport (*play)(Driver&, HumanBot&, const PlaySettings&, int, std::uint64_t);
    int fixedPlayers;
};

// Adapts playTutorial to the signature the table needs. The bot is left unnamed because the
// tutorial is played without it.
MatchReport playTutorialMode(Driver& driver, HumanBot&, const PlaySettings& settings, int number,
                             std::uint64_t seed) {
    return playTutorial(driver, settings, number, seed);
}

// The first row doubles as the fallback for unknown names, so the standard match has to stay
// first. The order is also the one in which playModeNames lists the modes. Three rows share
// playMatch, which learns from PlaySettings which kind of match to play.
constexpr PlayMode kPlayModes[] = {
    {"standard", "MainGame", playMatch, 0},
    // Random mode's matches begin at opponent matching, which the menu's coin match opens.
    {"random", "MainGame", playMatch, 0},
    {"level", "LevelGame", playMatch, 0},
    {"tutorial", "DemoMainGame", playTutorialMode, 2},
};

// Never fails: a name without a row gets the first one. The reference points into the constant
// table and may be kept.
const PlayMode& playMode(const std::string& name) {
    for (const PlayMode& mode : kPlayModes) {
        if (mode.name == name) return mode;
    }
    return kPlayModes[0];
}

}  // namespace

// Looks for an exact, case-sensitive match itself, since playMode would hide an unknown name
// behind its fallback.
bool isPlayMode(const std::string& name) {
    for (const PlayMode& mode : kPlayModes) {
        if (mode.name == name) return true;
    }
    return false;
}

PlayFunction playFunctionOf(const std::string& mode) {
    return playMode(mode).play;
}

// Builds the list from the table, so a new row shows up without a change here. The result now is
// "standard, random, level, tutorial".
std::string playModeNames() {
    std::string names;
    for (const PlayMode& mode : kPlayModes) {
        // The separator goes before every name but the first, so none trails at the end.
        if (!names.empty()) names += ", ";
        names += mode.name;
    }
    return names;
}

// Plays the matches one after another on a single Run, adds up their reports and prints them as
// lines or as one JSON document. Returns 2 when the run cannot be set up or the screen is absent,
// 1 when a match stalled under --check, and 0 otherwise.
int runPlay(const CliOptions& options) {
    Run run(options, options.check, true);
    if (run.failed()) {
        std::cerr << "jackline-sim: " << run.error() << "\n";
        return 2;
    }
    PlaySettings settings;
    settings.players = options.players;
    settings.difficulty = options.difficulty;
    settings.expert = options.opponent == "expert";
    // Either spelling switches it on. With --random-mode alone the mode can still be "standard",
    // which works because both rows use playMatch and this flag tells them apart.
    settings.randomMode = options.randomMode || options.mode == "random";
    settings.mode = options.mode;
    settings.level = options.level;
    settings.deltaTime = options.deltaTime;
    const PlayMode& mode = playMode(options.mode);
    const std::string screen(mode.screen);
    // Tested before the first match, so a build without the screen ends with status 2 and no
    // partial report.
    if (!run.session().host().hasScreen(screen)) {
        std::cerr << "jackline-sim: this build has no " << screen << " screen\n";
        return 2;
    }
    // Decides only which sides are counted: the tutorial counts two even when three players were
    // asked for. The settings passed to the match keep the requested number.
    const int players = mode.fixedPlayers ? mode.fixedPlayers : options.players;
    const bool levels = options.mode == "level";

    // Wall time comes from the steady clock, which adjustments of the system time do not move. CPU
    // time is taken separately, as the two differ whenever the process waits.
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    std::vector<MatchReport> reports;
    std::map<std::string, SideCounts> sides;
    const std::vector<std::string> sideNames =
        players == 3 ? std::vector<std::string>{"player1", "player2", "player3"}
                     : std::vector<std::string>{"player1", "player2"};
    // operator[] inserts a zeroed entry, so every side is in the summary whatever the matches
    // bring.
    for (const auto& name : sideNames) sides[name];
    long long turns = 0;
    int stalled = 0;
    std::map<std::string, int> levelResults;  // complete, failed, and decided otherwise
    nlohmann::json matches = nlohmann::json::array();
    for (int number = 1; number <= options.matches; ++number) {
        // Match 1 gets the given seed itself. The sum is unsigned, so a seed near the top of the
        // range wraps round to 0 instead of overflowing.
        std::uint64_t seed = options.seed + static_cast<std::uint64_t>(number - 1);
        // A fresh bot for each match, seeded from that match's own seed, so its choices do not
        // depend on how many matches came before. The driver, in contrast, is shared by all of
        // them.
        HumanBot bot(seed, options.human == "expert");
        MatchReport report = mode.play(run.driver(), bot, settings, number, seed);
        // Stalled matches add their turns too, in line with the mean below, which divides by all
        // matches.
        turns += report.turns;
        if (report.stalled) ++stalled;
        if (levels && !report.stalled) {
            // Any other ending of a level, such as "wonlost" or "draw", is collected under
            // "other".
            const bool goal = report.result == "complete" || report.result == "failed";
            ++levelResults[goal ? report.result : "other"];
        }
        std::string winner = winnerOf(report);
        // Credits every side with one outcome per match. With three players, "wonlost" and winner
        // player2 gives player2 a win and the other two a loss. "lost" gives player1 a loss and
        // both opponents a win, so the wins of all sides can add up to more than the matches.
        for (const auto& name : sideNames) {
            SideCounts& side = sides[name];
            if (report.stalled || levels) continue;  // a level counts its goal instead
            if (report.result == "draw")
                ++side.draws;
            else if (winner == name || (winner == "opponents" && name != "player1"))
                ++side.wins;
            else
                ++side.losses;
        }
        // JSON rows are held back until the end because the output has to be one document. The
        // text lines are printed as each match finishes.
        if (options.json) {
            // The level is null outside the level mode, so every row has the same keys.
            matches.push_back({{"match", number},
                               {"seed", seed},
                               {"level", levels ? nlohmann::json(report.level) : nlohmann::json()},
                               {"result", report.result},
                               {"winner", report.winner},
                               {"seq", report.seq},
                               {"turns", report.turns},
                               {"frames", report.frames}});
        } else {
            std::cout << "match " << number << " seed " << seed;
            if (levels) std::cout << " level " << report.level;
            std::cout << " result " << report.result << " winner " << report.winner << " seq "
                      << report.seq[0] << " " << report.seq[1] << " " << report.seq[2] << " turns "
                      << report.turns << " frames " << report.frames << "\n";
        }
        // Goes to standard error, so the JSON or the match lines on standard output are not broken
        // up by it.
        if (report.stalled) {
            std::cerr << "match " << number << " seed " << seed << " did not end within "
                      << static_cast<int>(settings.gameSecondsLimit) << " s of game time (frame "
                      << run.session().host().frameCount() << ")\n";
        }
        run.session().dropHistory();
    }
    // Read before the summary is put together, so only the matches and their own output are timed.
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // clock() counts ticks: 1,500,000 of them at 1,000,000 per second make 1500 ms.
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    // The cast keeps the fraction: 45 turns in 2 matches give 22.5, where integer division would
    // give 22. This and the CPU mean below rely on at least one match.
    const double meanTurns = static_cast<double>(turns) / options.matches;
    // A run too short for the clock to measure reports 0 instead of dividing by zero.
    const double perSecond = wallSeconds > 0 ? options.matches / wallSeconds : 0;
    const double cpuPerMatch = cpuMs / options.matches;

    if (options.json) {
        nlohmann::json sideJson = nlohmann::json::object();
        for (const auto& [name, side] : sides) {
            sideJson[name] = {{"wins", side.wins}, {"losses", side.losses}, {"draws", side.draws}};
        }
        // "levels" is null outside the level mode. Within it, operator[] supplies 0 for a result
        // that never came up, and "sides" is still written, with all its counts at zero.
        nlohmann::json document = {
            {"settings",
             {{"mode", options.mode},
              {"players", options.players},
              {"difficulty", options.difficulty},
              {"opponent", options.opponent},
              {"human", options.human},
              {"randomMode", options.randomMode},
              {"dt", options.deltaTime},
              {"seed", options.seed}}},
            {"matches", matches},
            {"summary",
             {{"matches", options.matches},
              {"stalled", stalled},
              {"sides", sideJson},
              {"levels", levels ? nlohmann::json{{"complete", levelResults["complete"]},
                                                 {"failed", levelResults["failed"]},
                                                 {"other", levelResults["other"]}}
                                : nlohmann::json()},
              {"meanTurns", meanTurns},
              {"matchesPerSecond", perSecond},
              {"cpuMsPerMatch", cpuPerMatch}}}};
        std::cout << document.dump(2) << "\n";
    } else {
        std::cout << "summary matches " << options.matches << " stalled " << stalled << "\n";
        for (const auto& [name, side] : sides) {
            // No side was credited in the level mode, so its rows would be nothing but zeros. The
            // line of level counts takes their place.
            if (levels) break;
            std::cout << "side " << name << " wins " << side.wins << " losses " << side.losses
                      << " draws " << side.draws << "\n";
        }
        if (levels) {
            std::cout << "levels complete " << levelResults["complete"] << " failed "
                      << levelResults["failed"] << " other " << levelResults["other"] << "\n";
        }
        std::cout << "mean turns " << meanTurns << "\n"
                  << "speed " << perSecond << " matches per second, " << cpuPerMatch
                  << " CPU ms per match\n";
    }
    // The hash line follows the summary on purpose of order: with --json it comes after the
    // document, so a reader of standard output must expect text behind the closing brace.
    if (options.hash) run.printHash();
    run.finish();
    // A stall changes the exit status only under --check; otherwise it shows in the report and on
    // standard error alone. The test comes after run.finish(), so a failing run is finished like
    // any other.
    if (options.check && stalled > 0) {
        std::cerr << "check failed: " << stalled << " match(es) did not end\n";
        return 1;
    }
    return 0;
}

}  // namespace jl::sim
