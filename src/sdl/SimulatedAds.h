// The window's ad service: no network, no real ads. It answers every request after a short
// delay of game time, and a shown interstitial or rewarded ad is an on-screen overlay that the
// player watches or closes. How it answers is set from the command line (--ads).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdService.h"

namespace jl {
class Device;
}

namespace jl::sdl {

enum class AdOutcome { Fill, NoFill, FailInit, FailShow, Skip, Slow };

// "fill", "nofill", "fail-init", "fail-show", "skip", "slow"; none for another word.
std::optional<AdOutcome> adOutcomeNamed(const std::string& name);

class SimulatedAdService : public AdService {
  public:
    SimulatedAdService(const Device& device, AdOutcome outcome)
        : device_(device), outcome_(outcome) {}

    // Seconds an answer takes, and how long a shown ad runs before it can end by itself.
    float answerDelay() const { return outcome_ == AdOutcome::Slow ? 3.0f : 0.3f; }
    static constexpr float kAdLength = 5.0f;

    void initialize(const std::string& gameId, bool testMode, AdInitListener* listener) override;
    bool isInitialized() const override { return initialized_; }
    void load(const std::string& placement, AdLoadListener* listener) override;
    void show(const std::string& placement, AdShowListener* listener) override;
    void setBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
    void loadBanner(const std::string& placement, BannerCallbacks callbacks) override;
    void showBanner(const std::string& placement, BannerCallbacks callbacks) override;
    bool isBannerLoaded() const override { return bannerLoaded_; }
    void hideBanner() override { bannerShown_ = false; }
    void forget(const void* listener) override;
    void deliverPending() override;
    // A shown ad counts down every frame; otherwise the first answer that waits is the next.
    NextChange nextChange() const override;

    // The window's side: game time passes (the frame's time, not the wall clock), and the
    // player closes the overlay.
    void advance(float seconds);
    void closeAd();

    // What the overlay shows.
    struct Showing {
        std::string placement;
        AdShowListener* listener;
        float remaining;
    };
    const std::optional<Showing>& showing() const { return showing_; }
    bool bannerShown() const { return bannerShown_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }
    AdOutcome outcome() const { return outcome_; }

  private:
    // The service's own change runs whatever becomes of the listener; the listener's part is
    // dropped when its screen goes.
    struct Pending {
        double due;
        const void* listener;
        std::function<void()> own, run;
    };
    void later(const void* listener, std::function<void()> run, float delay,
               std::function<void()> own = nullptr);
    void finish(ShowCompletion state);
    bool online() const;

    const Device& device_;
    AdOutcome outcome_;
    double time_ = 0;
    bool initialized_ = false;
    std::map<std::string, bool> loaded_;  // placement -> an ad is ready
    bool bannerLoaded_ = false, bannerShown_ = false;
    BannerPosition bannerPosition_ = BannerPosition::TopCenter;
    std::optional<Showing> showing_;
    std::vector<Pending> pending_;
};

}  // namespace jl::sdl
