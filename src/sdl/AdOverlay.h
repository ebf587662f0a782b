// What the simulated ad service and the device preview put on top of the game: the full-screen
// simulated ad with its countdown and close control, the banner strip, and the dark bands of a
// simulated device's unsafe edges.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/Device.h"
#include "sdl/ViewMapping.h"

namespace jl::sdl {

class FontSet;
class SimulatedAdService;

class AdOverlay {
  public:
    AdOverlay(SimulatedAdService& ads, FontSet& fonts) : ads_(ads), fonts_(fonts) {}

    // The unsafe edges to darken: a normalised safe area (origin bottom left), or none.
    void setSimulatedSafeArea(std::optional<Rect> normalised) { safeArea_ = normalised; }

    // Drawn after the scene, over the whole output; viewport is where the game is drawn.
    void draw(SDL_Renderer* renderer, int width, int height, const PixelRect& viewport);
    // While an ad shows it takes every press: true when the press was its own (it always is
    // then); a press on the close control ends the ad.
    bool press(float x, float y);
    bool covering() const;

  private:
    void text(SDL_Renderer* renderer, const std::string& line, float cx, float cy, int size,
              SDL_Color colour);

    SimulatedAdService& ads_;
    FontSet& fonts_;
    std::optional<Rect> safeArea_;
    SDL_FRect close_{};
    float maxWidth_ = 0;  // the widest a line of text may be drawn, in pixels
};

}  // namespace jl::sdl
