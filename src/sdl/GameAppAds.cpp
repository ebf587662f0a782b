// The window's side of the ads and of the device preview: the command line's device, the
// network, and the simulated ad that holds the game while it shows.
#include <algorithm>
#include <cmath>

#include "screen/SafeAreaMain.h"
#include "sdl/GameApp.h"

namespace jl::sdl {

namespace {

// A simulated device's window: its own shape, small enough for a desktop screen.
constexpr int kPreviewLongSide = 900;

}  // namespace

void GameApp::setUpDevice() {
    SdlDevice& device = services_->device;
    if (!options_.model.empty()) device.setModelName(options_.model);
    if (options_.online) device.setNetworkForTesting(*options_.online);
    if (const SimulatedDevice* d = findSimulatedDevice(options_.device)) {
        SafeAreaMain::Sim = d->device;
        device.setPreview(true);
        if (!options_.sizeGiven) {
            float k = static_cast<float>(kPreviewLongSide) / std::max(d->width, d->height);
            options_.width = static_cast<int>(std::lround(d->width * k));
            options_.height = static_cast<int>(std::lround(d->height * k));
        }
    }
}

// The game's time for this frame: none while a simulated ad covers it, so no countdown of the
// match runs on behind the ad. The ad service's own delays count the frame's time either way.
float GameApp::gameTimeOf(float delta) {
    services_->device.pollNetwork(delta);
    services_->ads.advance(delta);
    return adOverlay_->covering() ? 0.0f : delta;
}

// While an ad shows every press and key is its own; Escape closes it like its close control.
bool GameApp::adTakesEvent(const SDL_Event& event) {
    if (!adOverlay_ || !adOverlay_->covering()) return false;
    auto [sx, sy] = display_->pointScale();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID)
                adOverlay_->press(static_cast<float>(event.button.x) * sx,
                                  static_cast<float>(event.button.y) * sy);
            return true;
        case SDL_FINGERDOWN: {
            auto [w, h] = display_->drawableSize();
            adOverlay_->press(event.tfinger.x * static_cast<float>(w),
                              event.tfinger.y * static_cast<float>(h));
            return true;
        }
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                services_->ads.closeAd();
            return event.key.keysym.sym != SDLK_F11;
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_TEXTINPUT:
            return true;
        default:
            return false;
    }
}

}  // namespace jl::sdl
