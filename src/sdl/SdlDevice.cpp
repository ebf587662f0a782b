// The desktop device.
#include "sdl/SdlDevice.h"

#include <SDL.h>

#include "platform/Log.h"

namespace jl::sdl {

Orientation SdlDevice::orientation() const {
    return width_ > height_ ? Orientation::LandscapeLeft : Orientation::Portrait;
}

Rect SdlDevice::safeArea() const {
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void SdlDevice::setScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void SdlDevice::openUrl(const std::string& url) {
    // SDL reports success even where no handler exists, so the log line is all we can say.
    int result = SDL_OpenURL(url.c_str());
    log_.write("asked the desktop to open " + url +
               (result == 0 ? "" : std::string(" (failed: ") + SDL_GetError() + ")"));
}

}  // namespace jl::sdl
