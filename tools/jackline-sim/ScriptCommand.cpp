// jackline-sim script: one scenario script against a fresh session.
#include <fstream>
#include <iostream>
#include <sstream>

#include "Cli.h"
#include "Run.h"
#include "scenario/ScenarioRunner.h"

namespace jl::sim {

// Runs one scenario script through a new session's driver and returns the scenario's own status,
// or 2 when the script cannot be read or the set-up fails. The text is read whole before the
// session is built, so an unreadable path costs no set-up.
int runScript(const CliOptions& options) {
    const std::string& path = options.positional[0];
    std::ifstream in(path);
    if (!in) {
        std::cerr << path << ": cannot read the script\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    Run run(options, options.check, true);
    if (run.failed()) {
        std::cerr << "jackline-sim: " << run.error() << "\n";
        return 2;
    }
    ScenarioOutcome outcome = runScenarioWith(text.str(), run.driver(), std::cout);
    // Flushed so that the scenario's output appears ahead of the error message.
    std::cout.flush();
    if (outcome.status != 0) std::cerr << path << ": " << outcome.message << "\n";
    if (options.hash) run.printHash();
    run.finish();
    return outcome.status;
}

}  // namespace jl::sim
