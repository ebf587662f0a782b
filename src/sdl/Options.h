// The command line of the game window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jl::sdl {

struct Options {
    std::string screen;  // empty: the main menu when there is one, else the match
    std::string dataDir;
    // Where the painted pictures are kept between runs; empty: the user's cache folder (none for
    // screenshots and benches without a data folder, which paint every picture).
    std::string cacheDir;
    std::optional<std::uint64_t> seed;
    bool mute = false;
    bool help = false;
    std::string screenshot;  // a PNG to write instead of playing
    int frames = 1;          // frames run before the screenshot
    std::string script;      // a scenario played before the screenshot
    int width = 540, height = 960;
    bool sizeGiven = false;
    int benchFrames = 0;          // frames timed in the frame benchmark
    bool firstFrameOnly = false;  // play until the first frame is presented (start-up bench)
    std::string ads = "fill";     // how the simulated ad service answers
    std::optional<bool> online;   // --online / --offline; none: the machine's own answer
    std::string device;           // a simulated device of the preview, "" none
    std::string model;            // the device's model name, "" the desktop's

    bool offscreen() const { return !screenshot.empty() || benchFrames > 0; }
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was fine
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);
std::string usageText();

}  // namespace jl::sdl
