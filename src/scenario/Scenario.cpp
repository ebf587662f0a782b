// Scenario scripts: every line is checked before the first one runs, then run in order.
#include "scenario/Scenario.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "game/BoardTexts.h"
#include "scenario/Queries.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/Words.h"

namespace jl::sim {
namespace {

// Runs a script in two passes. runScenarioWith splits the text into lines and words, passes each
// command through checkCommand and collects Command records; once the last line is accepted,
// runCommand turns them into driver calls in order. The checks carry the safety of the second
// pass: runCommand indexes arguments and dereferences parse results without testing them again, so
// a new command needs a matching branch in both chains. The first outcome with a nonzero status
// ends the run, and what earlier commands did to the driver stays done.
struct Command {
    int line = 0;
    std::string name;
    std::vector<Word> args;
};

// Also used while commands run, when the driver refuses one, so status 2 does not imply that
// nothing was executed.
ScenarioOutcome malformedScript(int line, const std::string& what) {
    return {2, "line " + std::to_string(line) + ": " + what};
}

bool isPlayer(const std::string& player) {
    return player == "player1" || player == "player2" || player == "player3";
}

// Text that is no integer gives an empty optional and so false. With allowNone, 555 passes as
// well: "hand player1 555 3 4 5 6" is accepted, while "free 555" is refused.
bool isIndex(const Word& word, bool allowNone) {
    auto value = parseInteger(word.value);
    return value && ((*value >= 0 && *value <= 107) || (allowNone && *value == 555));
}

// What is wrong with a command's words, "" when they are well formed.
std::string checkCommand(const Command& c) {
    const std::size_t n = c.args.size();
    // These lambdas index args without a bounds check, so every branch has to test n first and
    // rely on || stopping at the first true condition.
    auto integerAt = [&](std::size_t i) { return parseInteger(c.args[i].value); };
    auto numberAt = [&](std::size_t i) { return parseNumber(c.args[i].value); };
    if (c.name == "seed") {
        if (n != 1 || !integerAt(0) || *integerAt(0) < 0)
            return "seed takes one whole number, 0 or more";
    } else if (c.name == "random") {
        if (n == 0) return "random takes one or more whole numbers";
        for (std::size_t i = 0; i < n; ++i) {
            auto value = integerAt(i);
            // parseInteger yields a long long, and runCommand casts it to int. Refusing 2147483648
            // here keeps that cast from changing the value.
            if (!value || *value < INT32_MIN || *value > INT32_MAX)
                return "random value " + c.args[i].raw + " is not a whole number";
        }
    } else if (c.name == "store") {
        if (n != 3) return "store takes int or text, a key and a value";
        if (c.args[0].value == "int") {
            auto value = integerAt(2);
            // The same int range as for random applies, since runCommand narrows this value too.
            // For "store text" the value may be any word.
            if (!value || *value < INT32_MIN || *value > INT32_MAX)
                return "store int takes a whole number, not " + c.args[2].raw;
        } else if (c.args[0].value != "text") {
            return "store type " + c.args[0].raw + " is not int or text";
        }
    } else if (c.name == "open") {
        if (n != 1) return "open takes one screen identifier";
    } else if (c.name == "frames") {
        if (n < 1 || n > 2) return "frames takes a count and an optional frame time";
        // A count of 0 is accepted and runs no frame.
        if (!integerAt(0) || *integerAt(0) < 0)
            return "frames count " + c.args[0].raw + " is not a whole number, 0 or more";
        if (n == 2 && (!numberAt(1) || *numberAt(1) <= 0 || *numberAt(1) > 10)) {
            return "frame time " + c.args[1].raw +
                   " is not a number of seconds above 0 and at most 10";
        }
    } else if (c.name == "wait") {
        // The upper bound is one day of game time, which runCommand turns into about 5.2 million
        // default frames.
        if (n != 1 || !numberAt(0) || *numberAt(0) < 0 || *numberAt(0) > 86400)
            return "wait takes seconds, 0 or more";
    } else if (c.name == "tap") {
        if (n != 1) return "tap takes one name";
    } else if (c.name == "type") {
        if (n != 2) return "type takes a field name and a text";
    } else if (c.name == "chip") {
        if (n < 2 || n > 3) return "chip takes an index, an owner and an optional R or S";
        if (!isIndex(c.args[0], false)) return "chip index " + c.args[0].raw + " is not 0 to 107";
        if (!isPlayer(c.args[1].value))
            return "chip owner " + c.args[1].raw + " is not player1, player2 or player3";
        if (n == 3 && !isChipStatus(c.args[2].value))
            return "chip status " + c.args[2].raw + " is not R or S";
    } else if (c.name == "free") {
        if (n != 1 || !isIndex(c.args[0], false)) return "free takes an index 0 to 107";
    } else if (c.name == "hand") {
        if (n != 6) return "hand takes a player and five indices";
        if (!isPlayer(c.args[0].value))
            return "hand player " + c.args[0].raw + " is not player1, player2 or player3";
        for (std::size_t i = 1; i < 6; ++i) {
            if (!isIndex(c.args[i], true))
                return "hand index " + c.args[i].raw + " is not 0 to 107 or 555";
        }
    } else if (c.name == "turn") {
        if (n != 1 || !isPlayer(c.args[0].value)) return "turn takes player1, player2 or player3";
    } else if (c.name == "key") {
        if (n != 1 || c.args[0].value != "back") return "key takes back";
    } else if (c.name == "now") {
        if (n != 1 || !parseClockText(c.args[0].value))
            return "now takes a time \"YYYY-MM-DD HH:MM:SS\"";
    } else if (c.name == "advance") {
        // The sign is not checked, so "advance -2" gets as far as driver.advanceHours, and a text
        // returned from there ends the run.
        if (n != 1 || !numberAt(0)) return "advance takes a number of hours";
    } else if (c.name == "ad") {
        if (n != 1 || !isAdOutcome(c.args[0].value))
            return "ad takes loaded, rewarded, skipped or failed";
    } else if (c.name == "ads") {
        if (n != 1 || !isAdsOutcome(c.args[0].value))
            return "ads takes fill, nofill, fail-init, fail-show or skip";
    } else if (c.name == "device") {
        // Only the word count can be settled here; whether the name is accepted shows when the
        // driver answers in runCommand.
        if (n != 1) return "device takes one name";
    } else if (c.name == "model") {
        if (n != 1) return "model takes one text";
    } else if (c.name == "net") {
        if (n != 1 || (c.args[0].value != "on" && c.args[0].value != "off"))
            return "net takes on or off";
    } else if (c.name == "print") {
        return checkQuery(c.args);
    } else if (c.name == "expect") {
        if (c.args.empty()) return "expect takes a query and its answer";
        int arity = queryArity(c.args[0].value);
        if (arity < 0) return "unknown query " + c.args[0].raw;
        // The words needed are the kind, its arity and at least one answer word. "expect cell 24 R
        // player2" has arity 1, so its 4 words satisfy the minimum of 3; "expect seq" has arity 0
        // and 1 word, and fails the minimum of 2.
        if (static_cast<int>(n) < arity + 2)
            return "expect " + c.args[0].value + " needs the answer after the query";
        // Just the kind and its arity words go to checkQuery, here "cell 24"; the answer words
        // after them are free text that is compared at run time.
        return checkQuery(std::vector<Word>(c.args.begin(), c.args.begin() + arity + 1));
    } else {
        return "unknown command " + c.name;
    }
    return {};
}

void runFrames(Driver& driver, long long count, float deltaTime) {
    for (long long i = 0; i < count; ++i) driver.frame(deltaTime);
}

// Expects a command that checkCommand has accepted. Driver methods that can refuse return a text,
// which is gathered in problem and turned into one status 2 outcome at the end; open and expect
// return their failures directly.
ScenarioOutcome runCommand(const Command& c, Driver& driver, std::ostream& out) {
    const auto& a = c.args;
    auto integerAt = [&](std::size_t i) { return *parseInteger(a[i].value); };
    std::string problem;
    if (c.name == "seed") {
        driver.seed(static_cast<std::uint64_t>(integerAt(0)));
    } else if (c.name == "random") {
        std::vector<int> values;
        for (std::size_t i = 0; i < a.size(); ++i) values.push_back(static_cast<int>(integerAt(i)));
        driver.queueRandom(values);
    } else if (c.name == "store") {
        if (a[0].value == "int")
            driver.storeInt(a[1].value, static_cast<int>(integerAt(2)));
        else
            driver.storeText(a[1].value, a[2].value);
    } else if (c.name == "open") {
        // Screen names are not known to checkCommand, so a wrong one surfaces here, after the
        // commands before it have run.
        if (!driver.open(a[0].value))
            return malformedScript(c.line, "no screen is called " + a[0].value);
    } else if (c.name == "frames") {
        float deltaTime =
            a.size() == 2 ? static_cast<float>(*parseNumber(a[1].value)) : kDefaultFrameTime;
        runFrames(driver, integerAt(0), deltaTime);
    } else if (c.name == "wait") {
        // Whole frames of the default length until at least that much game time has passed.
        double seconds = *parseNumber(a[0].value);
        // The sum is compared with a 1e-9 tolerance, so a total that falls short by a rounding
        // error does not cost an extra frame. "wait 0.05" runs 3 frames, as 2 reach only about
        // 0.033; "wait 0.02" rounds up to 2 frames, and "wait 0" runs none.
        double passed = 0;
        while (passed + 1e-9 < seconds) {
            driver.frame(kDefaultFrameTime);
            passed += kDefaultFrameTime;
        }
    } else if (c.name == "tap") {
        driver.tap(a[0].value);
    } else if (c.name == "type") {
        driver.type(a[0].value, a[1].value);
    } else if (c.name == "chip") {
        // A chip given without a status gets kStatusTaken.
        problem = driver.chip(static_cast<int>(integerAt(0)), a[1].value,
                              a.size() == 3 ? a[2].value : std::string(kStatusTaken));
    } else if (c.name == "free") {
        problem = driver.freeCell(static_cast<int>(integerAt(0)));
    } else if (c.name == "hand") {
        std::array<int, 5> indices{};
        // Word 0 is the player, so slot i is read from word i + 1; checkCommand has made sure
        // there are exactly 6 words.
        for (std::size_t i = 0; i < 5; ++i) indices[i] = static_cast<int>(integerAt(i + 1));
        problem = driver.hand(a[0].value, indices);
    } else if (c.name == "turn") {
        problem = driver.turn(a[0].value);
    } else if (c.name == "key") {
        problem = driver.keyBack();
    } else if (c.name == "now") {
        problem = driver.setNow(*parseClockText(a[0].value));
    } else if (c.name == "advance") {
        problem = driver.advanceHours(*parseNumber(a[0].value));
    } else if (c.name == "ad") {
        problem = driver.adOutcome(a[0].value);
    } else if (c.name == "ads") {
        problem = driver.adsOutcome(a[0].value);
    } else if (c.name == "device") {
        problem = driver.device(a[0].value);
    } else if (c.name == "model") {
        problem = driver.model(a[0].value);
    } else if (c.name == "net") {
        problem = driver.network(a[0].value == "on");
    } else if (c.name == "print") {
        out << answerLine(a, driver.host(), driver.store()) << "\n";
    } else if (c.name == "expect") {
        // The arity does not count the kind itself, hence the + 1. The same split was used by
        // checkCommand, so the query part is known to be well formed and at least one answer word
        // follows.
        std::size_t queryWords = static_cast<std::size_t>(queryArity(a[0].value)) + 1;
        std::vector<Word> query(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(queryWords));
        std::string expected = queryText(query);
        // Raw words keep their quotes, which the answer line of a store query has too: "Seq
        // Random" "Y" must be written with quotes to match. Joining with one space means that
        // extra blanks between words in the script make no difference, while the rest of the text
        // must match exactly.
        for (std::size_t i = queryWords; i < a.size(); ++i) expected += " " + a[i].raw;
        std::string actual = answerLine(query, driver.host(), driver.store());
        if (actual != expected) {
            return {1, "line " + std::to_string(c.line) +
                           ": expect failed\n  expected: " + expected + "\n  actual:   " + actual};
        }
    }
    // An empty text means the driver accepted the command. Branches that never set problem fall
    // through here to status 0.
    if (!problem.empty()) return malformedScript(c.line, problem);
    return {};
}

}  // namespace

// The driver is not touched until the whole script has passed, so a typing error in the last line
// is reported before the first command has any effect.
ScenarioOutcome runScenarioWith(const std::string& text, Driver& driver, std::ostream& out) {
    std::vector<Command> commands;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted as well, so the number in a message is the line's
        // place in the text, starting at 1.
        ++number;
        SplitLine split = splitWords(line);
        if (!split.error.empty()) return malformedScript(number, split.error);
        // Lines that are blank or hold only a comment have no words; skipping them also guards the
        // words[0] accesses below.
        if (split.words.empty()) continue;
        Command command{number, split.words[0].value,
                        std::vector<Word>(split.words.begin() + 1, split.words.end())};
        // Only value is stored as the command's name, so without this test a quoted "tap" would
        // pass for the bare word.
        if (split.words[0].quoted)
            return malformedScript(number, "a command is a bare word, not " + split.words[0].raw);
        std::string problem = checkCommand(command);
        if (!problem.empty()) return malformedScript(number, problem);
        commands.push_back(std::move(command));
    }
    for (const Command& command : commands) {
        ScenarioOutcome outcome = runCommand(command, driver, out);
        if (outcome.status != 0) return outcome;
    }
    return {};
}

// The driver lives for this one call, while the host, random source and store belong to the caller
// and keep their state afterwards. The hook and the controls are set before the first command, as
// any command may depend on them.
ScenarioOutcome runScenario(const std::string& text, ScenarioEnvironment& env) {
    Driver driver(env.host, env.random, env.store);
    driver.afterFrame = env.afterFrame;
    driver.setControls(env.controls);
    return runScenarioWith(text, driver, env.out);
}

// An unreadable path gives status 2 with no line number, before a driver exists. An empty file
// yields no commands and therefore status 0.
ScenarioOutcome runScenarioFile(const std::string& path, ScenarioEnvironment& env) {
    std::ifstream in(path);
    if (!in) return {2, "cannot read " + path};
    std::stringstream text;
    text << in.rdbuf();
    return runScenario(text.str(), env);
}

}  // namespace jl::sim
