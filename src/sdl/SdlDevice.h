// The desktop device: the window's size, a full safe area, Escape as the back key.
#pragma once

#include <string>

#include "platform/Device.h"

namespace jl {
class Log;
}

namespace jl::sdl {

class SdlDevice : public Device {
  public:
    explicit SdlDevice(Log& log) : log_(log) {}

    std::string modelName() const override { return model_; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    Orientation orientation() const override;
    Rect safeArea() const override;
    // A simulated device (--device) makes the window the development preview.
    bool isPreview() const override { return preview_; }
    PlatformKind platformKind() const override { return PlatformKind::Desktop; }
    Reachability reachability() const override { return network_; }
    std::string applicationId() const override { return "com.jackline.game"; }
    bool backKeyPressed() const override { return backKey_; }
    // A page cannot close its browser tab: there the game stays where it is.
    void quit() override { quitRequested_ = !inPage_; }
    void setInPage(bool inPage) { inPage_ = inPage; }
    // Opening an address cannot be confirmed on a desktop: it is asked for and logged.
    void openUrl(const std::string& url) override;
    // A screenshot script may show the game without network; so may the player's override.
    bool setNetworkForTesting(bool reachable) override {
        network_ = reachable ? Reachability::ViaLocalArea : Reachability::NotReachable;
        overridden_ = true;
        return true;
    }

    // The host's side.
    void setScreenSize(int width, int height);
    void setBackKey(bool down) { backKey_ = down; }
    bool quitRequested() const { return quitRequested_; }
    void setModelName(std::string model) { model_ = std::move(model); }
    void setPreview(bool preview) { preview_ = preview; }
    // The machine's own answer, asked again every couple of seconds of play unless the network
    // was set by hand (--offline, --online, F9).
    void pollNetwork(float seconds);
    void toggleNetwork() { setNetworkForTesting(network_ == Reachability::NotReachable); }
    bool networkOverridden() const { return overridden_; }

  private:
    Log& log_;
    int width_ = 540, height_ = 960;
    bool backKey_ = false;
    bool quitRequested_ = false;
    Reachability network_ = Reachability::ViaLocalArea;
    bool overridden_ = false;
    bool inPage_ = false;
    float sinceCheck_ = 1e9f;
    std::string model_ = "Desktop";
    bool preview_ = false;
};

// Whether an interface other than loopback is up and has an address.
bool machineIsOnline();

}  // namespace jl::sdl
