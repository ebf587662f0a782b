// The viewport and the two space mappings.
#include "sdl/ViewMapping.h"

#include <algorithm>
#include <cmath>

namespace jl::sdl {

ViewMapping ViewMapping::fit(int drawableWidth, int drawableHeight, WorldView view) {
    ViewMapping m;
    m.drawableWidth_ = std::max(drawableWidth, 1);
    m.drawableHeight_ = std::max(drawableHeight, 1);
    if (!(view.height() > 0)) view = {};
    m.view_ = view;
    float w = static_cast<float>(m.drawableWidth_), h = static_cast<float>(m.drawableHeight_);
    float aspect = kWorldWidth / view.height();
    float vw = w, vh = h;
    if (w / h > aspect)
        vw = std::round(h * aspect);
    else
        vh = std::round(w / aspect);
    m.viewport_ = {std::floor((w - vw) / 2), std::floor((h - vh) / 2), vw, vh};
    return m;
}

SpaceMap ViewMapping::world() const {
    float unit = viewport_.w / kWorldWidth;
    // The world's origin lies as far down the viewport as the view's top is above it (half way
    // in a 9:16 view, whichever side the viewport's rounding took).
    return {unit, viewport_.x + viewport_.w / 2,
            viewport_.y + viewport_.h * view_.top / view_.height(), -1};
}

SpaceMap ViewMapping::canvas(float match) const {
    return canvasIn(viewport_, match);
}

PixelRect ViewMapping::frameOf(const std::optional<LayoutRect>& layout) const {
    if (!layout) return viewport_;
    float w = static_cast<float>(drawableWidth_), h = static_cast<float>(drawableHeight_);
    float left = std::max(layout->minX * w, viewport_.x),
          right = std::min(layout->maxX * w, viewport_.x + viewport_.w);
    float top = std::max((1 - layout->maxY) * h, viewport_.y),
          bottom = std::min((1 - layout->minY) * h, viewport_.y + viewport_.h);
    // A rectangle that misses the viewport (or is upside down) fits nothing: keep the viewport.
    if (right - left < 1 || bottom - top < 1) return viewport_;
    return {left, top, right - left, bottom - top};
}

SpaceMap ViewMapping::canvasIn(const PixelRect& frame, float match) {
    match = std::clamp(match, 0.0f, 1.0f);
    float byWidth = std::log(frame.w / kCanvasWidth), byHeight = std::log(frame.h / kCanvasHeight);
    float scale = std::exp(byWidth + (byHeight - byWidth) * match);
    // The viewport is rounded to whole pixels: less than a pixel over is no spill.
    if (kCanvasWidth * scale > frame.w + 1 || kCanvasHeight * scale > frame.h + 1)
        scale = std::exp(std::min(byWidth, byHeight));
    float originX = frame.x + (frame.w - kCanvasWidth * scale) / 2;
    float originY = frame.y + (frame.h - kCanvasHeight * scale) / 2;
    return {scale, originX, originY, 1};
}

}  // namespace jl::sdl
