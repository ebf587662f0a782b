// Safe-area fitting.
#include "screen/SafeAreaMain.h"

#include <cstdio>

#include "platform/Log.h"
#include "platform/Platform.h"

namespace jl {

namespace {

// Places a panel inside the part of the screen that is free of cut-outs. On creation the component
// finds its panel, and Refresh reads the safe area and hands it to ApplySafeArea, which turns
// pixels into anchor fractions. In the development preview the area can come from this table of
// fractions instead of the device.
const std::array<SimulatedDevice, 4> kDevices{{
    {SimDevice::iPhoneX,
     "iPhoneX",
     1125,
     2436,
     {Rect{0, 0.04187192f, 1, 0.9039409f}, Rect{0.054187194f, 0.056f, 0.89162564f, 0.944f}}},
    {SimDevice::iPhoneXsMax,
     "iPhoneXsMax",
     1242,
     2688,
     {Rect{0, 0.03794643f, 1, 0.9129464f},
      Rect{0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}}},
    // The two Pixel entries are held in landscape, the cut-out to the left or to the right.
    {SimDevice::Pixel3XL_LSL,
     "Pixel3XL_LSL",
     2960,
     1440,
     {Rect{0, 0, 1, 0.94222975f}, Rect{0, 0, 0.94222975f, 1}}},
    {SimDevice::Pixel3XL_LSR,
     "Pixel3XL_LSR",
     2960,
     1440,
     {Rect{0, 0, 1, 0.94222975f}, Rect{0.05777027f, 0, 0.94222975f, 1}}},
}};

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

const std::array<SimulatedDevice, 4>& simulatedDevices() {
    return kDevices;
}

const SimulatedDevice* findSimulatedDevice(std::string_view name) {
    for (const SimulatedDevice& d : kDevices) {
        if (name == d.name) return &d;
    }
    return nullptr;
}

// SimDevice::None has no entry, so it gives nullptr, which previewSafeAreaOf takes as a sign to
// use the device's own area.
const SimulatedDevice* findSimulatedDevice(SimDevice device) {
    for (const SimulatedDevice& d : kDevices) {
        if (d.device == device) return &d;
    }
    return nullptr;
}

void SafeAreaMain::created() {
    ObjectHandle object = scene().find(panelName_);
    SceneObject* panel = object.get();
    if (!panel || !panel->layoutRect) {
        platform().log.write("Cannot apply the safe area: " + panelName_ +
                             " has no layout rectangle");
        object.destroy();
        return;
    }
    // Panel must be set before Refresh, because ApplySafeArea writes the anchors through it.
    Panel = object;
    Refresh();
}

void SafeAreaMain::Refresh() {
    Rect safe = GetSafeArea();
    const Device& device = platform().device;
    std::array<int, 2> size{device.screenWidth(), device.screenHeight()};
    if (safe == LastSafeArea && size == LastScreenSize && device.orientation() == LastOrientation)
        return;
    LastScreenSize = size;
    LastOrientation = device.orientation();
    ApplySafeArea(safe);
}

Rect previewSafeAreaOf(const Device& device, SimDevice simulatedDevice) {
    const SimulatedDevice* simulated = findSimulatedDevice(simulatedDevice);
    if (!simulated) return device.safeArea();
    float w = static_cast<float>(device.screenWidth()),
          h = static_cast<float>(device.screenHeight());
    // Entry 0 is portrait and 1 landscape; a square screen counts as landscape. For iPhoneX at
    // 1125 by 2436 the portrait entry gives y = 102 and height = 2202 pixels.
    Rect n = simulated->safeArea[device.screenWidth() < device.screenHeight() ? 0 : 1];
    return {n.x * w, n.y * h, n.width * w, n.height * h};
}

Rect SafeAreaMain::GetSafeArea() const {
    return safeAreaOf(platform().device, Sim);
}

void SafeAreaMain::ApplySafeArea(Rect r) {
    const int screenW = platform().device.screenWidth(), screenH = platform().device.screenHeight();
    const float W = static_cast<float>(screenW), H = static_cast<float>(screenH);
    // An area as high as the screen gets no lift. With y = 102, height 2202 and H = 2436, y
    // becomes 142 and the top anchor 2344 / 2436, about 0.962 instead of 0.946. r is a copy and
    // Refresh passes a newly read area, so lifts do not add up over repeated calls.
    if (r.height != H) r.y += screenId() == "DemoMainGame" ? kTopLiftTutorial : kTopLift;
    LastSafeArea = r;
    if (!ConformX) {
        r.x = 0;
        r.width = W;
    }
    // Runs after the lift, so a panel that does not conform in Y spans the full height without it.
    if (!ConformY) {
        r.y = 0;
        r.height = H;
    }
    // Keeps a screen size of zero out of the divisions below.
    if (screenW >= 1 && screenH >= 1) {
        // The bottom inset is never applied: the panel reaches the bottom edge.
        LayoutRect anchors{r.x / W, 0, (r.x + r.width) / W, (r.y + r.height) / H};
        // The handle is resolved again on each call; if the panel is gone or an anchor is
        // negative, the previous rectangle stays.
        if (SceneObject* panel = Panel.get();
            panel && anchors.minX >= 0 && anchors.maxX >= 0 && anchors.maxY >= 0)
            panel->layoutRect = anchors;
    }
    if (Logging) {
        platform().log.write(
            "New safe area applied to " + Panel.name() + ": x=" + number(r.x) +
            ", y=" + number(r.y) + ", w=" + number(r.width) + ", h=" + number(r.height) +
            " on full extents w=" + std::to_string(screenW) + ", h=" + std::to_string(screenH));
    }
}

}  // namespace jl
