// Running a scenario script through a driver that may record and check.
#pragma once

#include <ostream>
#include <string>

#include "scenario/Driver.h"
#include "scenario/Scenario.h"

namespace jl::sim {

inline constexpr float kDefaultFrameTime = 1.0f / 60.0f;

ScenarioOutcome runScenarioWith(const std::string& text, Driver& driver, std::ostream& out);

}  // namespace jl::sim
