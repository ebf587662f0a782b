// Scenario scripts: the line-based language that drives a screen through taps, frames and setup.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/ScreenHost.h"
#include "platform/SeededRandom.h"
#include "platform/SettingsStore.h"
#include "scenario/Driver.h"

namespace jl::sim {

struct ScenarioEnvironment {
    ScreenHost& host;
    ScriptedRandom& random;
    SettingsStore& store;
    std::ostream& out;
    // Called after every frame the script runs (checks, rendering); may be empty.
    std::function<void()> afterFrame;
    // What the host lets the script set beyond taps; empty parts refuse their commands.
    HostControls controls{};
};

// 0 when every expect held, 1 at the first failed expect, 2 for a malformed script.
struct ScenarioOutcome {
    int status = 0;
    std::string message;
};

ScenarioOutcome runScenario(const std::string& text, ScenarioEnvironment& env);
ScenarioOutcome runScenarioFile(const std::string& path, ScenarioEnvironment& env);

}  // namespace jl::sim
