// The rewarded ads' shared answers.
#include "ads/RewardedAd.h"

#include "platform/Device.h"
#include "platform/Platform.h"

namespace jl {

// Keeps the loaded flag and the waiting control in step with the ad service's answers. The ids
// copied here are what LoadAd and a repeated initialization pass on, so this has to run before
// them.
void RewardedAd::selectAdUnit() {
    _adUnitId = _androidAdUnitId;
    gameID = androidGameID;
}

void RewardedAd::LoadAd() {
    adWait.requested();
    platform().ads.load(_adUnitId, this);
}

void RewardedAd::onInitializationFailed(const std::string&, const std::string&) {
    adWait.unavailable();
    if (platform().device.reachable() && !platform().ads.isInitialized())
        platform().ads.initialize(gameID, testMode, this);
}

void RewardedAd::onAdLoaded(const std::string&) {
    loaded = true;
    adWait.ready();
}

void RewardedAd::onAdFailedToLoad(const std::string&, const std::string&, const std::string&) {
    loaded = false;
    adWait.unavailable();
}

void RewardedAd::onShowFailure(const std::string&, const std::string&, const std::string&) {
    // The notice outlasts a new request: if a load starts within its 3 seconds, the state turns to
    // Loading but the text stays until the time is up.
    adWait.showFailed();
    afterFailedShow();
}

std::optional<std::string> RewardedAd::field(std::string_view name) const {
    if (name == "loaded") return loaded ? "1" : "0";
    if (name == "rewarded") return rewarded ? "1" : "0";
    if (name == "_adUnitId") return _adUnitId;
    return std::nullopt;
}

}  // namespace jl
