// The rewarded ad of the out-of-coins panel: a watched ad pays 2000 coins once the reward
// animation's sound has ended; an ad not watched to the end pays nothing and changes nothing.
#pragma once

#include <string>

#include "ads/AdIdentifiers.h"
#include "ads/AdWait.h"
#include "platform/AdService.h"
#include "platform/Component.h"

namespace jl {

class RewardedAds : public Component,
                    public AdInitListener,
                    public AdLoadListener,
                    public AdShowListener {
  public:
    explicit RewardedAds(ScreenContext& context) : Component(context) {}

    // The objects the layout places for it: the panel it closes and the reward animation.
    static constexpr const char* kPanelName = "noCoins";
    static constexpr const char* kRewardAnimName = "rewardAnim";
    static constexpr int kReward = 2000;
    // The panel's lines and its ad control, which say whether a video can come.
    static constexpr const char* kOfferName = "noCoinsOffer";
    static constexpr const char* kOtherWaysName = "noCoinsElse";
    // The 2000 coins a video pays, shown only while a video can come.
    static constexpr const char* kPictureName = "noCoinsPicture";
    static constexpr const char* kWatchControlName = "getCoins";

    std::string _androidAdUnitId = ads::kRewardedAndroid;
    std::string _iOSAdUnitId = ads::kRewardedIos;
    std::string _adUnitId;
    std::string androidGameID = ads::kAndroidGameID;
    std::string iphoneGameID = ads::kIphoneGameID;
    std::string gameID;
    bool testMode = false;

    // Read by opponent matching: an ad is ready; the ad was watched and has paid; the last ad
    // ended without paying (skipped, undetermined or failed to show), and the panel stays.
    bool loaded = false;
    bool rewarded = false;
    bool unpaid = false;
    ObjectHandle outOfCoins;
    ObjectHandle rewardAnim;
    bool showingAnim = false;
    ObjectHandle offer, otherWays, watchControl, picture;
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

  private:
    void endUnpaid();
    void showWaitingTexts();
};

}  // namespace jl
