// Painting pictures into textures and picking the variant for a draw size.
#include "sdl/AssetCache.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Log.h"
#include "sdl/Art.h"

namespace jl::sdl {

SDL_Texture* AssetCache::get(const std::string& path, int width, int height) {
    PaintSize plan = paintSizeFor(path, width, height);
    struct {
        int width, height;
    } size{plan.textureWidth, plan.textureHeight};
    auto& variants = byPath_[path];
    for (const Variant& v : variants) {
        if (v.width == size.width && v.height == size.height) return v.texture;
    }
    if (variants.size() >= kMaxVariants) {
        const Variant* nearest = &variants.front();
        for (const Variant& v : variants) {
            long distance = std::labs(static_cast<long>(v.width) * v.height -
                                      static_cast<long>(size.width) * size.height);
            long best = std::labs(static_cast<long>(nearest->width) * nearest->height -
                                  static_cast<long>(size.width) * size.height);
            if (distance < best) nearest = &v;
        }
        return nearest->texture;
    }
    SDL_Texture* texture = paint(path, plan);
    if (texture) variants.push_back({size.width, size.height, texture});
    return texture;
}

SDL_Texture* AssetCache::paint(const std::string& path, const PaintSize& plan) {
    return upload(path, plan.width, plan.height, plan.textureWidth, plan.textureHeight, 0);
}

const StripTexture* AssetCache::getStrip(const std::string& path, int width, int height) {
    if (width < 1 || height < 1 || width > 4096 || height > 4096) return nullptr;
    int keep = stretchMarginOf(path, width, height);
    if (keep <= 0 || 2 * keep + 2 * kStripMiddle > width ||
        paintSizeFor(path, width, height).width != width)
        return nullptr;
    auto key = std::make_tuple(path, width, height);
    if (auto it = strips_.find(key); it != strips_.end()) return &it->second;
    if (strips_.size() >= kMaxStrips) {
        for (auto& entry : strips_) SDL_DestroyTexture(entry.second.texture);
        strips_.clear();
    }
    int middle = std::min(kStripMiddle, width - 2 * keep);
    SDL_Texture* texture = upload(path, width, height, 2 * keep + middle, height, middle);
    if (!texture) return nullptr;
    return &strips_.emplace(key, StripTexture{texture, width, height, keep, middle}).first->second;
}

SDL_Texture* AssetCache::upload(const std::string& path, int width, int height, int textureWidth,
                                int textureHeight, int stripMiddle) {
    Image image(width, height, {0, 0, 0, 0}, stretchMarginOf(path, width, height));
    if (!paintAsset(path, image, fonts_)) {
        paintPlaceholder(image);
        if (reportedUnknown_.insert(path).second) {
            log_.write("no picture is drawn for the asset path \"" + path +
                       "\"; showing a placeholder");
        }
    }
    if (stripMiddle > 0 && image.keptColumns() * 2 + stripMiddle != textureWidth) return nullptr;
    // The software renderer's textures are plain surfaces: a streaming one is written in place,
    // with no packed copy on the side. Other renderers would keep a copy for a streaming
    // texture, so they get a static one filled from a packed buffer that is freed at once.
    bool inPlace = software();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                          inPlace ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                          textureWidth, textureHeight);
    if (!texture) {
        if (reportedUnknown_.insert("texture:" + path).second) {
            log_.write("cannot make a texture for " + path + ": " + SDL_GetError());
        }
        return nullptr;
    }
    auto pack = [&](std::uint32_t* rows, int pitchWords) {
        if (stripMiddle > 0)
            image.packStripInto(rows, pitchWords, stripMiddle);
        else
            image.packInto(rows, pitchWords, textureWidth, textureHeight);
    };
    void* locked = nullptr;
    int pitch = 0;
    if (inPlace && SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0) {
        pack(static_cast<std::uint32_t*>(locked), pitch / 4);
        SDL_UnlockTexture(texture);
    } else {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(textureWidth) * textureHeight);
        pack(pixels.data(), textureWidth);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), textureWidth * 4);
    }
    // Opaque pictures are copied, not blended: the cloth behind everything costs a plain copy.
    SDL_SetTextureBlendMode(texture, image.isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

bool AssetCache::software() {
    if (software_ < 0) {
        SDL_RendererInfo info{};
        software_ =
            SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0
                ? 1
                : 0;
    }
    return software_ == 1;
}

void AssetCache::clear() {
    for (auto& entry : byPath_) {
        for (Variant& v : entry.second) SDL_DestroyTexture(v.texture);
    }
    byPath_.clear();
    for (auto& entry : strips_) SDL_DestroyTexture(entry.second.texture);
    strips_.clear();
}

std::size_t AssetCache::textureCount() const {
    std::size_t count = 0;
    for (const auto& entry : byPath_) count += entry.second.size();
    return count + strips_.size();
}

}  // namespace jl::sdl
