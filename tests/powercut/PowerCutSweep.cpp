// The end of a match under kill -9 and under a power cut at every file operation in turn.
//
// For each case a folder is made ready (the setup runs of jackline-sim), then the run under test
// goes once under the folder journal (FolderJournal.cpp, by LD_PRELOAD) to count its operations
// on the data folder. Then for every boundary n it runs again, killed just before operation
// n + 1, and two folders are judged:
// - kill -9: the folder as the killed run left it;
// - power cut: the folder rebuilt from the journal with only what was durable at the cut (file
//   bytes as at their last fsync, names as at the folder's last fsync).
// Each is started twice with the match save (the menu settles what is left), and then the
// match must be counted exactly once, or never have begun (its save had not reached the disk),
// and nothing may be damaged, moved aside or left over.
//
//   power_cut_sweep --sim SIM --journal LIB --scripts DIR --work DIR
//                   [--case NAME]... [--last N] [--seeds N] [--jobs N]
// Cases: coin-win, coin-quit, level, forfeit (the scripted ones, the default), and coin-play
// (--seeds coin matches played by the bot through the menu). --last N sweeps only the last N
// boundaries of each run. One summary line per case; exit status 1 when anything failed.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string sim, journal;
    fs::path scripts, work;
    std::vector<std::string> cases;
    long long last = -1;
    int seeds = 3;
    int jobs = 1;
};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct Outcome {
    bool exited = false;
    int status = 0;  // the exit status, or the signal
    std::string out, err;
};

// Runs the tool with the arguments; with a journal, under the folder journal.
Outcome run(const Options& options, const std::vector<std::string>& args,
            const std::map<std::string, std::string>& env, const fs::path& scratch) {
    const fs::path outFile = scratch / "out.txt", errFile = scratch / "err.txt";
    pid_t child = ::fork();
    if (child == 0) {
        int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        for (const auto& [key, value] : env) ::setenv(key.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(options.sim.c_str()));
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(options.sim.c_str(), argv.data());
        ::_exit(127);
    }
    Outcome outcome;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        outcome.status = -1;
        return outcome;
    }
    outcome.exited = WIFEXITED(status);
    outcome.status = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    outcome.out = readFile(outFile);
    outcome.err = readFile(errFile);
    return outcome;
}

// ---- The journal and its replay ----

std::string unhex(const std::string& text) {
    std::string bytes;
    if (text == "-") return bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}

struct Replay {
    std::map<std::string, std::string> durableNames;  // name -> id
    std::map<std::string, std::string> durableBytes;  // id -> bytes at the last fsync
    long long operations = 0;
    bool savedByKill = false;  // match.json had a name in the folder
    bool savedByCut = false;   // ... that the folder's fsync had made durable
};

Replay replay(const std::string& journal) {
    Replay r;
    std::istringstream lines(journal);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "init") {
            std::string name, id, bytes;
            words >> name >> id >> bytes;
            r.durableNames[name] = id;
            r.durableBytes[id] = unhex(bytes);
            if (name == "match.json") r.savedByKill = r.savedByCut = true;
            continue;
        }
        ++r.operations;
        if (kind == "fsync") {
            std::string id, bytes;
            words >> id >> bytes;
            r.durableBytes[id] = unhex(bytes);
        } else if (kind == "dirsync") {
            r.durableNames.clear();
            std::string name, id;
            while (words >> name >> id) {
                r.durableNames[name] = id;
                if (name == "match.json") r.savedByCut = true;
            }
        } else if (kind == "create" || kind == "rename") {
            std::string a, b;
            words >> a >> b;
            if ((kind == "create" ? a : b) == "match.json") r.savedByKill = true;
        }
    }
    return r;
}

// The folder as a cut leaves it: the durable names, each with its bytes as last synced (a
// file never synced has none).
void rebuild(const Replay& r, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, id] : r.durableNames) {
        auto bytes = r.durableBytes.find(id);
        writeFile(folder / name, bytes == r.durableBytes.end() ? std::string() : bytes->second);
    }
}

// ---- The cases ----

enum class Count { Coin, Level };

struct Case {
    std::string name;
    std::vector<std::vector<std::string>> setup;  // runs that make the folder ready
    std::vector<std::string> test;                // the run under test
    Count count = Count::Coin;
};

std::vector<std::string> script(const Options& o, const std::string& file) {
    return {"script", (o.scripts / file).string()};
}

