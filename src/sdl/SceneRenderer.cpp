// The scene renderer.
#include "sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "sdl/AnimationLooks.h"
#include "sdl/Art.h"
#include "sdl/Particles.h"

namespace jl::sdl {

namespace {

constexpr float kPressedShade = 0.68f;
const Color kLetterbox{0, 0, 0, 1};
const Color kTable{0.05f, 0.23f, 0.13f, 1};

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

float screenHeightOf(Space space) {
    return space == Space::World ? kWorldHeight : kCanvasHeight;
}
float upSign(Space space) {
    return space == Space::World ? 1.0f : -1.0f;
}
// One world unit in the units of the space: the canvas is ten pixels to the world unit.
float unitOf(Space space) {
    return space == Space::World ? 1.0f : 10.0f;
}

void setDrawColour(SDL_Renderer* renderer, Color c) {
    SDL_SetRenderDrawColor(renderer, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts, Log& log)
    : renderer_(renderer), log_(log), assets_(renderer, fonts, log), texts_(renderer, fonts) {}

SceneRenderer::~SceneRenderer() {
    for (auto& tile : flatTiles_) SDL_DestroyTexture(tile.second);
}

void SceneRenderer::fillFlat(const SDL_FRect& area, Color colour) {
    constexpr int kTile = 256;
    std::uint32_t rgb = std::uint32_t{channel(colour.r)} << 16 |
                        std::uint32_t{channel(colour.g)} << 8 | channel(colour.b);
    SDL_Texture*& tile = flatTiles_[rgb];
    if (!tile) {
        tile = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kTile,
                                 kTile);
        if (!tile) return;
        std::vector<std::uint32_t> pixels(kTile * kTile, 0xff000000u | rgb);
        SDL_UpdateTexture(tile, nullptr, pixels.data(), kTile * 4);
        SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureAlphaMod(tile, channel(colour.a));
    int x0 = static_cast<int>(std::lround(area.x)), y0 = static_cast<int>(std::lround(area.y));
    int x1 = static_cast<int>(std::lround(area.x + area.w)),
        y1 = static_cast<int>(std::lround(area.y + area.h));
    for (int y = y0; y < y1; y += kTile) {
        for (int x = x0; x < x1; x += kTile) {
            SDL_Rect source{0, 0, std::min(kTile, x1 - x), std::min(kTile, y1 - y)};
            SDL_Rect target{x, y, source.w, source.h};
            SDL_RenderCopy(renderer_, tile, &source, &target);
        }
    }
}

void SceneRenderer::fillBands(const SDL_FRect& area, const Gradient& gradient) {
    int y0 = static_cast<int>(std::lround(area.y)),
        y1 = static_cast<int>(std::lround(area.y + area.h));
    int x0 = static_cast<int>(std::lround(area.x)),
        x1 = static_cast<int>(std::lround(area.x + area.w));
    int bands = std::clamp((y1 - y0) / 8, 1, 128);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (int i = 0; i < bands; ++i) {
        int top = y0 + (y1 - y0) * i / bands, bottom = y0 + (y1 - y0) * (i + 1) / bands;
        Rgba c = mix(gradient.top, gradient.bottom, (i + 0.5f) / bands);
        setDrawColour(renderer_, {c.r, c.g, c.b, 1});
        SDL_Rect band{x0, top, x1 - x0, bottom - top};
        SDL_RenderFillRect(renderer_, &band);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::draw(const Scene& scene, const DrawState& state) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != mapping_.drawableWidth() || h != mapping_.drawableHeight()) {
        // Every picture is painted for its size on screen: a new size paints them anew.
        assets_.clear();
        texts_.clear();
        mapping_ = ViewMapping::fit(w, h);
    }
    world_.clear();
    canvas_.clear();
    hits_.clear();
    for (ObjectId root : scene.roots())
        collect(scene, root, Transform{}, Space::World, kDefaultCanvasMatch, false, state);

    // Plain fills (no blending: the software renderer blends even opaque fills pixel by pixel):
    // the bars around the 9:16 viewport, then the table under the scene.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const PixelRect& v = mapping_.viewport();
    SDL_Rect clip{static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.w),
                  static_cast<int>(v.h)};
    if (clip.w < w || clip.h < h) {
        setDrawColour(renderer_, kLetterbox);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    if (!clothCoversViewport()) {
        setDrawColour(renderer_, kTable);
        SDL_RenderFillRect(renderer_, &clip);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    requestPictures();
    for (const Item& item : world_) drawItem(item, state);
    for (const Item& item : canvas_) drawItem(item, state);
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
}

void SceneRenderer::collect(const Scene& scene, ObjectId id, Transform inherited,
                            Space inheritedSpace, float match, bool pressed,
                            const DrawState& state) {
    const SceneObject* object = scene.get(id);
    if (!object || !object->active) return;
    if (object->canvasMatch) match = *object->canvasMatch;
    pressed = pressed || id == state.pressed;
    // A transform carries over only within its space; the fade carries over always.
    Transform transform =
        object->space == inheritedSpace ? inherited : Transform{1, 0, 0, inherited.alpha};
    float pickup = -1;
    // A holding animation that has ended keeps its last look.
    const bool resting = object->playingAnimation.empty() && !object->restingAnimation.empty();
    if (!object->playingAnimation.empty() || resting) {
        const std::string& name = resting ? object->restingAnimation : object->playingAnimation;
        float length = 1;
        for (const AnimationSpec& animation : object->animations) {
            if (animation.name == name) length = animation.length;
        }
        Look look =
            lookOf(name, resting ? length : scene.animationTime(*object), length,
                   object->height * std::abs(object->scale.y), screenHeightOf(object->space));
        if (!look.known && reportedAnimations_.insert(name).second) {
            log_.write("the animation \"" + name + "\" has no look; drawn still");
        }
        // Scale about the object's own position, then move it up.
        Vec3 p = object->position;
        Transform local{look.scale, p.x * (1 - look.scale),
                        p.y * (1 - look.scale) + upSign(object->space) * look.up, look.alpha};
        transform = {transform.scale * local.scale, transform.scale * local.dx + transform.dx,
                     transform.scale * local.dy + transform.dy, transform.alpha * local.alpha};
        pickup = look.pickup;
    }
    Item item{id, object, transform, match, pressed, pickup};
    (object->space == Space::World ? world_ : canvas_).push_back(item);
    for (ObjectId child : object->children)
        collect(scene, child, transform, object->space, match, pressed, state);
}

bool SceneRenderer::clothCoversViewport() const {
    if (world_.empty()) return false;
    const Item& first = world_.front();
    const SceneObject& o = *first.object;
    if (!gradientOf(o.image) || o.tint != kWhite || first.transform.alpha < 1 || first.pressed)
        return false;
    SpaceMap map = mapOf(first);
    Vec3 p = first.transform.apply(o.position);
    float w = o.width * std::abs(o.scale.x) * map.scale * first.transform.scale;
    float h = o.height * std::abs(o.scale.y) * map.scale * first.transform.scale;
    float left = map.toPixelX(p.x) - w / 2, top = map.toPixelY(p.y) - h / 2;
    const PixelRect& v = mapping_.viewport();
    return left <= v.x + 0.5f && top <= v.y + 0.5f && left + w >= v.x + v.w - 0.5f &&
           top + h >= v.y + v.h - 0.5f;
}

SpaceMap SceneRenderer::mapOf(const Item& item) const {
    return item.object->space == Space::World ? mapping_.world() : mapping_.canvas(item.match);
}

void SceneRenderer::drawItem(const Item& item, const DrawState& state) {
    const SceneObject& o = *item.object;
    SpaceMap map = mapOf(item);
    Vec3 p = item.transform.apply(o.position);
    float cx = map.toPixelX(p.x), cy = map.toPixelY(p.y);
    float baseW = o.width * std::abs(o.scale.x) * map.scale,
          baseH = o.height * std::abs(o.scale.y) * map.scale;
    if (item.pickup >= 0) drawPickup(item, map, baseW, baseH);
    if (!o.image.empty() && baseW >= 0.5f && baseH >= 0.5f)
        drawImage(item, map, cx, cy, baseW, baseH);
    if (o.text && !o.text->empty())
        drawText(item, map, cx, cy, baseW, state);
    else if (item.id == state.editing)
        drawText(item, map, cx, cy, baseW, state);
    if (o.particles && (o.particlesPlaying || o.particles->kind == ParticleKind::Confetti)) {
        drawParticles(item, map, cx, cy, state);
    }
    if (o.isControl || o.textInput) {
        float w = baseW * item.transform.scale, h = baseH * item.transform.scale;
        hits_.push_back({item.id, {cx - w / 2, cy - h / 2, w, h}});
    }
}

void SceneRenderer::requestPictures() {
    requests_.clear();
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            const SceneObject& o = *item.object;
            if (o.image.empty() || o.fill <= 0 || solidColourOf(o.image)) continue;
            SpaceMap map = mapOf(item);
            float baseW = o.width * std::abs(o.scale.x) * map.scale,
                  baseH = o.height * std::abs(o.scale.y) * map.scale;
            if (baseW < 0.5f || baseH < 0.5f) continue;
            if (gradientOf(o.image) && o.tint == kWhite && item.transform.alpha >= 1 &&
                !item.pressed && o.fill >= 1)
                continue;
            int wantW = static_cast<int>(std::lround(baseW)),
                wantH = static_cast<int>(std::lround(baseH));
            bool strip = std::abs(item.transform.scale - 1) < 1e-4f && o.scale.x >= 0 &&
                         o.scale.y >= 0 && assets_.stripKeep(o.image, wantW, wantH) > 0;
            requests_.push_back({&o.image, wantW, wantH, strip});
        }
    }
    assets_.prepare(requests_);
}

void SceneRenderer::drawImage(const Item& item, const SpaceMap&, float cx, float cy, float baseW,
                              float baseH) {
    const SceneObject& o = *item.object;
    float fill = std::clamp(o.fill, 0.0f, 1.0f);
    if (fill <= 0) return;
    float shade = item.pressed ? kPressedShade : 1.0f;
    float w = baseW * item.transform.scale, h = baseH * item.transform.scale;
    if (auto solid = solidColourOf(o.image)) {
        fillFlat({cx - w / 2, cy - h / 2, w * fill, h},
                 {solid->r * o.tint.r * shade, solid->g * o.tint.g * shade,
                  solid->b * o.tint.b * shade, solid->a * o.tint.a * item.transform.alpha});
        return;
    }
    auto gradient = gradientOf(o.image);
    if (gradient && o.tint == kWhite && item.transform.alpha >= 1 && shade == 1 && fill >= 1) {
        fillBands({cx - w / 2, cy - h / 2, w, h}, *gradient);
        return;
    }
    int wantW = static_cast<int>(std::lround(baseW)), wantH = static_cast<int>(std::lround(baseH));
    bool atRest = std::abs(item.transform.scale - 1) < 1e-4f;
    if (atRest && o.scale.x >= 0 && o.scale.y >= 0) {
        if (const StripTexture* strip = assets_.getStrip(o.image, wantW, wantH)) {
            SDL_SetTextureColorMod(strip->texture, channel(o.tint.r * shade),
                                   channel(o.tint.g * shade), channel(o.tint.b * shade));
            SDL_SetTextureAlphaMod(strip->texture, channel(o.tint.a * item.transform.alpha));
            drawStrip(*strip, static_cast<int>(std::round(cx - wantW / 2.0f)),
                      static_cast<int>(std::round(cy - wantH / 2.0f)),
                      std::max(1, static_cast<int>(std::lround(wantW * fill))));
            return;
        }
    }
    SDL_Texture* texture = assets_.get(o.image, wantW, wantH);
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    int sourceW = std::max(1, static_cast<int>(std::lround(tw * fill)));
    SDL_FRect target{cx - w / 2, cy - h / 2, w * fill, h};
    if (atRest && tw == wantW && th == wantH) {
        // At rest a picture lands on whole pixels at its own size: a copy, not a resampling.
        target = {std::round(cx - tw / 2.0f), std::round(cy - th / 2.0f),
                  static_cast<float>(sourceW), static_cast<float>(th)};
    }
    SDL_Rect source{0, 0, sourceW, th};
    SDL_SetTextureColorMod(texture, channel(o.tint.r * shade), channel(o.tint.g * shade),
                           channel(o.tint.b * shade));
    SDL_SetTextureAlphaMod(texture, channel(o.tint.a * item.transform.alpha));
    int flip = (o.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (o.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (flip) {
        SDL_RenderCopyExF(renderer_, texture, &source, &target, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopyF(renderer_, texture, &source, &target);
    }
}

void SceneRenderer::drawStrip(const StripTexture& strip, int left, int top, int visible) {
    int w = strip.width, k = strip.keep;
    auto copy = [&](int sourceX, int x, int width) {
        width = std::min(width, visible - x);
        if (width <= 0) return;
        SDL_Rect source{sourceX, 0, width, strip.height};
        SDL_Rect target{left + x, top, width, strip.height};
        SDL_RenderCopy(renderer_, strip.texture, &source, &target);
    };
    copy(0, 0, k);
    for (int x = k; x < w - k; x += strip.middle) copy(k, x, std::min(strip.middle, w - k - x));
    copy(k + strip.middle, w - k, k);
}

void SceneRenderer::drawText(const Item& item, const SpaceMap& map, float cx, float cy, float baseW,
                             const DrawState& state) {
    const SceneObject& o = *item.object;
    int pixelSize = static_cast<int>(std::lround(o.fontSize * std::abs(o.scale.y) * map.scale));
    if (pixelSize < 1) return;
    int wrap = baseW >= 1 ? static_cast<int>(std::lround(baseW)) : 0;
    int boxHeight = static_cast<int>(std::lround(o.height * std::abs(o.scale.y) * map.scale));
    const TextTexture* text = o.text ? texts_.get(*o.text, pixelSize, wrap, boxHeight) : nullptr;
    float s = item.transform.scale;
    float w = text ? text->width * s : 0, h = text ? text->height * s : pixelSize * 1.2f * s;
    float boxW = baseW * s;
    float left = cx - w / 2;
    if (o.textAlign == TextAlign::Left && boxW > 0) left = cx - boxW / 2;
    if (o.textAlign == TextAlign::Right && boxW > 0) left = cx + boxW / 2 - w;
    float shade = item.pressed ? kPressedShade : 1.0f;
    float alpha = o.textColor.a * item.transform.alpha;
    if (text) {
        SDL_FRect target{left, cy - h / 2, w, h};
        if (std::abs(s - 1) < 1e-4f) target = {std::round(left), std::round(cy - h / 2), w, h};
        SDL_SetTextureColorMod(text->texture, channel(o.textColor.r * shade),
                               channel(o.textColor.g * shade), channel(o.textColor.b * shade));
        SDL_SetTextureAlphaMod(text->texture, channel(alpha));
        SDL_RenderCopyF(renderer_, text->texture, nullptr, &target);
    }
    if (item.id == state.editing && std::fmod(state.time, 1.0) < 0.55) {
        float caretH = pixelSize * 1.05f * s;
        SDL_FRect caret{left + w + 1, cy - caretH / 2, std::max(1.0f, pixelSize * 0.08f), caretH};
        setDrawColour(renderer_, {o.textColor.r, o.textColor.g, o.textColor.b, alpha});
        SDL_RenderFillRectF(renderer_, &caret);
    }
}

void SceneRenderer::drawParticles(const Item& item, const SpaceMap& map, float cx, float cy,
                                  const DrawState& state) {
    const SceneObject& o = *item.object;
    const ParticleSpec& effect = *o.particles;
    float time = o.particlesPlaying ? o.particleTime : static_cast<float>(state.time);
    float unit = unitOf(o.space);
    std::vector<Particle> particles =
        particlesAt(effect.kind, item.id.index, time, effect.duration, effect.color, unit);
    float pixels = map.scale * item.transform.scale;  // pixels per space unit
    if (effect.kind == ParticleKind::Confetti) {
        const PixelRect& v = mapping_.viewport();
        for (const Particle& piece : particles) {
            float size = piece.size * v.w;
            SDL_FRect r{v.x + piece.x * v.w - size * piece.stretch / 2,
                        v.y + piece.y * v.h - size / 2, size * piece.stretch, size};
            setDrawColour(renderer_,
                          {piece.colour.r, piece.colour.g, piece.colour.b, item.transform.alpha});
            SDL_RenderFillRectF(renderer_, &r);
        }
        return;
    }
    bool coins = effect.kind == ParticleKind::Coins;
    int textureSize =
        std::max(8, static_cast<int>(std::lround(2 * unit * map.scale * (coins ? 1.6f : 1.0f))));
    SDL_Texture* texture =
        assets_.get(coins ? "Coins/diamondGold" : "Extra/spark", textureSize, textureSize);
    if (!texture) return;
    for (const Particle& spark : particles) {
        float size = spark.size * pixels;
        SDL_FRect r{cx + spark.x * pixels - size * spark.stretch / 2,
                    cy - spark.y * pixels - size / 2, size * spark.stretch, size};
        if (coins)
            SDL_SetTextureColorMod(texture, 255, 255, 255);
        else
            SDL_SetTextureColorMod(texture, channel(spark.colour.r), channel(spark.colour.g),
                                   channel(spark.colour.b));
        SDL_SetTextureAlphaMod(texture,
                               channel(spark.alpha * spark.colour.a * item.transform.alpha));
        SDL_RenderCopyF(renderer_, texture, nullptr, &r);
    }
}

void SceneRenderer::drawPickup(const Item& item, const SpaceMap& map, float baseW, float baseH) {
    // A card back flies from the middle of the table into the object's place.
    const SceneObject& o = *item.object;
    float cardW = baseW > 1 ? baseW : 7.2f * unitOf(o.space) * map.scale;
    float cardH = baseH > 1 ? baseH : 10.0f * unitOf(o.space) * map.scale;
    const PixelRect& v = mapping_.viewport();
    float startX = v.x + v.w / 2, startY = v.y + v.h / 2;
    Vec3 p = item.transform.apply(o.position);
    float endX = map.toPixelX(p.x), endY = map.toPixelY(p.y);
    float t = item.pickup, eased = 1 - (1 - t) * (1 - t);
    float scale = 0.7f + 0.3f * eased;
    float x = startX + (endX - startX) * eased, y = startY + (endY - startY) * eased;
    SDL_Texture* texture = assets_.get("Extra/cardBack", static_cast<int>(std::lround(cardW)),
                                       static_cast<int>(std::lround(cardH)));
    if (!texture) return;
    float alpha = t < 0.8f ? 1.0f : (1 - t) / 0.2f;
    SDL_FRect target{x - cardW * scale / 2, y - cardH * scale / 2, cardW * scale, cardH * scale};
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, channel(alpha * item.transform.alpha));
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

ObjectId SceneRenderer::hitTest(float x, float y) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (it->rect.contains(x, y)) return it->id;
    }
    return {};
}

const HitBox* SceneRenderer::hitBoxOf(ObjectId id) const {
    for (const HitBox& hit : hits_) {
        if (hit.id == id) return &hit;
    }
    return nullptr;
}

}  // namespace jl::sdl
