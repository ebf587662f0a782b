// The banner ad of a screen: shown for as long as the screen is open.
#pragma once

#include <string>

#include "ads/AdIdentifiers.h"
#include "platform/AdService.h"
#include "platform/Component.h"

namespace jl {

class BannerAdsManager : public Component, public AdInitListener {
  public:
    explicit BannerAdsManager(ScreenContext& context) : Component(context) {}
    ~BannerAdsManager() override;

    std::string _androidAdUnitId = ads::kBannerAndroid;
    std::string _iOSAdUnitId = ads::kBannerIos;
    std::string _adUnitId;
    std::string androidGameID = ads::kAndroidGameID;
    std::string iphoneGameID = ads::kIphoneGameID;
    std::string gameID;
    bool testMode = false;
    BannerPosition _bannerPosition = BannerPosition::TopCenter;
    // Set by DestroyBanner and not reset: a load that finishes later shows nothing, and the
    // destructor does not hide the banner twice.
    bool bannerDestroyed = false;

    void start() override;
    // No update: only taps (and the ad service's answers) change it.
    NextChange nextChange() const override { return NextChange::onInput(); }
    std::optional<std::string> field(std::string_view name) const override;

    void LoadBanner();
    void ShowBannerAd();
    void DestroyBanner();

    void onInitializationComplete() override;
    void onInitializationFailed(const std::string& error, const std::string& message) override;
};

}  // namespace jl
