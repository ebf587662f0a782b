// The pace of random mode's turn countdown: how its bar empties and blinks tick by tick, and how
// many seconds a turn left alone has before it is missed.
#pragma once

#include "game/MatchState.h"

namespace jl {

// The countdown is paced in ticks of 1/60 s: the bar loses this much per tick, and the
// background blinks every twenty ticks once the bar is empty, nine times.
inline constexpr float kTicksPerSecond = 60.0f;
inline constexpr float kBarPerTick = 0.0016f;
inline constexpr int kTicksPerBlink = 20;
inline constexpr int kBlinks = 9;

// One tick of the countdown's bar: true when the background blinks at it.
bool countdownTick(float& bar, int& ticks);

// The seconds until the current countdown, left alone, ends the turn: its bar and its nine
// blinks, or the time it has left, whichever ends first. 0 once it has run out.
float countdownSecondsLeft(const MatchState& state);

}  // namespace jl
