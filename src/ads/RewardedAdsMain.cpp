// The double-up rewarded ad controller.
#include "ads/RewardedAdsMain.h"

#include "platform/Device.h"
#include "platform/Platform.h"

namespace jl {

void RewardedAdsMain::created() {
    waitingControl = bind(kWaitingControlName);
    selectAdUnit();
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

NextChange RewardedAdsMain::nextChange() const {
    if (waitingControl.valid() && waitingControl.text() != adWait.text()) return NextChange::now();
    return adWait.nextChange();
}

// A tap on the cover while no ad is ready asks for one again.
void RewardedAdsMain::tap(ObjectHandle control) {
    if (control.name() != kWaitingControlName || loaded) return;
    ShowAd();
    showText(waitingControl, adWait.text());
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

}  // namespace jl
