// Window and renderer set-up.
#include "sdl/Display.h"

#include <cstring>

namespace jl::sdl {

// Starts SDL video and opens a window with a renderer. A VideoSystem has to exist before
// Display::open is called and outlive the Display, since the window depends on the video subsystem
// and the hints are set here ahead of it. open gives either a complete Display or null with a
// reason, and the destructor releases whatever was made. Window sizes are in points and drawable
// sizes in pixels; pointScale relates the two.
VideoSystem::VideoSystem() {
    // Touches stay touches and the mouse stays the mouse: the input layer takes each once.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Left to itself SDL shows a software-drawn window through an OpenGL texture on X11: every
    // present then uploads and draws the whole window (through llvmpipe on a virtual display).
    // The window's own framebuffer is a plain copy.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok_) error_ = SDL_GetError();
}

VideoSystem::~VideoSystem() {
    // SDL counts subsystem starts, so only a successful start may be undone.
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<Display> Display::open(const Settings& settings, std::string& error) {
    // The constructor is private, so make_unique cannot be used. On the early returns below, the
    // destructor frees what exists so far.
    std::unique_ptr<Display> display(new Display);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    display->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!display->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(display->window_, 180, 320);
    const char* driver = SDL_GetCurrentVideoDriver();
    bool dummy = driver && std::strcmp(driver, "dummy") == 0;
    if (!dummy) {
        display->renderer_ = SDL_CreateRenderer(
            display->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    // Reached without a renderer either on the dummy driver, where acceleration is not tried, or
    // when the accelerated one failed.
    if (!display->renderer_) {
        display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!display->renderer_) {
        error = std::string("cannot start a renderer: ") + SDL_GetError();
        return nullptr;
    }
    // What was asked for is not always what was given, so vsync and software are read back from
    // the renderer itself.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(display->renderer_, &info);
    display->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    display->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return display;
}

int Display::refreshRate() const {
    SDL_DisplayMode mode{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when it is unknown, so that falls back to 60 just as a failed call
    // does.
    if (index < 0 || SDL_GetCurrentDisplayMode(index, &mode) != 0 || mode.refresh_rate <= 0)
        return 60;
    return mode.refresh_rate;
}

Display::~Display() {
    // The renderer belongs to the window and has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::pair<int, int> Display::drawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

std::pair<float, float> Display::pointScale() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    auto [dw, dh] = drawableSize();
    // A window 540 points wide with 1080 pixels gives 2. A window size of zero gives 1 instead of
    // a division by zero.
    return {ww > 0 ? static_cast<float>(dw) / ww : 1.0f,
            wh > 0 ? static_cast<float>(dh) / wh : 1.0f};
}

std::vector<std::uint32_t> Display::readPixels() const {
    auto [w, h] = drawableSize();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    // The pitch is in bytes, four for each pixel. An empty result tells the caller that reading
    // failed.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) !=
        0)
        pixels.clear();
    return pixels;
}

bool Display::readRows(int first, int count, std::vector<std::uint32_t>& into) const {
    int w = drawableSize().first;
    // Resized before reading, so after a failure the buffer has the right length but no valid
    // rows. count must not be negative.
    into.resize(static_cast<std::size_t>(w) * count);
    SDL_Rect rows{0, first, w, count};
    return SDL_RenderReadPixels(renderer_, &rows, SDL_PIXELFORMAT_ARGB8888, into.data(), w * 4) ==
           0;
}

void Display::toggleFullscreen() {
    // The desktop mask includes the plain fullscreen bit, so either kind of fullscreen counts and
    // is left for a window.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace jl::sdl
