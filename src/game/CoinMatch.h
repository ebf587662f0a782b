// What the coin match (random mode) is called on every screen, and what it pays.
#pragma once

#include <string>
#include <string_view>

namespace jl {

inline constexpr std::string_view kCoinMatchName = "COIN MATCH";

// A coin match needs the stake to start and a loss takes it; a win pays twice the stake and a
// draw half of it.
inline constexpr int kCoinMatchStake = 500;
inline constexpr int kCoinMatchWin = 1000;
inline constexpr int kCoinMatchDraw = 250;

// "500 coins at stake", as the screens around a coin match say it.
inline std::string coinMatchStakeText() {
    return std::to_string(kCoinMatchStake) + " coins at stake";
}

}  // namespace jl
