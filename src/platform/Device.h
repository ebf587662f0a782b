// Facts about the device and the few things the game asks of it.
#pragma once

#include <string>
#include <vector>

namespace jl {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin at the bottom left
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Orientation {
    AutoRotation,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight
};
enum class PlatformKind { Android, IPhone, Desktop };
enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

class Device {
  public:
    virtual ~Device() = default;
    virtual std::string modelName() const = 0;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual Orientation orientation() const = 0;
    virtual Rect safeArea() const = 0;
    virtual bool isPreview() const = 0;  // the development preview, with simulated devices
    virtual PlatformKind platformKind() const = 0;
    virtual Reachability reachability() const = 0;
    // Whether any network is there: the one question most of the game asks of it.
    bool reachable() const { return reachability() != Reachability::NotReachable; }
    virtual std::string applicationId() const = 0;
    // True in the frame in which the back key (Escape on a desktop) went down.
    virtual bool backKeyPressed() const = 0;
    virtual void quit() = 0;
    virtual void openUrl(const std::string& url) = 0;
    // Tests and tools switch the network of a device that lets them; false when it does not.
    virtual bool setNetworkForTesting(bool) { return false; }
};

// A device whose every answer a test or tool sets.
class HeadlessDevice : public Device {
  public:
    std::string model = "Headless";
    int width = 1080, height = 1920;
    Orientation screenOrientation = Orientation::Portrait;
    Rect safe{0, 0, 1080, 1920};
    bool preview = false;
    PlatformKind kind = PlatformKind::Android;
    Reachability network = Reachability::ViaLocalArea;
    std::string appId = "com.jackline.game";
    bool backKey = false;
    int quits = 0;
    std::vector<std::string> openedUrls;

    std::string modelName() const override { return model; }
    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }
    Orientation orientation() const override { return screenOrientation; }
    Rect safeArea() const override { return safe; }
    bool isPreview() const override { return preview; }
    PlatformKind platformKind() const override { return kind; }
    Reachability reachability() const override { return network; }
    std::string applicationId() const override { return appId; }
    bool backKeyPressed() const override { return backKey; }
    void quit() override { ++quits; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    bool setNetworkForTesting(bool reachable) override {
        network = reachable ? Reachability::ViaLocalArea : Reachability::NotReachable;
        return true;
    }
};

}  // namespace jl
