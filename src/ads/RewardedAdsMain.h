// The rewarded ad behind the double-up controls: it pays nothing itself and only reports that
// the ad was watched to the end.
#pragma once

#include <string>

#include "ads/RewardedAd.h"

namespace jl {

class RewardedAdsMain : public RewardedAd {
  public:
    explicit RewardedAdsMain(ScreenContext& context) : RewardedAd(context) {}

    // `loaded` and `rewarded` are read by the main menu and the store every frame.
    // What the cover over the double-up control says while no ad is ready; the screen's own
    // controller decides when the cover is up.
    static constexpr const char* kWaitingControlName = "maskDoubleUp";
    ObjectHandle waitingControl;

    void created() override;
    void start() override;
    void update(const Frame& frame) override;
    NextChange nextChange() const override;
    void tap(ObjectHandle control) override;

    void ShowAd();

    void onInitializationComplete() override;
    void onShowComplete(const std::string& placement, ShowCompletion state) override;

  private:
    // A failed show pays nothing, but the ad stays loaded: the next tap shows it again.
    void afterFailedShow() override { rewarded = false; }
};

}  // namespace jl
