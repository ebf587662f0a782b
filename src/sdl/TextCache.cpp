// Rendering texts to textures once and reusing them.
#include "sdl/TextCache.h"

#include <algorithm>
#include <memory>

#include "sdl/AssetCache.h"
#include "sdl/Fonts.h"
#include "sdl/PictureCacheFile.h"

namespace jl::sdl {

namespace {
constexpr std::size_t kKeepUpTo = 256;
constexpr std::uint64_t kUnusedFrames = 240;
}  // namespace

std::string TextCache::entryKey(std::string_view text, int pixelSize, int wrapWidth,
                                int boxHeight) {
    return std::to_string(pixelSize) + ":" + std::to_string(wrapWidth) + ":" +
           std::to_string(boxHeight) + ":" + std::string(text);
}

std::optional<TextLook> TextCache::knownLook(std::string_view text, int pixelSize, int wrapWidth,
                                             int boxHeight) const {
    if (text.empty() || pixelSize < 1) return std::nullopt;
    if (auto it = entries_.find(entryKey(text, pixelSize, wrapWidth, boxHeight));
        it != entries_.end())
        return TextLook{it->second.width, it->second.height, it->second.pixelSize};
    const PictureCacheFile* file = assets_.pictureFile();
    const TextLook* look = file ? file->findText({std::string(text), true, pixelSize, wrapWidth,
                                                  boxHeight, 0xffffffffu})
                                : nullptr;
    if (!look) return std::nullopt;
    return *look;
}

const TextTexture* TextCache::get(std::string_view text, int pixelSize, int wrapWidth,
                                  int boxHeight) {
    if (text.empty() || pixelSize < 1) return nullptr;
    std::string key = entryKey(text, pixelSize, wrapWidth, boxHeight);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // Every text is drawn white and tinted as it is copied.
    TextKey fileKey{std::string(text), true, pixelSize, wrapWidth, boxHeight, 0xffffffffu};
    TextTexture made;
    if (!readBack(fileKey, made) && !render(fileKey, made)) return nullptr;
    made.lastUsed = frame_;
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    return &entries_.emplace(std::move(key), made).first->second;
}

void TextCache::fit(std::string_view text, int& pixelSize, int& wrapWidth, int boxHeight) {
    if (wrapWidth <= 0 || text.find('\n') != std::string_view::npos) return;
    auto [width, lineHeight] = fonts_.measure(text, pixelSize, true);
    if (width <= wrapWidth) {
        wrapWidth = 0;  // fits on one line
    } else if (width > 0) {
        // A little too long for its box: smaller on one line reads better than a broken
        // line; so does a label in a box too low for more lines (a button).
        int lines = (width + wrapWidth - 1) / wrapWidth;
        int fitted = pixelSize * wrapWidth * 92 / (100 * width);
        const bool tooTall = boxHeight > 0 && lines * lineHeight > boxHeight;
        if (tooTall && boxHeight >= 2 * lineHeight) {
            // A box with room for several lines keeps them, in a smaller size that fits its
            // height: a paragraph collapsed onto one line would be too small to read.
            while (pixelSize > 8) {
                pixelSize = pixelSize * 9 / 10;
                auto [w, h] = fonts_.measure(text, pixelSize, true);
                // A wrapped line breaks between words, so it holds a little less than the box.
                const int n = (w * 110 / 100 + wrapWidth - 1) / wrapWidth;
                if (n * h <= boxHeight) break;
            }
        } else if (fitted * 10 >= pixelSize * 7 || tooTall) {
            pixelSize = std::max(1, fitted);
            wrapWidth = 0;
        }
    }
}

bool TextCache::render(const TextKey& key, TextTexture& made) {
    int pixelSize = key.pixelSize, wrapWidth = key.wrapWidth;
    fit(key.text, pixelSize, wrapWidth, key.boxHeight);
    SDL_Surface* surface = fonts_.renderSurface(key.text, pixelSize, key.bold, wrapWidth);
    if (!surface) return false;
    made.width = surface->w;
    made.height = surface->h;
    made.pixelSize = pixelSize;
    made.texture = makeTexture(surface->w, surface->h);
    SDL_LockSurface(surface);
    const auto* rows = static_cast<const std::uint32_t*>(surface->pixels);
    if (made.texture) {
        SDL_UpdateTexture(made.texture, nullptr, rows, surface->pitch);
        ++renders_;
        if (PictureCacheFile* file = assets_.pictureFile())
            file->addText(key, {made.width, made.height, made.pixelSize}, rows, surface->pitch / 4);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return made.texture != nullptr;
}

bool TextCache::readBack(const TextKey& key, TextTexture& made) {
    PictureCacheFile* file = assets_.pictureFile();
    const TextLook* look = file ? file->findText(key) : nullptr;
    if (!look) return false;
    SDL_Texture* texture = makeTexture(look->width, look->height);
    if (!texture) return false;
    bool read = false;
    void* locked = nullptr;
    int pitch = 0;
    // The software renderer's texture is plain memory: the pixels go straight into it.
    if (assets_.isSoftware() && SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0) {
        read = file->readText(key, static_cast<std::uint32_t*>(locked), pitch / 4);
        SDL_UnlockTexture(texture);
    } else {
        std::unique_ptr<std::uint32_t[]> pixels(
            new std::uint32_t[static_cast<std::size_t>(look->width) * look->height]);
        read = file->readText(key, pixels.get(), look->width) &&
               SDL_UpdateTexture(texture, nullptr, pixels.get(), look->width * 4) == 0;
    }
    if (!read) {
        SDL_DestroyTexture(texture);
        return false;
    }
    made.texture = texture;
    made.width = look->width;
    made.height = look->height;
    made.pixelSize = look->pixelSize;
    return true;
}

SDL_Texture* TextCache::makeTexture(int width, int height) {
    // As for pictures: streaming on the software renderer (written in place), static elsewhere.
    return SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888,
        assets_.isSoftware() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width,
        height);
}

void TextCache::endFrame() {
    ++frame_;
    if (entries_.size() <= kKeepUpTo) return;
    std::erase_if(entries_, [&](auto& entry) {
        bool stale = frame_ - entry.second.lastUsed > kUnusedFrames;
        if (stale) SDL_DestroyTexture(entry.second.texture);
        return stale;
    });
}

void TextCache::clear() {
    for (auto& entry : entries_) SDL_DestroyTexture(entry.second.texture);
    entries_.clear();
}

}  // namespace jl::sdl
