// The rewarded ad behind the double-up controls: it pays nothing itself and only reports that
// the ad was watched to the end.
#pragma once

#include <string>

#include "ads/AdIdentifiers.h"
#include "ads/AdWait.h"
#include "platform/AdService.h"
#include "platform/Component.h"

namespace jl {

class RewardedAdsMain : public Component,
                        public AdInitListener,
                        public AdLoadListener,
                        public AdShowListener {
  public:
    explicit RewardedAdsMain(ScreenContext& context) : Component(context) {}

    std::string _androidAdUnitId = ads::kRewardedAndroid;
    std::string _iOSAdUnitId = ads::kRewardedIos;
    std::string _adUnitId;
    std::string androidGameID = ads::kAndroidGameID;
    std::string iphoneGameID = ads::kIphoneGameID;
    std::string gameID;
    bool testMode = false;
    // Read by the main menu and the store every frame.
    bool loaded = false;
    bool rewarded = false;
    // What the cover over the double-up control says while no ad is ready; the screen's own
    // controller decides when the cover is up.
    static constexpr const char* kWaitingControlName = "maskDoubleUp";
    ObjectHandle waitingControl;
    AdWait adWait;

    void created() override;
    void start() override;
    void update(const Frame& frame) override;
    void tap(ObjectHandle control) override;
    std::optional<std::string> field(std::string_view name) const override;

    void LoadAd();
    void ShowAd();

    void onInitializationComplete() override;
    void onInitializationFailed(const std::string& error, const std::string& message) override;
    void onAdLoaded(const std::string& placement) override;
    void onAdFailedToLoad(const std::string& placement, const std::string& error,
                          const std::string& message) override;
    void onShowStart(const std::string& placement) override;
    void onShowClick(const std::string& placement) override;
    void onShowFailure(const std::string& placement, const std::string& error,
                       const std::string& message) override;
    void onShowComplete(const std::string& placement, ShowCompletion state) override;
};

}  // namespace jl
