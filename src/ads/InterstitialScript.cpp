// The interstitial ad controller.
#include "ads/InterstitialScript.h"

#include "platform/Device.h"
#include "platform/Platform.h"

namespace jl {

void InterstitialScript::created() {
    adsObject_ = bind(kObjectName);
    // The Android pair is the one in use; the iOS pair is kept but not selected.
    _adUnitId = _androidAdUnitId;
    gameID = androidGameID;
}

void InterstitialScript::start() {
    if (adsObject_.isActiveInHierarchy()) begin();
}

// A hidden ads object does not run its controller: it starts in the frame it is first shown.
void InterstitialScript::update(const Frame&) {
    if (!begun_ && adsObject_.isActiveInHierarchy()) begin();
}

// Once begun, only the ad service's answers change it.
NextChange InterstitialScript::nextChange() const {
    return !begun_ && adsObject_.isActiveInHierarchy() ? NextChange::now() : NextChange::onInput();
}

void InterstitialScript::begin() {
    begun_ = true;
    if (platform().ads.isInitialized())
        LoadAd();
    else if (platform().device.reachable())
        platform().ads.initialize(gameID, testMode, this);
}

void InterstitialScript::LoadAd() {
    platform().ads.load(_adUnitId, this);
    interstitalStatus = "loading";
}

void InterstitialScript::ShowAd() {
    platform().ads.show(_adUnitId, this);
}

void InterstitialScript::onInitializationComplete() {
    if (interstitalStatus == "NA") LoadAd();
}

void InterstitialScript::onInitializationFailed(const std::string&, const std::string&) {
    if (platform().device.reachable() && !platform().ads.isInitialized())
        platform().ads.initialize(gameID, testMode, this);
}

void InterstitialScript::onAdLoaded(const std::string&) {
    interstitalStatus = "loaded";
}

void InterstitialScript::onAdFailedToLoad(const std::string&, const std::string&,
                                          const std::string&) {
    interstitalStatus = "failed";
}

void InterstitialScript::onShowStart(const std::string&) {
    interstitalStatus = "displaying";
}

void InterstitialScript::onShowClick(const std::string&) {}

void InterstitialScript::onShowFailure(const std::string&, const std::string&, const std::string&) {
    interstitalStatus = "failed";
}

// Every completion state ends the ad, skipped ones included.
void InterstitialScript::onShowComplete(const std::string&, ShowCompletion) {
    interstitalStatus = "complete";
}

std::optional<std::string> InterstitialScript::field(std::string_view name) const {
    if (name == "interstitalStatus") return interstitalStatus;
    if (name == "_adUnitId") return _adUnitId;
    return std::nullopt;
}

}  // namespace jl
