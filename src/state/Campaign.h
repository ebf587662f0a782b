// The level campaign's size, which the level selection and the level match share.
#pragma once

namespace jl {

// The twelve levels; any other stored level plays as the "COMING SOON" level 13.
inline constexpr int kCampaignLevels = 12;

}  // namespace jl
