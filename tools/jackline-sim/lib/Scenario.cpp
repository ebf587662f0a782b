// Scenario scripts: parsing and running them against the headless host.
#include "Scenario.h"

#include <fstream>
#include <sstream>

namespace jl::sim {

ScenarioOutcome runScenario(const std::string&, ScenarioEnvironment&) {
    return {2, "scenario scripts are not wired in yet"};
}

ScenarioOutcome runScenarioFile(const std::string& path, ScenarioEnvironment& env) {
    std::ifstream in(path);
    if (!in) return {2, "cannot read " + path};
    std::stringstream text;
    text << in.rdbuf();
    return runScenario(text.str(), env);
}

}  // namespace jl::sim
