// Textures of the drawn pictures, painted on first use at the size they are drawn and kept.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace jl {
class Log;
}

namespace jl::sdl {

class FontSet;
class PaintingCrew;
class PictureCacheFile;
struct PaintSize;
struct PictureKey;

// A picture that is the same across its middle, kept narrow: `keep` columns of each side with
// `middle` copies of the middle column between them. Drawn at its size, the middle is laid in
// copies of that run, so the texture holds a fraction of the picture's pixels.
struct StripTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of the picture drawn
    int keep = 0, middle = 0;
};

// The opaque middle of a picture's texture: a rectangle found from its centre out in which
// every pixel is opaque. A copy lays it without blending (what blending an opaque pixel gives)
// and blends only the rest (a card's rounded, smoothed edge). Empty when it is too small.
struct OpaqueRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};
OpaqueRect findOpaqueRect(const std::uint32_t* rows, int pitchWords, int width, int height);

// A picture the next frame draws: at width x height pixels, narrow (see StripTexture) or whole.
struct PaintRequest {
    const std::string* path = nullptr;  // the scene's own string, alive through the frame
    int width = 0, height = 0;
    bool strip = false;
};

// What painting (or reading back) one picture found out.
struct PaintedPicture {
    bool known = true;
    bool opaque = false;
    bool ok = true;
};

class AssetCache {
  public:
    AssetCache(SDL_Renderer* renderer, FontSet& fonts, Log& log);
    ~AssetCache();
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;

    // The picture of the path for a draw of width x height pixels; an unknown path gives the
    // placeholder and one log line. Null only when the renderer cannot make textures.
    SDL_Texture* get(const std::string& path, int width, int height);
    // The narrow form of a picture that is the same across its middle, for a draw at exactly
    // width x height pixels; null when the picture has no such middle (draw it with get).
    const StripTexture* getStrip(const std::string& path, int width, int height);
    // Whether the picture drawn at width x height at rest has a narrow form; its kept columns.
    int stripKeep(const std::string& path, int width, int height) const;
    // Paints the requested pictures that are not made yet, on several threads where there are
    // enough of them (the first frame of a screen): the frame then only copies.
    void prepare(const std::vector<PaintRequest>& requests);
    // Forgets every texture (the window changed size: every picture is drawn at a new size).
    void clear();
    std::size_t textureCount() const;
    // Whether the picture drawn at rest at exactly width x height is known to be opaque all
    // over before it is drawn: its texture of that size is, or the cache file says so.
    bool knownOpaque(const std::string& path, int width, int height) const;
    // The opaque middle of a picture's texture made here; empty for any other texture.
    OpaqueRect opaqueRectOf(SDL_Texture* texture) const;
    bool isSoftware() { return software(); }
    // Pictures are read from the file when it holds them, and those painted are kept for it.
    void usePictureFile(std::unique_ptr<PictureCacheFile> file);
    PictureCacheFile* pictureFile() { return pictureFile_.get(); }
    // Writes the pictures painted so far to the file, on a helper thread.
    void savePictures();
    // The same, when a screen's first frame painted its pictures since (called before the next
    // frame is drawn, so that the write never holds up the frame that painted them).
    void saveNewScreensPictures();

  private:
    struct Variant {
        int width, height;
        SDL_Texture* texture;
    };
    // A path drawn at many sizes (a scaled object) reuses the nearest picture past this many.
    static constexpr std::size_t kMaxVariants = 6;
    SDL_Texture* paint(const std::string& path, const PaintSize& plan);
    // The picture's pixels from the file when it holds them, else painted (and kept for it).
    PaintedPicture readOrPaint(const PictureKey& key, std::uint32_t* rows, int pitchWords);
    void keepPainted(const PictureKey& key, const PaintedPicture& painted,
                     const std::uint32_t* rows, int pitchWords);
    // Paints the picture into a new texture of textureWidth x textureHeight; stripMiddle > 0
    // packs it narrow with that many middle columns.
    SDL_Texture* upload(const std::string& path, int width, int height, int textureWidth,
                        int textureHeight, int stripMiddle);
    // Each copy of the middle run is one more blit per frame: runs are long and only wide
    // pictures (where the narrow form saves at least two runs) are kept narrow.
    static constexpr int kStripMiddle = 192;
    static constexpr std::size_t kParallelFrom = 8;  // pictures missing in one frame
    static constexpr std::size_t kMostHelpers = 3;   // threads besides the drawing one
    SDL_Texture* makeTexture(const std::string& path, int width, int height);
    void finish(const std::string& path, SDL_Texture* texture, bool known, bool opaque,
                OpaqueRect middle);
    void makeRoomForStrip();
    static constexpr std::size_t kMaxStrips = 48;
    bool software();

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    Log& log_;
    std::map<std::string, std::vector<Variant>, std::less<>> byPath_;
    std::map<std::tuple<std::string, int, int>, StripTexture> strips_;
    std::set<std::string> reportedUnknown_;
    std::unordered_map<SDL_Texture*, OpaqueRect> opaqueMiddles_;  // of the textures alive
    int software_ = -1;                                           // not asked yet
    std::unique_ptr<PictureCacheFile> pictureFile_;
    std::unique_ptr<PaintingCrew> crew_;  // made for the first batch of pictures
    bool screenPainted_ = false;          // a batch of pictures was painted since the last save
};

}  // namespace jl::sdl
