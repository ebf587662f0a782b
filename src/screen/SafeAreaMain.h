// Fits an interface panel into the device's safe area when the panel is created: the panel
// always reaches the bottom of the screen, and where the safe area is shorter than the screen
// its top edge goes up by a fixed number of pixels.
#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Device.h"

namespace jl {

// Devices whose safe area the development preview simulates.
enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

struct SimulatedDevice {
    SimDevice device;
    const char* name;
    int width, height;  // the device's screen in pixels, in the orientation it is held
    // Normalised safe areas (x, y, width, height as fractions of the screen): portrait, landscape.
    std::array<Rect, 2> safeArea;
};

// The simulated devices in table order; every one but None.
const std::array<SimulatedDevice, 4>& simulatedDevices();
// The entry for a device name ("iPhoneX" ...); none for an unknown name or "None".
const SimulatedDevice* findSimulatedDevice(std::string_view name);
const SimulatedDevice* findSimulatedDevice(SimDevice device);

// The safe area in pixels (origin bottom left): the device's own, or in the development preview
// the simulated device's, scaled to the screen.
// Read every frame by the tall-screen fit, so the device's own answer is given here.
Rect previewSafeAreaOf(const Device& device, SimDevice simulated);
inline Rect safeAreaOf(const Device& device, SimDevice simulated) {
    return device.isPreview() ? previewSafeAreaOf(device, simulated) : device.safeArea();
}

class SafeAreaMain : public Component {
  public:
    SafeAreaMain(ScreenContext& context, std::string panelName)
        : Component(context), panelName_(std::move(panelName)) {}

    // Pixels the top edge goes up on a device with a short safe area.
    static constexpr float kTopLift = 40, kTopLiftTutorial = 75;

    ObjectHandle Panel;
    Rect LastSafeArea{0, 0, 0, 0};
    std::array<int, 2> LastScreenSize{0, 0};
    Orientation LastOrientation = Orientation::AutoRotation;
    bool ConformX = true, ConformY = true;
    bool Logging = false;
    // The device the development preview simulates, one setting for every panel.
    static inline SimDevice Sim = SimDevice::None;

    void created() override;
    // No update: only taps (and the ad service's answers) change it.
    NextChange nextChange() const override { return NextChange::onInput(); }

    void Refresh();
    Rect GetSafeArea() const;
    void ApplySafeArea(Rect r);

  private:
    std::string panelName_;
};

}  // namespace jl
