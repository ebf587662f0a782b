// The scenario-script parser and runner, and the record's replay, under arbitrary text: each
// input runs as a script in a fresh headless session and then as a record in another, with a
// bound on the frames it may ask for. Whatever the text, both end with a status and a message,
// and with the sanitizers nothing reads or writes out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "Session.h"
#include "scenario/Recorder.h"
#include "scenario/Scenario.h"

namespace {

constexpr int kFrameBudget = 600;

// Thrown from the frame hook once an input has used its frames.
struct OutOfFrames {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        jl::sim::Session session(1, std::nullopt);
        std::ostringstream out;
        int frames = 0;
        jl::sim::ScenarioEnvironment env{session.host(),
                                         session.random(),
                                         session.store(),
                                         out,
                                         [&] {
                                             if (++frames > kFrameBudget) throw OutOfFrames{};
                                         },
                                         session.controls()};
        try {
            jl::sim::ScenarioOutcome outcome = jl::sim::runScenario(text, env);
            if (outcome.status < 0 || outcome.status > 2) std::abort();
            if (outcome.status != 0 && outcome.message.empty()) std::abort();
        } catch (const OutOfFrames&) {
        }
        // Every answer the script printed is one line.
        std::string printed = out.str();
        if (!printed.empty() && printed.back() != '\n') std::abort();
    }
    {
        jl::sim::Session session(1, std::nullopt);
        jl::sim::Driver driver(session.host(), session.random(), session.store());
        driver.setControls(session.controls());
        int frames = 0;
        driver.afterFrame = [&] {
            if (++frames > kFrameBudget) throw OutOfFrames{};
        };
        std::istringstream in(text);
        try {
            jl::sim::ReplayOutcome outcome = jl::sim::replayLog(in, driver);
            if (outcome.status < 0 || outcome.status > 2) std::abort();
        } catch (const OutOfFrames&) {
        }
    }
    return 0;
}
