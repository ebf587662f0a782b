// The connection watch of a match screen: switches the screen's ads on once the network and the
// ad service are there, and in random mode shows the connection-lost panel while the network is
// gone.
#pragma once

#include <string>

#include "ads/AdIdentifiers.h"
#include "platform/AdService.h"
#include "platform/Component.h"

namespace jl {

class ConnectionLostScript : public Component, public AdInitListener {
  public:
    explicit ConnectionLostScript(ScreenContext& context) : Component(context) {}

    static constexpr const char* kRetryButton = "connectionLostButton";
    static constexpr float kFirstCheck = 5, kCheckEvery = 10, kCheckWhileLost = 0.5f;

    ObjectHandle connectionLost, reconnectText, AdsManager;
    std::string sound = "on";
    std::string randomMode;
    float intTimeRemaining = kFirstCheck;
    bool intTimerIsRunning = true;
    bool adsInit = false;
    std::string androidGameID = ads::kAndroidGameID;
    std::string iphoneGameID = ads::kIphoneGameID;
    std::string gameID;
    bool testMode = false;

    void created() override;
    void start() override;
    void update(const Frame& frame) override;
    // The next look at the network.
    NextChange nextChange() const override;
    void tap(ObjectHandle control) override;
    std::optional<std::string> field(std::string_view name) const override;

    void onInitializationComplete() override;
    void onInitializationFailed(const std::string& error, const std::string& message) override;

  private:
    void timerStep(const Frame& frame);
};

}  // namespace jl
