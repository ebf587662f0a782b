// jackline-sim monkey: random taps at random frames, every invariant checked after each frame.
#include <iostream>

#include "Cli.h"
#include "Monkey.h"
#include "Run.h"

namespace jl::sim {

// Sends random taps to one session for `options.frames` frames and prints what they reached.
// Checks are on whatever the options say, and a violated invariant ends the process inside `Run`
// with status 1, so reaching the final return means that none was reported.
int runMonkeyCommand(const CliOptions& options) {
    Run run(options, true, true);
    if (run.failed()) {
        std::cerr << "jackline-sim: " << run.error() << "\n";
        return 2;
    }
    // Either screen will do as a starting point; only a build without both is turned away.
    if (!run.session().host().hasScreen("MainMenu") &&
        !run.session().host().hasScreen("MainGame")) {
        std::cerr << "jackline-sim: this build has neither a MainMenu nor a MainGame screen\n";
        return 2;
    }
    MonkeyReport report = runMonkey(run.driver(), options.frames, options.seed);
    std::cout << "monkey frames " << report.frames << " taps " << report.taps << " hits "
              << report.tapsThatHit << " restarts " << report.restarts << " quits " << report.quits
              << " names " << report.namesTyped << "\n";
    for (const auto& [screen, count] : report.screensOpened)
        std::cout << "screen " << screen << " opened " << count << "\n";
    if (options.hash) run.printHash();
    run.finish();
    return 0;
}

}  // namespace jl::sim
