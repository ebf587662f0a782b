// The keyboard focus ring.
#include "sdl/FocusRing.h"

#include <algorithm>
#include <cmath>

namespace jl::sdl {

namespace {

// A frame of the given width just inside the rectangle.
void frame(SDL_Renderer* renderer, const SDL_Rect& r, int width, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    // Half the shorter side is the limit, so opposite bands never overlap: a 10 by 5 box asked for
    // 4 gets 2. A box under two pixels gets no frame.
    const int w = std::min(width, std::min(r.w, r.h) / 2);
    if (w <= 0) return;
    const SDL_Rect bands[] = {{r.x, r.y, r.w, w},
                              {r.x, r.y + r.h - w, r.w, w},
                              {r.x, r.y + w, w, r.h - 2 * w},
                              {r.x + r.w - w, r.y + w, w, r.h - 2 * w}};
    SDL_RenderFillRects(renderer, bands, 4);
}

SDL_Rect pixels(const PixelRect& box) {
    // Both edges are rounded and the size taken between them, so boxes that share an edge still
    // meet: x 10.4 with w 5.2 covers 10 to 16, six pixels wide.
    const int x = static_cast<int>(std::lround(box.x)), y = static_cast<int>(std::lround(box.y));
    return {x, y, static_cast<int>(std::lround(box.x + box.w)) - x,
            static_cast<int>(std::lround(box.y + box.h)) - y};
}

}  // namespace

int focusRingThickness(float screenHeight) {
    // Heights below 360 would round to one pixel or none, so two is the floor.
    return std::max(2, static_cast<int>(std::lround(screenHeight / 240)));
}

SDL_Rect focusRingBounds(const PixelRect& box, int thickness) {
    SDL_Rect r = pixels(box);
    return {r.x - thickness, r.y - thickness, r.w + 2 * thickness, r.h + 2 * thickness};
}

void drawFocusRing(SDL_Renderer* renderer, const PixelRect& box, int thickness) {
    SDL_BlendMode mode;
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    // The bands overwrite what is there; the caller's blend mode is put back at the end, but the
    // draw colour stays changed.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // The light band outside the control's edge, the dark one inside it.
    frame(renderer, focusRingBounds(box, thickness), thickness, kFocusRingLight);
    frame(renderer, pixels(box), thickness, kFocusRingDark);
    SDL_SetRenderDrawBlendMode(renderer, mode);
}

}  // namespace jl::sdl
