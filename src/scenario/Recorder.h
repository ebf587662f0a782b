// The input log: a line-based text file that replays a session exactly.
//
// Format (version 1). The first line is "jackline-sim-record 1"; lines starting with '#' are
// comments. Every other line is a frame number (the host's frame count when the input was
// given) and a command, words separated by blanks, texts in double quotes:
//   F seed N                       the random source was seeded
//   F random V1 V2 ...             values queued in front of the random source
//   F store int "KEY" N            a settings store write (the store's contents at the start
//   F store text "KEY" "VALUE"       of a session are written this way too)
//   F net on|off                   the device's network became reachable or unreachable
//   F open SCREEN                  a screen opened by the tool
//   F frames N DT                  N frames of DT seconds ran (DT with 9 significant digits,
//                                    which gives back the same float)
//   F tap NAME                     a tap on the control with that name
//   F type NAME "TEXT"             text typed into the text field with that name
//   F chip I OWNER STATUS / F free I / F hand PLAYER I1..I5 / F turn PLAYER   test setup
//   F key back                     the device's back key, down for the next frame
//   F now "YYYY-MM-DD HH:MM:SS"    the calendar's local time (a script's advance too)
//   F ad OUTCOME                   the ad service answers loaded, rewarded, skipped or failed
//   F screen SCREEN                a screen the game opened by itself: checked on replay
//   F end                          the end of the session
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace jl::sim {

class Driver;

class Recorder {
  public:
    explicit Recorder(std::ostream& out);
    ~Recorder();

    void line(std::uint64_t frame, const std::string& command);
    // One frame of deltaTime began at frame `frame`; runs of equal frames share one line.
    void frameRan(std::uint64_t frame, float deltaTime);
    void end(std::uint64_t frame);

  private:
    void flushFrames();

    std::ostream& out_;
    std::uint64_t runStart_ = 0;
    std::uint64_t runLength_ = 0;
    float runDelta_ = 0;
    bool ended_ = false;
};

// The float written as the shortest text of 9 significant digits that reads back the same.
std::string formatDelta(float deltaTime);

struct ReplayOutcome {
    int status = 0;  // 0 replayed; 1 diverged from the recording; 2 malformed log
    std::string message;
};

// Replays a log through the driver (which may record and check in turn).
ReplayOutcome replayLog(std::istream& in, Driver& driver);

}  // namespace jl::sim
