// Parsing the command line and running the chosen command.
#include "Cli.h"

#include <exception>
#include <iostream>
#include <set>

#include "Play.h"
#include "scenario/Checks.h"
#include "scenario/Words.h"

namespace jl::sim {
namespace {

// Turns the arguments into a CliOptions and runs the command they name. The parser looks up the
// options the command accepts, reads the arguments from left to right, and checks combinations
// only after the last one, so the order of options does not matter. Bad input is thrown as this
// type, which is not a std::exception, and runCli reports it with exit code 2 before any command
// starts. A std::exception from a running command is reported with the crash context's seed and
// frame and gives 1.
struct UsageError {
    std::string message;
};

// Which options each command takes.
const std::set<std::string>& allowedOptions(const std::string& command) {
    // The sets are static because the function returns a reference to one of them. A new option
    // needs an entry here and a branch in parse: without the entry it is refused, and without the
    // branch it is accepted but has no effect.
    static const std::set<std::string> play{
        "--matches",  "--seed",   "--players", "--difficulty", "--random-mode",
        "--mode",     "--level",  "--dt",      "--check",      "--json",
        "--data-dir", "--record", "--hash",    "--match-save", "--opponent",
        "--human"};
    static const std::set<std::string> script{"--data-dir", "--check", "--record", "--hash",
                                              "--match-save"};
    static const std::set<std::string> replay{"--check", "--record", "--hash"};
    static const std::set<std::string> monkey{"--frames", "--seed", "--data-dir", "--match-save",
                                              "--record", "--hash", "--check"};
    static const std::set<std::string> balance{"--matches", "--seed",     "--mode",
                                               "--dt",      "--out",      "--engine",
                                               "--human",   "--opponent"};
    static const std::set<std::string> none;
    if (command == "play") return play;
    if (command == "balance") return balance;
    if (command == "script") return script;
    if (command == "replay") return replay;
    if (command == "monkey") return monkey;
    return none;
}

// Both bounds are inclusive, and text that is not an integer gets the same message as a value out
// of range. The callers choose bounds that fit the type they cast to, so no cast changes the
// value.
long long integerOption(const std::string& name, const std::string& text, long long low,
                        long long high) {
    auto value = parseInteger(text);
    if (!value || *value < low || *value > high) {
        throw UsageError{name + " takes a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + text + "\""};
    }
    return *value;
}

// Throws at the first problem found, so the user sees one message at a time. Fields without an
// option keep the defaults of CliOptions.
CliOptions parse(const std::vector<std::string>& args) {
    CliOptions options;
    if (args.empty()) throw UsageError{"no command given"};
    options.command = args[0];
    // This check comes before allowedOptions, which answers an unknown name with an empty set; the
    // user would otherwise be told that an option is wrong instead of the command.
    if (options.command != "play" && options.command != "script" && options.command != "replay" &&
        options.command != "monkey" && options.command != "balance") {
        throw UsageError{"unknown command " + options.command};
    }
    const auto& allowed = allowedOptions(options.command);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // rfind with position 0 matches only at the start, so this asks whether the argument
        // begins with "--". A single dash, as in "-x", makes a positional argument.
        if (arg.rfind("--", 0) != 0) {
            options.positional.push_back(arg);
            continue;
        }
        if (!allowed.count(arg)) throw UsageError{options.command + " does not take " + arg};
        // Moves i on to the value, so the loop does not read it again as an argument. arg is a
        // reference to the earlier element and still names the option in messages. The value is
        // taken as it stands: after "--out --json" the output file is named "--json".
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
            return args[++i];
        };
        if (arg == "--matches")
            options.matches = static_cast<int>(integerOption(arg, value(), 1, 100000000));
        else if (arg == "--seed") {
            options.seed = static_cast<std::uint64_t>(integerOption(arg, value(), 0, INT64_MAX));
            options.seedGiven = true;
        } else if (arg == "--players")
            options.players = static_cast<int>(integerOption(arg, value(), 2, 3));
        else if (arg == "--difficulty") {
            options.difficulty = value();
            if (options.difficulty != "easy" && options.difficulty != "medium" &&
                options.difficulty != "hard") {
                throw UsageError{"--difficulty takes easy, medium or hard"};
            }
        } else if (arg == "--opponent") {
            options.opponent = value();
            if (options.opponent != "classic" && options.opponent != "expert")
                throw UsageError{"--opponent takes classic or expert"};
            // Recorded apart from the value because balance plays both kinds of opponent unless
            // one was asked for.
            options.opponentGiven = true;
        } else if (arg == "--human") {
            options.human = value();
            if (options.human != "bot" && options.human != "expert")
                throw UsageError{"--human takes bot or expert"};
        } else if (arg == "--random-mode")
            options.randomMode = true;
        else if (arg == "--mode") {
            options.mode = value();
            if (!isPlayMode(options.mode))
                throw UsageError{"--mode takes " + playModeNames() + ", not \"" + options.mode +
                                 "\""};
        } else if (arg == "--level") {
            options.level = static_cast<int>(integerOption(arg, value(), 1, 13));
            options.levelGiven = true;
        } else if (arg == "--dt") {
            std::string text = value();
            auto seconds = parseNumber(text);
            if (!seconds || *seconds <= 0 || *seconds > 1)
                throw UsageError{"--dt takes seconds above 0 and at most 1"};
            options.deltaTime = static_cast<float>(*seconds);
        } else if (arg == "--check")
            options.check = true;
        else if (arg == "--engine")
            options.engine = true;
        else if (arg == "--json")
            options.json = true;
        else if (arg == "--hash")
            options.hash = true;
        else if (arg == "--data-dir")
            options.dataDir = value();
        else if (arg == "--match-save")
            options.matchSave = true;
        else if (arg == "--record")
            options.record = value();
        else if (arg == "--out")
            options.out = value();
        else if (arg == "--frames") {
            options.frames = static_cast<std::uint64_t>(integerOption(arg, value(), 0, INT64_MAX));
            options.framesGiven = true;
        }
    }
    // These two commands need exactly one positional argument, and the others accept none.
    const bool needsFile = options.command == "script" || options.command == "replay";
    if (needsFile && options.positional.size() != 1)
        throw UsageError{options.command + " takes one FILE"};
    if (!needsFile && !options.positional.empty())
        throw UsageError{"unexpected argument " + options.positional[0]};
    // Only play and monkey insist on a seed; balance runs without one on the default.
    if (options.command == "play" && !options.seedGiven) throw UsageError{"play needs --seed S"};
    if (options.matchSave && !options.dataDir) throw UsageError{"--match-save needs --data-dir"};
    // Checked after the loop so that "--level 3 --mode level" is as valid as the reverse order.
    if (options.levelGiven && options.mode != "level")
        throw UsageError{"--level needs --mode level"};
    if (options.randomMode && options.mode != "standard" && options.mode != "random")
        throw UsageError{"--random-mode plays the standard match only"};
    // The tutorial's player follows its pointers.
    if (options.human != "bot" && options.mode == "tutorial")
        throw UsageError{"--human expert plays the standard, random and level matches"};
    if (options.command == "balance" && options.mode != "standard" && options.mode != "random")
        throw UsageError{"balance plays --mode standard or random"};
    // The coin match's opponent and difficulty come from the opponent search's screen.
    if (options.engine && options.mode != "standard")
        throw UsageError{"balance --engine plays --mode standard only"};
    if (options.command == "monkey" && (!options.seedGiven || !options.framesGiven)) {
        throw UsageError{"monkey needs --frames N and --seed S"};
    }
    return options;
}

}  // namespace

int runCli(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is recognised only as the first argument; "play --help" is refused as an option play
    // does not take.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        printHelp();
        return 0;
    }
    CliOptions options;
    try {
        options = parse(args);
    } catch (const UsageError& error) {
        std::cerr << "jackline-sim: " << error.message << " (jackline-sim --help tells more)\n";
        return 2;
    }
    // Installed once the arguments are accepted, so it is in place before any command runs.
    installCrashHandler();
    try {
        if (options.command == "play") return runPlay(options);
        if (options.command == "script") return runScript(options);
        if (options.command == "replay") return runReplay(options);
        if (options.command == "balance") return runBalance(options);
        // Monkey is the only command left, as parse rejects other names. A command added to parse
        // needs its own line above, or it would run as monkey.
        return runMonkeyCommand(options);
    } catch (const std::exception& error) {
        // The seed and frame are printed so that the failing run can be found and repeated.
        const CrashContext& context = crashContext();
        std::cerr << "exception: " << error.what() << " seed " << context.seed << " frame "
                  << context.frame << "\n";
        return 1;
    }
}

}  // namespace jl::sim
