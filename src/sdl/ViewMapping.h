// From world units and canvas pixels to the pixels of the window: the letterboxed viewport of
// the world rectangle the screen shows (9:16, or taller for a screen laid out for a taller
// phone), the camera that fits that rectangle into it, and the canvas scaler, which fits a panel
// into its layout rectangle (the safe area) where it has one.
#pragma once

#include <optional>

#include "platform/Scene.h"

namespace jl::sdl {

inline constexpr float kDefaultCanvasMatch = 0.5f;

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

// One space as the window sees it: pixel = origin + coordinate x scale, y flipped for world space.
struct SpaceMap {
    float scale = 1;
    float originX = 0, originY = 0;
    float ySign = 1;  // -1 for world space (y up)
    float toPixelX(float x) const { return originX + x * scale; }
    float toPixelY(float y) const { return originY + ySign * y * scale; }
    float fromPixelX(float px) const { return (px - originX) / scale; }
    float fromPixelY(float py) const { return (py - originY) / (ySign * scale); }
};

class ViewMapping {
  public:
    ViewMapping() = default;
    // The largest rectangle of the world view's shape centred in the drawable (9:16 by default).
    static ViewMapping fit(int drawableWidth, int drawableHeight, WorldView view = {});

    const PixelRect& viewport() const { return viewport_; }
    const WorldView& worldView() const { return view_; }
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    SpaceMap world() const;
    // The reference canvas scaled by the width-or-height match factor (0: by width, 1: by
    // height, blended in log space between), centred in the viewport.
    SpaceMap canvas(float match) const;
    // Where a panel with the layout rectangle is drawn: the rectangle (fractions of the window,
    // origin bottom left) in window pixels, cut to the viewport. The viewport without one.
    PixelRect frameOf(const std::optional<LayoutRect>& layout) const;
    // The reference canvas scaled by the match factor into the frame, centred in it, and never
    // larger than the frame shows whole: the panels' positions are absolute, so a canvas that
    // spilt over its frame would put the controls at its edges where the fitting keeps them out.
    static SpaceMap canvasIn(const PixelRect& frame, float match);

  private:
    PixelRect viewport_;
    WorldView view_;
    int drawableWidth_ = 0, drawableHeight_ = 0;
};

}  // namespace jl::sdl
