// The outside ad service as the game reaches it. Callbacks are queued and delivered on the
// game thread at the start of a frame (deliverPending), never from inside a call.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/NextChange.h"

namespace jl {

enum class ShowCompletion { Skipped, Completed, Unknown };
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Center
};

class AdInitListener {
  public:
    virtual ~AdInitListener() = default;
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(const std::string& error, const std::string& message) = 0;
};

class AdLoadListener {
  public:
    virtual ~AdLoadListener() = default;
    virtual void onAdLoaded(const std::string& placement) = 0;
    virtual void onAdFailedToLoad(const std::string& placement, const std::string& error,
                                  const std::string& message) = 0;
};

class AdShowListener {
  public:
    virtual ~AdShowListener() = default;
    virtual void onShowStart(const std::string& placement) = 0;
    virtual void onShowClick(const std::string& placement) = 0;
    virtual void onShowFailure(const std::string& placement, const std::string& error,
                               const std::string& message) = 0;
    virtual void onShowComplete(const std::string& placement, ShowCompletion state) = 0;
};

struct BannerCallbacks {
    // The component the callbacks belong to: forget(owner) drops the ones still queued.
    const void* owner = nullptr;
    std::function<void()> loaded;
    std::function<void(const std::string&)> error;
    std::function<void()> clicked, shown, hidden;
};

class AdService {
  public:
    virtual ~AdService() = default;
    virtual void initialize(const std::string& gameId, bool testMode, AdInitListener* listener) = 0;
    virtual bool isInitialized() const = 0;
    virtual void load(const std::string& placement, AdLoadListener* listener) = 0;
    virtual void show(const std::string& placement, AdShowListener* listener) = 0;
    virtual void setBannerPosition(BannerPosition position) = 0;
    virtual void loadBanner(const std::string& placement, BannerCallbacks callbacks) = 0;
    virtual void showBanner(const std::string& placement, BannerCallbacks callbacks) = 0;
    virtual bool isBannerLoaded() const = 0;
    virtual void hideBanner() = 0;
    // A screen going away: its listeners must no longer be called.
    virtual void forget(const void* listener) = 0;
    // Runs the queued callbacks; the host calls this at the start of every frame.
    virtual void deliverPending() = 0;
    // When the next callback is due: now while one is queued for the next frame, after the
    // delay of the first one that waits, on input when none is asked for.
    virtual NextChange nextChange() const = 0;
};

// An ad service whose outcomes a test or tool sets. Every request answers at the next
// delivery with the outcome configured at the time of the request.
class ScriptedAdService : public AdService {
  public:
    bool initSucceeds = true;
    bool loadSucceeds = true;
    bool showSucceeds = true;
    ShowCompletion completion = ShowCompletion::Completed;
    bool bannerLoads = true;

    void initialize(const std::string& gameId, bool testMode, AdInitListener* listener) override;
    bool isInitialized() const override { return initialized_; }
    void load(const std::string& placement, AdLoadListener* listener) override;
    void show(const std::string& placement, AdShowListener* listener) override;
    void setBannerPosition(BannerPosition position) override { bannerPosition = position; }
    void loadBanner(const std::string& placement, BannerCallbacks callbacks) override;
    void showBanner(const std::string& placement, BannerCallbacks callbacks) override;
    bool isBannerLoaded() const override { return bannerLoaded_; }
    void hideBanner() override { bannerShown = false; }
    void forget(const void* listener) override;
    void deliverPending() override;
    NextChange nextChange() const override {
        return pending_.empty() ? NextChange::onInput() : NextChange::now();
    }

    BannerPosition bannerPosition = BannerPosition::TopCenter;
    bool bannerShown = false;
    std::vector<std::string> calls;  // "initialize", "load Interstitial_Android", ... in order

  private:
    struct Pending {
        const void* listener;
        std::function<void()> run;
    };
    void enqueue(const void* listener, std::function<void()> run);

    bool initialized_ = false;
    bool bannerLoaded_ = false;
    std::deque<Pending> pending_;
};

}  // namespace jl
