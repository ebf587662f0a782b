// The keyboard focus ring: a bright band around the focused control with a dark band just
// inside it, so that one of the two stands out on any background.
#pragma once

#include <SDL.h>

#include "sdl/ViewMapping.h"

namespace jl::sdl {

// Draws the ring around the box; `thickness` is each band's width in pixels.
void drawFocusRing(SDL_Renderer* renderer, const PixelRect& box, int thickness);

// The band width for a drawn area of that height (3 pixels on a 960-pixel screen).
int focusRingThickness(float screenHeight);

// The pixels the ring covers, for redrawing what lay under it.
SDL_Rect focusRingBounds(const PixelRect& box, int thickness);

}  // namespace jl::sdl
