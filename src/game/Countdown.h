// A timer of the match: whether it runs and how much of it is left, counted down by the frame.
#pragma once

#include "platform/NextChange.h"

namespace jl {

// Several timers do their first-frame work while the remaining time still equals the start
// value exactly, so `atStart` compares with ==; the start values are chosen to be exact.
class Countdown {
  public:
    explicit constexpr Countdown(float start) : remaining(start), start_(start) {}

    bool running = false;
    float remaining;

    constexpr float start() const { return start_; }
    constexpr bool atStart() const { return remaining == start_; }
    // Runs on from the time that is left.
    void run() { running = true; }
    // Runs from the start value again.
    void restart() {
        running = true;
        remaining = start_;
    }
    // Stops and winds back to the start value, ready for the next run.
    void reset() {
        running = false;
        remaining = start_;
    }
    // Spends the frame's time while some is left; true once none is (the frame after the
    // last one that counted).
    bool expired(float deltaTime) {
        if (remaining > 0) {
            remaining -= deltaTime;
            return false;
        }
        return true;
    }

  private:
    float start_;
};

// When a countdown next acts, if it runs: once what is left is spent, counted at `rate` seconds
// of it per second of frame time (one already spent acts in the next frame).
inline NextChange nextChangeOf(const Countdown& countdown, float rate = 1) {
    if (!countdown.running) return NextChange::onInput();
    return NextChange::after(countdown.remaining / rate);
}

}  // namespace jl