std::vector<Case> casesOf(const Options& o, const std::string& name) {
    if (name == "coin-win")
        return {{name, {script(o, "coin_setup.scn")}, script(o, "coin_win.scn"), Count::Coin}};
    if (name == "coin-quit")
        return {{name, {script(o, "coin_setup.scn")}, script(o, "coin_quit.scn"), Count::Coin}};
    if (name == "forfeit")
        return {{name,
                 {script(o, "coin_setup.scn"), script(o, "coin_closed.scn")},
                 script(o, "menu.scn"),
                 Count::Coin}};
    if (name == "level")
        return {
            {name, {script(o, "level_setup.scn")}, script(o, "level_complete.scn"), Count::Level}};
    if (name == "coin-play") {
        std::vector<Case> cases;
        for (int seed = 1; seed <= o.seeds; ++seed)
            cases.push_back(
                {name + "-" + std::to_string(seed),
                 {script(o, "coin_setup.scn")},
                 {"play", "--matches", "1", "--seed", std::to_string(seed), "--random-mode"},
                 Count::Coin});
        return cases;
    }
    return {};
}

std::vector<std::string> inFolder(std::vector<std::string> args, const fs::path& folder) {
    args.insert(args.end(), {"--data-dir", folder.string(), "--match-save"});
    return args;
}

// What a start prints: the answer of each query by its first words.
std::map<std::string, std::string> answers(const std::string& out) {
    std::map<std::string, std::string> result;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t last = line.rfind(' ');
        if (line.starts_with("store "))
            result[line.substr(6, last - 6)] = line.substr(last + 1);
        else if (line.starts_with("object continuePanel"))
            result["continue"] = line.find("active=1") != std::string::npos ? "1" : "0";
    }
    return result;
}

int number(const std::map<std::string, std::string>& a, const std::string& key) {
    auto it = a.find("\"" + key + "\"");
    return it == a.end() || it->second == "absent" ? 0 : std::stoi(it->second);
}

struct Tally {
    std::atomic<long long> rounds{0}, vanished{0}, twice{0}, other{0};
    std::mutex mutex;
    std::vector<std::string> faults;
    void fault(std::atomic<long long>& kind, const std::string& what) {
        ++kind;
        std::lock_guard<std::mutex> lock(mutex);
        if (faults.size() < 20) faults.push_back(what);
    }
};

// Starts the folder twice and judges what it holds. `begun`: the match's save had reached it.
void judge(const Options& o, const Case& c, const fs::path& folder, bool begun, int baseCoins,
           const fs::path& scratch, const std::string& where, Tally& tally) {
    ++tally.rounds;
    Outcome second;
    for (int start = 0; start < 2; ++start) {
        second = run(o, inFolder(script(o, "check.scn"), folder), {}, scratch);
        if (!second.exited || second.status != 0 || !second.err.empty()) {
            tally.fault(tally.other, where + ": a start failed (" + std::to_string(second.status) +
                                         "): " + second.err);
            return;
        }
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos ||
            name.find(".skipped-") != std::string::npos ||
            name.find(".tmp-") != std::string::npos) {
            tally.fault(tally.other, where + ": " + name + " is in the folder");
            return;
        }
    }
    const auto a = answers(second.out);
    const bool saved = fs::exists(folder / "match.json");
    if (c.count == Count::Coin) {
        const int won = number(a, "Seq Playerwonon"), lost = number(a, "Seq Playerloston"),
                  draw = number(a, "Seq Playerdrawon"), coins = number(a, "Seq Playercoins");
        const int results = won + lost + draw;
        if (results > 1) {
            tally.fault(tally.twice, where + ": " + std::to_string(results) + " results");
        } else if (results == 0 && begun) {
            tally.fault(tally.vanished, where + ": the match began and has no result");
        } else if (results == 1 && !begun) {
            tally.fault(tally.other, where + ": a result of a match that never began");
        } else if (saved || a.at("continue") != "0") {
            tally.fault(tally.other, where + ": a coin match's save is still there");
        } else if (baseCoins >= 0 && results == 1 &&
                   coins != baseCoins + (won    ? 1000
                                         : draw ? 250
                                                : -500)) {
            tally.fault(tally.other, where + ": " + std::to_string(coins) + " coins");
        }
        return;
    }
    const int level = number(a, "Seq Level"), coins = number(a, "Seq Playercoins");
    const bool offered = a.at("continue") == "1";
    if (level == 4) {
        if (coins != 3250)
            tally.fault(tally.other, where + ": " + std::to_string(coins) + " coins");
        if (offered || saved)
            tally.fault(tally.twice, where + ": a rewarded level is offered again");
    } else if (level != 3 || coins != 250) {
        tally.fault(tally.other, where + ": level " + std::to_string(level) + ", " +
                                     std::to_string(coins) + " coins");
    } else if (begun && !offered) {
        tally.fault(tally.vanished, where + ": the level began, has no reward and no save");
    } else if (!begun && offered) {
        tally.fault(tally.other, where + ": a level that never began is offered");
    }
}

