// Rendering texts to textures once and reusing them.
#include "sdl/TextCache.h"

#include <algorithm>

#include "sdl/Fonts.h"

namespace jl::sdl {

namespace {
constexpr std::size_t kKeepUpTo = 256;
constexpr std::uint64_t kUnusedFrames = 240;
}  // namespace

const TextTexture* TextCache::get(std::string_view text, int pixelSize, int wrapWidth,
                                  int boxHeight) {
    if (text.empty() || pixelSize < 1) return nullptr;
    std::string key = std::to_string(pixelSize) + ":" + std::to_string(wrapWidth) + ":" +
                      std::to_string(boxHeight) + ":" + std::string(text);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    if (wrapWidth > 0 && text.find('\n') == std::string_view::npos) {
        int width = fonts_.measure(text, pixelSize, true).first;
        if (width <= wrapWidth) {
            wrapWidth = 0;  // fits on one line
        } else if (width > 0) {
            // A little too long for its box: smaller on one line reads better than a broken
            // line; so does a label in a box too low for more lines (a button).
            auto [lineWidth, lineHeight] = fonts_.measure(text, pixelSize, true);
            int lines = (lineWidth + wrapWidth - 1) / wrapWidth;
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

    SDL_Surface* surface = fonts_.renderSurface(text, pixelSize, true, wrapWidth);
    if (!surface) return nullptr;
    TextTexture made;
    made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    made.width = surface->w;
    made.height = surface->h;
    made.pixelSize = pixelSize;
    made.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!made.texture) return nullptr;
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    ++renders_;
    return &entries_.emplace(std::move(key), made).first->second;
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
