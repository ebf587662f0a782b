// The out-of-coins rewarded ad.
#include "ads/RewardedAds.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "state/StoredKeys.h"
#include "state/StoredState.h"

namespace jl {

void RewardedAds::created() {
    outOfCoins = bind(kPanelName);
    rewardAnim = bind(kRewardAnimName);
    // The Android pair is the one in use; the iOS pair is kept but not selected.
    _adUnitId = _androidAdUnitId;
    gameID = androidGameID;
}

// It does not load by itself: opponent matching asks for the ad once the service is ready.
void RewardedAds::start() {
    if (platform().device.reachable() && !platform().ads.isInitialized())
        platform().ads.initialize(gameID, testMode, this);
}

// The coins are paid when the reward animation's sound has ended, silent or not.
void RewardedAds::update(const Frame&) {
    if (!showingAnim || rewardAnim.isSoundPlaying()) return;
    rewarded = true;
    showingAnim = false;
    addToInt(platform().store, keys::kPlayerCoins, kReward);
}

void RewardedAds::LoadAd() {
    platform().ads.load(_adUnitId, this);
}

void RewardedAds::ShowAd() {
    platform().ads.show(_adUnitId, this);
}

void RewardedAds::onInitializationComplete() {}

void RewardedAds::onInitializationFailed(const std::string&, const std::string&) {
    if (platform().device.reachable() && !platform().ads.isInitialized())
        platform().ads.initialize(gameID, testMode, this);
}

void RewardedAds::onAdLoaded(const std::string&) {
    loaded = true;
}

void RewardedAds::onAdFailedToLoad(const std::string&, const std::string&, const std::string&) {
    loaded = false;
}

void RewardedAds::onShowStart(const std::string&) {}

void RewardedAds::onShowClick(const std::string&) {}

// A failed show pays nothing: the panel stays, and the player may try again.
void RewardedAds::onShowFailure(const std::string&, const std::string&, const std::string&) {
    endUnpaid();
}

// A skipped or undetermined view of our own ad pays nothing either, and leaves the panel as it
// was.
void RewardedAds::onShowComplete(const std::string& placement, ShowCompletion state) {
    if (placement != _adUnitId) return;
    if (state != ShowCompletion::Completed) {
        endUnpaid();
        return;
    }
    outOfCoins.hide();
    rewardAnim.show();
    if (!isSoundOn(platform().store)) {
        if (SceneObject* anim = rewardAnim.get(); anim && anim->sound) anim->sound->volume = 0;
    }
    rewardAnim.playSound();
    showingAnim = true;
}

// A shown ad is used up: the next one must be loaded before it can show.
void RewardedAds::endUnpaid() {
    unpaid = true;
    loaded = false;
}

std::optional<std::string> RewardedAds::field(std::string_view name) const {
    if (name == "loaded") return loaded ? "1" : "0";
    if (name == "rewarded") return rewarded ? "1" : "0";
    if (name == "unpaid") return unpaid ? "1" : "0";
    if (name == "showingAnim") return showingAnim ? "1" : "0";
    if (name == "_adUnitId") return _adUnitId;
    return std::nullopt;
}

}  // namespace jl
