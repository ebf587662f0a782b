// The ad service's settings in one place: the app's game identifiers and the placement ids of
// every ad controller. Controllers copy them into their fields, which a screen layout may
// change; nothing else spells these values out.
#pragma once

namespace jl::ads {

// The app's game identifiers with the ad service.
inline constexpr const char* kAndroidGameID = "jackline-android";
inline constexpr const char* kIphoneGameID = "jackline-ios";

// Placement ids, the Android one of each pair is the one in use.
inline constexpr const char* kBannerAndroid = "Banner_Android";
inline constexpr const char* kBannerIos = "Banner_iOS";
inline constexpr const char* kInterstitialAndroid = "Interstitial_Android";
inline constexpr const char* kInterstitialIos = "Interstitial_iOS";
inline constexpr const char* kRewardedAndroid = "Rewarded_Android";
inline constexpr const char* kRewardedIos = "Rewarded_iOS";

}  // namespace jl::ads
