// Shared pieces of the window tests: dummy drivers, a hidden window with its renderer, pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Vec.h"
#include "sdl/Display.h"
#include "sdl/Fonts.h"
#include "sdl/SceneRenderer.h"

namespace jl::sdl::test {

// One frame of a display at 60 Hz, the step the window tests drive the game by.
inline constexpr float kFrame = 1.0f / 60;

// The tests pin the software renderer of the dummy driver and never open a sound card.
inline void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Pixel {
    int r = 0, g = 0, b = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

// A hidden window of the given size with fonts and a scene renderer.
class TestWindow {
  public:
    TestWindow(int width, int height) {
        useDummyDrivers();
        video_ = std::make_unique<VideoSystem>();
        std::string error;
        if (video_->ok()) display_ = Display::open({width, height, false, "test"}, error);
        if (display_) fontError_ = fonts_.load();
        if (display_ && !fontError_)
            renderer_ = std::make_unique<SceneRenderer>(display_->renderer(), fonts_, log_);
        error_ = !video_->ok() ? video_->error() : !display_ ? error : fontError_.value_or("");
    }
    ~TestWindow() {
        renderer_.reset();
        display_.reset();
    }

    bool ready() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    Display& display() { return *display_; }
    FontSet& fonts() { return fonts_; }
    SceneRenderer& renderer() { return *renderer_; }
    MemoryLog& log() { return log_; }

    // Draws the scene and keeps the frame's pixels.
    void draw(const Scene& scene, const DrawState& state = {}) {
        renderer_->draw(scene, state);
        pixels_ = display_->readPixels();
        display_->present();
        width_ = display_->drawableSize().first;
    }
    Pixel at(float x, float y) const {
        int ix = static_cast<int>(x), iy = static_cast<int>(y);
        std::uint32_t p = pixels_.at(static_cast<std::size_t>(iy) * width_ + ix);
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                static_cast<int>(p & 0xff)};
    }
    Pixel atWorld(Vec3 p) const {
        SpaceMap map = renderer_->mapping().world();
        return at(map.toPixelX(p.x), map.toPixelY(p.y));
    }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

  private:
    MemoryLog log_;
    std::unique_ptr<VideoSystem> video_;
    std::unique_ptr<Display> display_;
    FontSet fonts_;
    std::optional<std::string> fontError_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::vector<std::uint32_t> pixels_;
    int width_ = 0;
    std::string error_;
};

// The device the screens ask is the window: a screen of its size, all of it safe (the match
// screens lay themselves out for the device's screen, the renderer draws into the window).
inline void sizeDevice(HeadlessDevice& device, int width, int height) {
    device.width = width;
    device.height = height;
    device.safe = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

inline bool near(Pixel a, Pixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace jl::sdl::test
