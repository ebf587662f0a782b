// What the two rewarded ads share: the ad unit and game identifiers, the load, and the ad
// service's answers up to the show. Each says what its own completed show does, and what a
// failed show leaves of the ad, the one answer in which they differ.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/AdIdentifiers.h"
#include "ads/AdWait.h"
#include "platform/AdService.h"
#include "platform/Component.h"

namespace jl {

class RewardedAd : public Component,
                   public AdInitListener,
                   public AdLoadListener,
                   public AdShowListener {
  public:
    explicit RewardedAd(ScreenContext& context) : Component(context) {}

    std::string _androidAdUnitId = ads::kRewardedAndroid;
    std::string _iOSAdUnitId = ads::kRewardedIos;
    std::string _adUnitId;
    std::string androidGameID = ads::kAndroidGameID;
    std::string iphoneGameID = ads::kIphoneGameID;
    std::string gameID;
    bool testMode = false;
    // An ad is ready; the last ad was watched to the end.
    bool loaded = false;
    bool rewarded = false;
    AdWait adWait;

    void LoadAd();
    std::optional<std::string> field(std::string_view name) const override;

    void onInitializationFailed(const std::string& error, const std::string& message) override;
    void onAdLoaded(const std::string& placement) override;
    void onAdFailedToLoad(const std::string& placement, const std::string& error,
                          const std::string& message) override;
    void onShowStart(const std::string&) override {}
    void onShowClick(const std::string&) override {}
    // A failed show pays nothing and the wait says so; then afterFailedShow.
    void onShowFailure(const std::string& placement, const std::string& error,
                       const std::string& message) final;

  protected:
    // The Android pair is the one in use; the iOS pair is kept but not selected.
    void selectAdUnit();
    // What a failed show leaves of the ad.
    virtual void afterFailedShow() = 0;
};

}  // namespace jl
