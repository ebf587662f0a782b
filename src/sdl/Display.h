// The window and its renderer: high-DPI aware, vsync where the driver has it, software
// rendering on the dummy driver; pixels can be read back before they are presented.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace jl::sdl {

class Display {
  public:
    struct Settings {
        int width = 540, height = 960;  // window size in points
        bool visible = true;
        std::string title = "Jackline";
    };
    // Null (with the reason in error) when no window or renderer can be made.
    static std::unique_ptr<Display> open(const Settings& settings, std::string& error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::pair<int, int> drawableSize() const;
    // Drawable pixels per window point, across and down.
    std::pair<float, float> pointScale() const;
    bool hasVsync() const { return vsync_; }
    // The refresh rate of the display the window is on, in Hz; 60 when the driver does not say.
    int refreshRate() const;
    bool isSoftware() const { return software_; }
    // The whole frame drawn so far, ARGB8888 row-major; call before present.
    std::vector<std::uint32_t> readPixels() const;
    // Rows first..first+count-1 of the frame into the buffer (resized to fit); false on failure.
    bool readRows(int first, int count, std::vector<std::uint32_t>& into) const;
    void present() { SDL_RenderPresent(renderer_); }
    void toggleFullscreen();

  private:
    Display() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool software_ = false;
};

// Starts SDL's video for the life of the object; the reason is kept when it fails.
class VideoSystem {
  public:
    VideoSystem();
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

  private:
    bool ok_ = false;
    std::string error_;
};

}  // namespace jl::sdl
