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

    std::string modelName() const override { return "Desktop"; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    Orientation orientation() const override;
    Rect safeArea() const override;
    bool isPreview() const override { return false; }
    PlatformKind platformKind() const override { return PlatformKind::Desktop; }
    Reachability reachability() const override { return network_; }
    std::string applicationId() const override { return "com.jackline.game"; }
    bool backKeyPressed() const override { return backKey_; }
    void quit() override { quitRequested_ = true; }
    // Opening an address cannot be confirmed on a desktop: it is asked for and logged.
    void openUrl(const std::string& url) override;
    // A screenshot script may show the game without network.
    bool setNetworkForTesting(bool reachable) override {
        network_ = reachable ? Reachability::ViaLocalArea : Reachability::NotReachable;
        return true;
    }

    // The host's side.
    void setScreenSize(int width, int height);
    void setBackKey(bool down) { backKey_ = down; }
    bool quitRequested() const { return quitRequested_; }

  private:
    Log& log_;
    int width_ = 540, height_ = 960;
    bool backKey_ = false;
    bool quitRequested_ = false;
    Reachability network_ = Reachability::ViaLocalArea;
};

}  // namespace jl::sdl
