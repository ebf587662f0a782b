// The viewport and the two space mappings.
#include "sdl/ViewMapping.h"

#include <algorithm>
#include <cmath>

namespace jl::sdl {

ViewMapping ViewMapping::fit(int drawableWidth, int drawableHeight) {
    ViewMapping m;
    m.drawableWidth_ = std::max(drawableWidth, 1);
    m.drawableHeight_ = std::max(drawableHeight, 1);
    float w = static_cast<float>(m.drawableWidth_), h = static_cast<float>(m.drawableHeight_);
    float aspect = kWorldWidth / kWorldHeight;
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
    return {unit, viewport_.x + viewport_.w / 2, viewport_.y + viewport_.h / 2, -1};
}

SpaceMap ViewMapping::canvas(float match) const {
    match = std::clamp(match, 0.0f, 1.0f);
    float byWidth = std::log(viewport_.w / kCanvasWidth),
          byHeight = std::log(viewport_.h / kCanvasHeight);
    float scale = std::exp(byWidth + (byHeight - byWidth) * match);
    float originX = viewport_.x + (viewport_.w - kCanvasWidth * scale) / 2;
    float originY = viewport_.y + (viewport_.h - kCanvasHeight * scale) / 2;
    return {scale, originX, originY, 1};
}

}  // namespace jl::sdl
