// The ad service's game identifiers of the app, one setting shared by every ad controller and
// by the screens that initialise the service themselves.
#pragma once

namespace jl::ads {

inline constexpr const char* kAndroidGameID = "jackline-android";
inline constexpr const char* kIphoneGameID = "jackline-ios";

}  // namespace jl::ads
