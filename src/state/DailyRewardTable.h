// The six daily rewards: what each step pays and how far apart they come. The main menu pays
// them; other screens point players to them.
#pragma once

#include <array>

namespace jl {

// Coins of the six daily steps; the double-up ad pays twice as much.
inline constexpr std::array<int, 6> kDailyRewardCoins{1000, 2000, 4000, 6000, 8000, 10000};
inline constexpr int kDailySteps = 6;
inline constexpr double kHoursBetweenRewards = 24.0;

}  // namespace jl
