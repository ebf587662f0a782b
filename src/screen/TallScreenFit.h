// Lays a screen that is laid out in a 9:16 column out for a portrait screen taller than that
// (most phones of today) instead of leaving bands of cloth above and below it. The world shows
// the screen's whole height, centred between the safe edges; what the layout anchors to the top
// goes up to the top safe edge, what it anchors to the bottom goes down to the bottom one, so
// the extra height is shared equally by the gaps above and below the centre; sheets stretch
// over the whole height. The canvas panels do the same inside the rectangle each is fitted to.
// The screen is followed as it changes (a window resized, a browser's bars coming and going).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Device.h"
#include "platform/Scene.h"

namespace jl {

// How a screen of width x height pixels with the safe area (origin bottom left) is laid out: the
// world it shows and how far the top anchored objects go up (and the bottom ones down), in world
// units, and the safe band in pixels from the screen's top. A screen that is not portrait and
// taller than 9:16 shows the 9:16 column, unmoved.
struct TallFit {
    WorldView view;
    float shift = 0;
    float safeTop = 0, safeBottom = 0;
    bool tall() const { return view != WorldView{}; }
};
TallFit tallFitFor(int width, int height, Rect safe);

// A canvas panel in a frame of a tall screen: the canvas is scaled by the frame's width and
// centred in it, taller than the reference; the top anchored objects go up to the safe band's
// top and the bottom ones down to its bottom, and a sheet covers the whole screen (in canvas
// units).
struct CanvasFit {
    float up = 0, down = 0;
    float sheetY = kCanvasHeight / 2, sheetHeight = kCanvasHeight;
};
// The frame in pixels (left, top, right, bottom from the screen's top left) on a screen of the
// height; nothing moves in a frame no taller than 9:16.
CanvasFit canvasFitFor(const TallFit& fit, float left, float top, float right, float bottom,
                       float screenHeight);

class TallScreenFit : public Component {
  public:
    explicit TallScreenFit(ScreenContext& context)
        : Component(context), device_(&platform().device), scene_(&scene()) {}

    // Runs after the safe-area panels are fitted and before any controller starts.
    void created() override;
    void update(const Frame&) override;
    // Only a new screen size, safe area or panel frame moves anything.
    NextChange nextChange() const override;

  private:
    // What the fit was made for: the screen and its safe area...
    struct Inputs {
        int width = 0, height = 0;
        Rect safe;
    };
    // ...and each canvas object with a layout rectangle, with the rectangle it was fitted to.
    struct Framed {
        ObjectId id;
        std::optional<LayoutRect> applied;
    };
    Inputs inputsNow() const;
    // Whether anything the fit was made for differs now; asked every frame, so it builds nothing.
    bool inputsChanged() const;
    void apply();

    // The screen's device and scene, which stay for the component's life.
    const Device* device_;
    const Scene* scene_;
    Inputs applied_;
    TallFit fit_;
    // What was applied in each panel's frame, by the panel's object (none: the screen).
    std::map<std::uint32_t, CanvasFit> canvasFits_;
    std::vector<Framed> framed_;
};

}  // namespace jl