bool sweep(const Options& o, const Case& c) {
    const fs::path base = o.work / c.name;
    fs::remove_all(base);
    const fs::path ready = base / "ready";
    fs::create_directories(ready);
    for (const auto& args : c.setup) {
        Outcome setup = run(o, inFolder(args, ready), {}, base);
        if (!setup.exited || setup.status != 0) {
            std::cout << c.name << ": the setup failed: " << setup.err << "\n";
            return false;
        }
    }
    const int baseCoins =
        c.name.starts_with("coin-play") ? -1 : (c.count == Count::Coin ? 1700 : 250);

    // The run under test, whole: how many operations it makes.
    auto journaled = [&](const fs::path& folder, const fs::path& journal, long long killAt) {
        fs::remove_all(folder);
        fs::copy(ready, folder, fs::copy_options::recursive);
        fs::remove(journal);
        std::map<std::string, std::string> env{{"LD_PRELOAD", o.journal},
                                               {"JACKLINE_JOURNAL_FOLDER", folder.string()},
                                               {"JACKLINE_JOURNAL_FILE", journal.string()}};
        if (killAt >= 0) env["JACKLINE_JOURNAL_KILL_AT"] = std::to_string(killAt);
        return run(o, inFolder(c.test, folder), env, folder.parent_path());
    };
    const fs::path whole = base / "whole";
    fs::create_directories(whole);
    Outcome reference = journaled(whole / "data", whole / "journal", -1);
    if (!reference.exited || reference.status != 0) {
        std::cout << c.name << ": the run under test failed: " << reference.err << "\n";
        return false;
    }
    const long long total = replay(readFile(whole / "journal")).operations;
    const long long first = o.last >= 0 ? std::max(0LL, total - o.last) : 0;

    Tally tally;
    std::atomic<long long> next{first};
    auto worker = [&](int job) {
        const fs::path place = base / ("job-" + std::to_string(job));
        fs::create_directories(place);
        for (long long n = next++; n <= total; n = next++) {
            const fs::path folder = place / "data", journal = place / "journal";
            Outcome killed = journaled(folder, journal, n);
            const std::string where = c.name + " boundary " + std::to_string(n);
            const bool whole = killed.exited && killed.status == 0;
            if (!(n < total ? !killed.exited && killed.status == SIGKILL : whole)) {
                tally.fault(tally.other, where + ": the run ended otherwise (" +
                                             std::to_string(killed.status) + ") " + killed.err);
                continue;
            }
            const Replay r = replay(readFile(journal));
            const fs::path cut = place / "cut";
            rebuild(r, cut);
            judge(o, c, folder, r.savedByKill, baseCoins, place, where + " (kill -9)", tally);
            judge(o, c, cut, r.savedByCut, baseCoins, place, where + " (power cut)", tally);
        }
    };
    std::vector<std::thread> threads;
    for (int job = 0; job < o.jobs; ++job) threads.emplace_back(worker, job);
    for (std::thread& t : threads) t.join();

    std::cout << c.name << ": " << total << " operations, boundaries " << first << " to " << total
              << " under kill -9 and a power cut: " << tally.rounds << " rounds, " << tally.vanished
              << " vanished, " << tally.twice << " paid twice, " << tally.other
              << " other faults\n";
    for (const std::string& f : tally.faults) std::cout << "  " << f << "\n";
    return tally.vanished == 0 && tally.twice == 0 && tally.other == 0 &&
           tally.rounds == 2 * (total - first + 1);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--sim")
            o.sim = value();
        else if (arg == "--journal")
            o.journal = value();
        else if (arg == "--scripts")
            o.scripts = value();
        else if (arg == "--work")
            o.work = value();
        else if (arg == "--case")
            o.cases.push_back(value());
        else if (arg == "--last")
            o.last = std::stoll(value());
        else if (arg == "--seeds")
            o.seeds = std::stoi(value());
        else if (arg == "--jobs")
            o.jobs = std::max(1, std::stoi(value()));
        else {
            std::cerr << "unknown argument " << arg << "\n";
            return 2;
        }
    }
    if (o.sim.empty() || o.journal.empty() || o.scripts.empty() || o.work.empty()) {
        std::cerr << "power_cut_sweep needs --sim, --journal, --scripts and --work\n";
        return 2;
    }
    o.work = fs::absolute(o.work).lexically_normal();
    o.journal = fs::absolute(o.journal).string();
    if (o.cases.empty()) o.cases = {"coin-win", "coin-quit", "level", "forfeit"};
    bool passed = true;
    for (const std::string& name : o.cases) {
        const std::vector<Case> cases = casesOf(o, name);
        if (cases.empty()) {
            std::cerr << "unknown case " << name << "\n";
            return 2;
        }
        for (const Case& c : cases) passed = sweep(o, c) && passed;
    }
    return passed ? 0 : 1;
}
