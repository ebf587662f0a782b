// How each named animation looks: a scale, an offset and a fade over its time, applied by the
// renderer to the animated object and everything under it.
#pragma once

#include <string_view>

namespace jl::sdl {

struct Look {
    float scale = 1;
    float up = 0;  // offset towards the top of the screen, in the object's space units
    float alpha = 1;
    float pickup = -1;  // 0..1 while a card-draw flourish runs, else negative
    bool known = true;
};

// time: seconds since the animation started; length: its length in seconds; size: the object's
// height in its space units (0 if none); screenHeight: the height of the visible space in those
// units.
Look lookOf(std::string_view animation, float time, float length, float size, float screenHeight);

}  // namespace jl::sdl
