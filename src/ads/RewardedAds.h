// The rewarded ad of the out-of-coins panel: a watched ad pays 2000 coins once the reward
// animation's sound has ended; an ad not watched to the end pays nothing and changes nothing.
#pragma once

#include <string>

#include "ads/RewardedAd.h"

namespace jl {

class RewardedAds : public RewardedAd {
  public:
    explicit RewardedAds(ScreenContext& context) : RewardedAd(context) {}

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

    // Read by opponent matching, with `loaded` and `rewarded` (here: watched and paid): the
    // last ad ended without paying (skipped, undetermined or failed to show), and the panel
    // stays.
    bool unpaid = false;
    ObjectHandle outOfCoins;
    ObjectHandle rewardAnim;
    bool showingAnim = false;
    ObjectHandle offer, otherWays, watchControl, picture;

    void created() override;
    void start() override;
    void update(const Frame& frame) override;
    void tap(ObjectHandle control) override;
    std::optional<std::string> field(std::string_view name) const override;

    void ShowAd();

    void onInitializationComplete() override {}
    void onShowComplete(const std::string& placement, ShowCompletion state) override;

  private:
    // A failed show ends unpaid, as a skipped one does: the panel stays, the ad is used up,
    // and the player may try again.
    void afterFailedShow() override { endUnpaid(); }
    void endUnpaid();
    void showWaitingTexts();
};

}  // namespace jl
