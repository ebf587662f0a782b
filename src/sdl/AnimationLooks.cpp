// The looks of the named animations.
#include "sdl/AnimationLooks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jl::sdl {

namespace {

float clampUnit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float easeOutCubic(float p) {
    return 1 - std::pow(1 - p, 3.0f);
}
float easeOutBack(float p) {
    constexpr float c = 1.70158f;
    return 1 + (c + 1) * std::pow(p - 1, 3.0f) + c * std::pow(p - 1, 2.0f);
}

}  // namespace

Look lookOf(std::string_view animation, float time, float length, float size, float screenHeight) {
    Look look;
    float pi = std::numbers::pi_v<float>;
    if (length <= 0) length = 1;
    if (animation == "bounce") {
        float amplitude = size > 0 ? size * 0.3f : screenHeight * 0.01f;
        look.up = amplitude * std::abs(std::sin(pi * time / length));
    } else if (animation == "winnerTrophy" || animation == "winnerTrophySingle") {
        float p = clampUnit(time / 0.6f);
        look.scale = 0.2f + 0.8f * easeOutBack(p);
        look.alpha = clampUnit(p * 2.5f);
    } else if (animation == "slideIn") {
        float p = clampUnit(time / 0.4f);
        look.up = (1 - easeOutCubic(p)) * screenHeight;
    } else if (animation == "settingSlider") {
        // The settings slider drops out from under the header by its own height.
        look.up = -size * easeOutCubic(clampUnit(time / length));
    } else if (animation == "settingSliderClose") {
        look.up = -size * (1 - easeOutCubic(clampUnit(time / length)));
    } else if (animation == "pulse") {
        look.scale = 1 + 0.07f * std::sin(2 * pi * time / length);
    } else if (animation == "pickup") {
        look.pickup = clampUnit(time / length);
    } else if (animation == "jackShow" || animation == "swapShow") {
        // Pops in, holds so the card can be read, then grows and fades away.
        float p = clampUnit(time / length);
        if (p < 0.15f) {
            float q = p / 0.15f;
            look.scale = 0.5f + 0.5f * easeOutBack(q);
            look.alpha = clampUnit(q * 2);
        } else if (p > 0.75f) {
            float q = (p - 0.75f) / 0.25f;
            look.scale = 1 + 0.4f * q;
            look.alpha = 1 - q;
        }
    } else if (animation == "tickPop") {
        // Pops in, holds, and fades away at the end.
        float p = clampUnit(time / length);
        look.scale = p < 0.2f ? 0.3f + 0.7f * easeOutBack(p / 0.2f) : 1;
        look.alpha = p > 0.8f ? 1 - (p - 0.8f) / 0.2f : 1;
    } else if (animation == "chipSelect") {
        // Grows in over the store, holds so the new design can be seen, then fades.
        float p = clampUnit(time / length);
        look.scale = p < 0.2f ? 0.6f + 0.4f * easeOutBack(p / 0.2f) : 1;
        look.alpha = p < 0.1f ? p / 0.1f : (p > 0.8f ? 1 - (p - 0.8f) / 0.2f : 1);
    } else if (animation == "rewardPop") {
        float p = clampUnit(time / length);
        look.scale = 0.3f + 0.7f * easeOutBack(p);
        look.alpha = clampUnit(p * 3);
    } else if (animation == "treasureOpen") {
        // A jump and a wobble, as if the chest sprang open.
        float p = clampUnit(time / length);
        look.scale = 1 + 0.25f * std::sin(pi * p) * (1 - p);
        look.up = (size > 0 ? size * 0.15f : screenHeight * 0.02f) *
                  std::abs(std::sin(2 * pi * p)) * (1 - p);
    } else {
        look.known = false;
    }
    return look;
}

}  // namespace jl::sdl
