// Textures of rendered texts, kept while they are drawn and dropped when unused for a while;
// the texts of the screens' first frames are read back from the picture cache file at the next
// start.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace jl::sdl {

class AssetCache;
class FontSet;
struct TextKey;
struct TextLook;

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int pixelSize = 0;  // the size it was rendered at, after shrinking to fit its box
    std::uint64_t lastUsed = 0;
};

class TextCache {
  public:
    // The pictures' cache file (when the assets use one) keeps the texts too.
    TextCache(SDL_Renderer* renderer, FontSet& fonts, AssetCache& assets)
        : renderer_(renderer), fonts_(fonts), assets_(assets) {}
    ~TextCache() { clear(); }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // White text at the pixel size; lines longer than wrapWidth (when positive) are broken,
    // unless the lines would not fit boxHeight (when positive): then the text shrinks to one line.
    // Null for an empty text or a font failure.
    const TextTexture* get(std::string_view text, int pixelSize, int wrapWidth, int boxHeight = 0);
    // How the text comes out, when that is known without rendering or reading its pixels (it
    // was made already, or the cache file holds it); none otherwise.
    std::optional<TextLook> knownLook(std::string_view text, int pixelSize, int wrapWidth,
                                      int boxHeight = 0) const;
    // Ends a frame: drops texts not drawn for a few seconds once the cache has grown.
    void endFrame();
    void clear();
    std::size_t size() const { return entries_.size(); }
    std::uint64_t renders() const { return renders_; }  // textures made so far

  private:
    static std::string entryKey(std::string_view text, int pixelSize, int wrapWidth, int boxHeight);
    // The size and line width the text is rendered at to fit its box.
    void fit(std::string_view text, int& pixelSize, int& wrapWidth, int boxHeight);
    bool render(const TextKey& key, TextTexture& made);
    bool readBack(const TextKey& key, TextTexture& made);
    SDL_Texture* makeTexture(int width, int height);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    AssetCache& assets_;
    std::unordered_map<std::string, TextTexture> entries_;  // looked up only, never walked in order
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
};

}  // namespace jl::sdl
