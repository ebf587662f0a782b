// jackline-sim replay: a recorded input log played back into a fresh in-memory session.
#include <fstream>
#include <iostream>

#include "Cli.h"
#include "Run.h"

namespace jl::sim {

int runReplay(const CliOptions& options) {
    const std::string& path = options.positional[0];
    std::ifstream in(path);
    if (!in) {
        std::cerr << path << ": cannot read the record\n";
        return 2;
    }
    // The record carries the store's starting contents, so a replay never needs the folder.
    Run run(options, options.check, false);
    if (run.failed()) {
        std::cerr << "jackline-sim: " << run.error() << "\n";
        return 2;
    }
    ReplayOutcome outcome = replayLog(in, run.driver());
    if (outcome.status != 0) std::cerr << path << ": " << outcome.message << "\n";
    if (options.hash) run.printHash();
    run.finish();
    return outcome.status;
}

}  // namespace jl::sim
