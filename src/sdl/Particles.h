// Particle effects as positions over time: bursts, confetti and coins. Each effect's look is fixed
// by a seed, so a replayed frame draws the same sparks.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Scene.h"

namespace jl::sdl {

struct Particle {
    float x = 0, y = 0;  // burst and coins: offset from the effect in space units (y up);
                         // confetti: 0..1 across and down the viewport
    float size = 1;      // space units (confetti: fraction of the viewport width)
    float alpha = 1;
    float stretch = 1;  // width over height, for tumbling confetti
    Color colour;
};

// unit: the size of one world unit in the effect's space (1 in world space, 10 in canvas pixels).
std::vector<Particle> particlesAt(ParticleKind kind, std::uint32_t seed, float time, float duration,
                                  Color colour, float unit);

}  // namespace jl::sdl
