// Particle motion: sparks thrown out and slowing, confetti falling and tumbling, coins arcing.
#include "sdl/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jl::sdl {

namespace {

// A small hash for the look of effects; the game's random source is not touched by drawing.
float hashUnit(std::uint32_t seed, std::uint32_t i, std::uint32_t salt) {
    // Each input has its own multiplier, so that seed, particle and salt do not cancel each other.
    // The constant added to i keeps particle 0 from contributing nothing. The unsigned products
    // wrap around by design.
    std::uint32_t h = seed * 0x9e3779b1u ^ (i + 0x7f4a7c15u) * 0x85ebca77u ^ salt * 0xc2b2ae3du;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // The low 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return (h & 0xffffff) / 16777216.0f;
}

const Color kConfettiColours[] = {{1, 0.3f, 0.3f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1, 1},
                                  {0.5f, 1, 0.4f, 1}, {1, 0.5f, 0.9f, 1},  {1, 1, 1, 1}};

}  // namespace

// Works from its arguments alone, so any moment can be asked for in any order. Each random
// property has its own salt, from 1 to 11; reusing one would tie two properties together.
std::vector<Particle> particlesAt(ParticleKind kind, std::uint32_t seed, float time, float duration,
                                  Color colour, float unit) {
    std::vector<Particle> out;
    float pi = std::numbers::pi_v<float>;
    if (duration <= 0) duration = 1;
    switch (kind) {
        case ParticleKind::Burst: {
            float p = std::clamp(time / duration, 0.0f, 1.0f);
            for (std::uint32_t i = 0; i < 22; ++i) {
                // Each spark stays in its own 22nd of the circle, shifted by at most 0.6 of that
                // sector.
                float angle = 2 * pi * (i + hashUnit(seed, i, 1) * 0.6f) / 22;
                float reach = (4 + 6 * hashUnit(seed, i, 2)) * unit;
                // Fast at first, then slowing: halfway through, 1 - 0.5^2.5 puts the spark at
                // about 82% of its reach.
                float travelled = reach * (1 - std::pow(1 - p, 2.5f));
                Particle spark;
                spark.x = std::cos(angle) * travelled;
                spark.y = std::sin(angle) * travelled;
                spark.size = (1.6f - p) * unit * (0.8f + 0.6f * hashUnit(seed, i, 3));
                spark.alpha = 1 - p;
                spark.colour = colour;
                out.push_back(spark);
            }
            break;
        }
        case ParticleKind::Confetti: {
            for (std::uint32_t i = 0; i < 70; ++i) {
                float period = 2.2f + 1.6f * hashUnit(seed, i, 4);
                float phase = hashUnit(seed, i, 5);
                // The remainder starts a piece again at the top after each period of 2.2 to 3.8
                // seconds; duration plays no part here.
                float fall = std::fmod(time / period + phase, 1.0f);
                Particle piece;
                piece.x = hashUnit(seed, i, 6) + 0.04f * std::sin(time * 2.5f + i);
                // Runs from -0.05 to 1.05, so the jump back happens outside the viewport.
                piece.y = fall * 1.1f - 0.05f;
                piece.size = 0.012f + 0.01f * hashUnit(seed, i, 7);
                piece.stretch =
                    0.25f + 0.75f * std::abs(std::cos(time * (3 + 3 * hashUnit(seed, i, 8)) + i));
                piece.colour = kConfettiColours[i % std::size(kConfettiColours)];
                out.push_back(piece);
            }
            break;
        }
        case ParticleKind::Coins: {
            for (std::uint32_t i = 0; i < 14; ++i) {
                float start = 0.25f * duration * hashUnit(seed, i, 9);
                float t = time - start;
                // Coins start spread over the first quarter of the duration, so early calls return
                // fewer than 14.
                if (t < 0) continue;
                float vx = (hashUnit(seed, i, 10) - 0.5f) * 50,
                      vy = 45 + 30 * hashUnit(seed, i, 11);
                Particle coin;
                coin.x = vx * t * unit;
                // With vy at 60 a coin peaks 15 units up after half a second and is back at its
                // starting height after one.
                coin.y = (vy * t - 60 * t * t) * unit;
                coin.size = 3.2f * unit;
                // Measured on the effect's time, not the coin's, so the coins fade together over
                // the last quarter.
                coin.alpha = std::clamp((duration - time) / (0.25f * duration), 0.0f, 1.0f);
                coin.stretch = 0.3f + 0.7f * std::abs(std::cos(t * 9 + i));
                coin.colour = {1, 0.8f, 0.15f, 1};
                out.push_back(coin);
            }
            break;
        }
    }
    return out;
}

}  // namespace jl::sdl
