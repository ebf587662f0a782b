// How fast the match runs the waits in which the player has nothing to do: the computer's
// thinking pause, the card and chip flights, the sequence animation's steps, the Jack and swap
// shows and the pause before the turn passes. The human's own countdown is never shortened.
#pragma once

#include <array>
#include <limits>
#include <string_view>

namespace jl {

enum class GameSpeed { Normal, Fast, Instant };

inline constexpr std::array<std::string_view, 3> kGameSpeedNames{"normal", "fast", "instant"};

// The stored text, read leniently: anything unknown is the normal speed.
constexpr GameSpeed gameSpeedOf(std::string_view text) {
    if (text == kGameSpeedNames[1]) return GameSpeed::Fast;
    if (text == kGameSpeedNames[2]) return GameSpeed::Instant;
    return GameSpeed::Normal;
}

constexpr std::string_view gameSpeedName(GameSpeed speed) {
    return kGameSpeedNames[static_cast<int>(speed)];
}

// Longer than any wait of the match (the longest is a presented opponent's 14 s of thinking),
// so at the instant speed every waiting countdown is spent by the first frame that has time.
inline constexpr float kInstantWaitStep = 100.0f;

// Seconds of the waits that one second of frame time spends: how soon a wait ends. At the
// instant speed any frame with time spends them all.
constexpr float waitRate(GameSpeed speed) {
    switch (speed) {
        case GameSpeed::Fast:
            return 2;
        case GameSpeed::Instant:
            return std::numeric_limits<float>::infinity();
        case GameSpeed::Normal:
            break;
    }
    return 1;
}

// The time a frame of `deltaTime` seconds spends on the waits. A frame without time spends
// none at any speed, so first-frame work stays once per run.
constexpr float waitTime(GameSpeed speed, float deltaTime) {
    if (deltaTime <= 0) return deltaTime;
    return speed == GameSpeed::Instant ? kInstantWaitStep : deltaTime * waitRate(speed);
}

}  // namespace jl
