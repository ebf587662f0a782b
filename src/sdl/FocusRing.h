// The keyboard focus ring: a white band around the focused control with a dark band just
// inside it. One of the two stands out on anything: the dark one on the white cards and on the
// yellow of the cells a card may take, the white one on the dark table and the dark corner
// cells, in colour and in greyscale. Neither is yellow, so it is never taken for the game's own
// marks (the yellow take rings, the selected card's frame).
#pragma once

#include <SDL.h>

#include "sdl/ViewMapping.h"

namespace jl::sdl {

// The ring's colours, outside in.
inline constexpr SDL_Color kFocusRingLight{255, 255, 255, 255};
inline constexpr SDL_Color kFocusRingDark{16, 14, 34, 255};

// Draws the ring around the box; `thickness` is each band's width in pixels.
void drawFocusRing(SDL_Renderer* renderer, const PixelRect& box, int thickness);

// The band width for a drawn area of that height (4 pixels on a 960-pixel screen).
int focusRingThickness(float screenHeight);

// The pixels the ring covers, for redrawing what lay under it.
SDL_Rect focusRingBounds(const PixelRect& box, int thickness);

}  // namespace jl::sdl
