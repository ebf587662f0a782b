// Textures of the drawn pictures, painted on first use at the size they are drawn and kept.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace jl {
class Log;
}

namespace jl::sdl {

class FontSet;
struct PaintSize;

class AssetCache {
  public:
    AssetCache(SDL_Renderer* renderer, FontSet& fonts, Log& log)
        : renderer_(renderer), fonts_(fonts), log_(log) {}
    ~AssetCache() { clear(); }
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;

    // The picture of the path for a draw of width x height pixels; an unknown path gives the
    // placeholder and one log line. Null only when the renderer cannot make textures.
    SDL_Texture* get(const std::string& path, int width, int height);
    // Forgets every texture (the window changed size: every picture is drawn at a new size).
    void clear();
    std::size_t textureCount() const;

  private:
    struct Variant {
        int width, height;
        SDL_Texture* texture;
    };
    // A path drawn at many sizes (a scaled object) reuses the nearest picture past this many.
    static constexpr std::size_t kMaxVariants = 6;
    SDL_Texture* paint(const std::string& path, const PaintSize& plan);
    bool software();

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    Log& log_;
    std::map<std::string, std::vector<Variant>, std::less<>> byPath_;
    std::set<std::string> reportedUnknown_;
    int software_ = -1;  // not asked yet
};

}  // namespace jl::sdl
