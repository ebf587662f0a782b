// The desktop device.
#include "sdl/SdlDevice.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#endif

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

#ifdef __EMSCRIPTEN__
// In a page the browser knows: it says whether it has a network to reach.
bool machineIsOnline() { return emscripten_run_script_int("navigator.onLine ? 1 : 0") != 0; }
#else
bool machineIsOnline() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool online = false;
    for (ifaddrs* i = list; i && !online; i = i->ifa_next) {
        online = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
                 !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return online;
}
#endif

void SdlDevice::pollNetwork(float seconds) {
    if (overridden_) return;
    sinceCheck_ += seconds;
    if (sinceCheck_ < 2) return;
    sinceCheck_ = 0;
    network_ = machineIsOnline() ? Reachability::ViaLocalArea : Reachability::NotReachable;
}

void SdlDevice::openUrl(const std::string& url) {
    // SDL reports success even where no handler exists, so the log line is all we can say.
    int result = SDL_OpenURL(url.c_str());
    log_.write("asked the desktop to open " + url +
               (result == 0 ? "" : std::string(" (failed: ") + SDL_GetError() + ")"));
}

}  // namespace jl::sdl
