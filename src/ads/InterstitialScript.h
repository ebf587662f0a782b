// The interstitial ad of a match screen: loads one ad and reports its progress in a status text.
#pragma once

#include <string>

#include "ads/AdIdentifiers.h"
#include "platform/AdService.h"
#include "platform/Component.h"

namespace jl {

class InterstitialScript : public Component,
                           public AdInitListener,
                           public AdLoadListener,
                           public AdShowListener {
  public:
    explicit InterstitialScript(ScreenContext& context) : Component(context) {}

    // The ads object that carries this controller: it starts only once that object is shown.
    static constexpr const char* kObjectName = "AdsManager";

    std::string _androidAdUnitId = ads::kInterstitialAndroid;
    std::string _iOsAdUnitId = ads::kInterstitialIos;
    std::string _adUnitId;
    std::string androidGameID = ads::kAndroidGameID;
    std::string iphoneGameID = ads::kIphoneGameID;
    std::string gameID;
    bool testMode = false;
    // "NA", "loading", "loaded", "failed", "displaying", "complete"; read by the match screens.
    std::string interstitalStatus = "NA";
    // An ad is ready to show.
    bool adLoaded() const { return interstitalStatus == "loaded"; }
    // The ad that was shown is over, watched or failed: the screen may go on.
    bool adOver() const { return interstitalStatus == "complete" || interstitalStatus == "failed"; }

    void created() override;
    void start() override;
    void update(const Frame& frame) override;
    NextChange nextChange() const override;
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

  private:
    void begin();

    ObjectHandle adsObject_;
    bool begun_ = false;
};

}  // namespace jl
