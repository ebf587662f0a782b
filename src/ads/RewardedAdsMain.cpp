// The double-up rewarded ad controller.
#include "ads/RewardedAdsMain.h"

#include "platform/Device.h"
#include "platform/Platform.h"

namespace jl {

void RewardedAdsMain::created() {
    waitingControl = bind(kWaitingControlName);
    // The Android pair is the one in use; the iOS pair is kept but not selected.
    _adUnitId = _androidAdUnitId;
    gameID = androidGameID;
}

void RewardedAdsMain::start() {
    if (platform().device.reachable() && !platform().ads.isInitialized())
        platform().ads.initialize(gameID, testMode, this);
    else if (platform().ads.isInitialized())
        LoadAd();
}

void RewardedAdsMain::update(const Frame& frame) {
    adWait.update(frame.deltaTime);
    showText(waitingControl, adWait.text());
}

// A tap on the cover while no ad is ready asks for one again.
void RewardedAdsMain::tap(ObjectHandle control) {
    if (control.name() != kWaitingControlName || loaded) return;
    ShowAd();
    showText(waitingControl, adWait.text());
}

void RewardedAdsMain::LoadAd() {
    adWait.requested();
    platform().ads.load(_adUnitId, this);
}

void RewardedAdsMain::ShowAd() {
    if (loaded) {
        rewarded = false;
        platform().ads.show(_adUnitId, this);
        return;
    }
    // Nothing to show: ask for one, or start the service that was never reached.
    if (!platform().device.reachable() || platform().ads.isInitialized())
        LoadAd();
    else {
        adWait.requested();
        platform().ads.initialize(gameID, testMode, nullptr);
    }
}

void RewardedAdsMain::onInitializationComplete() {
    LoadAd();
}

void RewardedAdsMain::onInitializationFailed(const std::string&, const std::string&) {
    adWait.unavailable();
    if (platform().device.reachable() && !platform().ads.isInitialized())
        platform().ads.initialize(gameID, testMode, this);
}

void RewardedAdsMain::onAdLoaded(const std::string&) {
    loaded = true;
    adWait.ready();
}

void RewardedAdsMain::onAdFailedToLoad(const std::string&, const std::string&, const std::string&) {
    loaded = false;
    adWait.unavailable();
}

void RewardedAdsMain::onShowStart(const std::string&) {}

void RewardedAdsMain::onShowClick(const std::string&) {}

void RewardedAdsMain::onShowFailure(const std::string&, const std::string&, const std::string&) {
    rewarded = false;
    adWait.showFailed();
}

// Only an ad of our own placement watched to the end counts; the next one loads at once.
void RewardedAdsMain::onShowComplete(const std::string& placement, ShowCompletion state) {
    if (placement != _adUnitId) return;
    if (state != ShowCompletion::Completed) {
        adWait.endedUnpaid(state == ShowCompletion::Skipped);
        return;
    }
    rewarded = true;
    loaded = false;
    LoadAd();
}

std::optional<std::string> RewardedAdsMain::field(std::string_view name) const {
    if (name == "loaded") return loaded ? "1" : "0";
    if (name == "rewarded") return rewarded ? "1" : "0";
    if (name == "_adUnitId") return _adUnitId;
    return std::nullopt;
}

}  // namespace jl
