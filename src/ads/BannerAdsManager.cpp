// The banner ad controller.
#include "ads/BannerAdsManager.h"

#include "platform/Device.h"
#include "platform/Platform.h"

namespace jl {

// The screen going away takes its banner with it.
BannerAdsManager::~BannerAdsManager() {
    DestroyBanner();
}

void BannerAdsManager::start() {
    // The Android pair is the one in use; the iOS pair is kept but not selected.
    _adUnitId = _androidAdUnitId;
    gameID = androidGameID;
    platform().ads.setBannerPosition(_bannerPosition);
    if (platform().device.reachable() && !platform().ads.isInitialized())
        platform().ads.initialize(gameID, testMode, this);
    else if (platform().ads.isInitialized())
        LoadBanner();
}

void BannerAdsManager::onInitializationComplete() {
    if (!platform().ads.isBannerLoaded()) LoadBanner();
}

void BannerAdsManager::onInitializationFailed(const std::string&, const std::string&) {
    if (platform().device.reachable() && !platform().ads.isInitialized())
        platform().ads.initialize(gameID, testMode, this);
}

// The callbacks are handed to the service by value; the service drops queued ones of a screen
// that has gone (forget), so the banner it shows belongs to this screen.
void BannerAdsManager::LoadBanner() {
    BannerCallbacks callbacks;
    callbacks.owner = static_cast<const Component*>(this);
    callbacks.loaded = [this] { ShowBannerAd(); };
    platform().ads.loadBanner(_adUnitId, callbacks);
}

void BannerAdsManager::ShowBannerAd() {
    if (bannerDestroyed) return;
    BannerCallbacks callbacks;
    callbacks.owner = static_cast<const Component*>(this);
    platform().ads.showBanner(_adUnitId, callbacks);
}

void BannerAdsManager::DestroyBanner() {
    if (bannerDestroyed) return;
    platform().ads.hideBanner();
    bannerDestroyed = true;
}

std::optional<std::string> BannerAdsManager::field(std::string_view name) const {
    if (name == "bannerDestroyed") return bannerDestroyed ? "1" : "0";
    return std::nullopt;
}

}  // namespace jl
