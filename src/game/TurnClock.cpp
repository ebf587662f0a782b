// The pace of the turn countdown.
#include "game/TurnClock.h"

#include <algorithm>

namespace jl {

bool countdownTick(float& bar, int& ticks) {
    bar -= kBarPerTick;
    ++ticks;
    return bar <= 0 && ticks % kTicksPerBlink == 0;
}

float countdownSecondsLeft(const MatchState& state) {
    if (state.turnTimer.remaining <= 0) return 0;
    // The ticks still to come are walked as the countdown will walk them, so the figure agrees
    // with the moment the turn is really missed.
    float bar = state.indicatorTime;
    int ticks = state.indicatorCount;
    for (int blinks = state.tempIndicatorCount; blinks < kBlinks;) {
        if (countdownTick(bar, ticks)) ++blinks;
    }
    const float byTicks =
        static_cast<float>(ticks) / kTicksPerSecond - static_cast<float>(state.indicatorClock);
    return std::max(0.0f, std::min(state.turnTimer.remaining, byTicks));
}

}  // namespace jl
