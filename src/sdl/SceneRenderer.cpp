// The scene renderer.
#include "sdl/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Log.h"
#include "sdl/AnimationLooks.h"
#include "sdl/Art.h"
#include "sdl/Particles.h"
#include "sdl/PictureCacheFile.h"

namespace jl::sdl {

namespace {

// Multiplies red, green and blue of a pressed item, never its alpha. sheetsOverViewport must use
// the same shade as drawImage, or a pressed sheet would show a seam at the edge of the viewport.
constexpr float kPressedShade = 0.68f;
const Color kLetterbox{0, 0, 0, 1};
const Color kTable{0.05f, 0.23f, 0.13f, 1};

// Clamps before scaling, so tints or alphas outside 0 to 1 saturate instead of wrapping round in
// the byte. It rounds to nearest: 0.5 gives 127.5, which becomes 128, and 0.999 already counts as
// a full 255.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Heights in a look are counted upwards. World y grows up and canvas y grows down, so collect
// multiplies the lift by this sign before adding it to a position.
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

std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t size) {
    if (h == 0) h = 1469598103934665603ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

}  // namespace

// texts_ is handed assets_, so assets_ must stay declared before texts_ in the class: members are
// built in declaration order, whatever the order written here.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts, Log& log)
    : renderer_(renderer),
      log_(log),
      assets_(renderer, fonts, log),
      texts_(renderer, fonts, assets_) {}

// The layer and the flat tiles are owned here and belong to the renderer, so the SDL renderer has
// to be still alive when this runs. A tile can be null when its creation failed; SDL merely
// reports an error for that.
SceneRenderer::~SceneRenderer() {
    if (layer_) SDL_DestroyTexture(layer_);
    for (auto& tile : flatTiles_) SDL_DestroyTexture(tile.second);
}

// Covers the area with copies of a one-colour tile kept per RGB value. The alpha is not part of
// the key but goes in as the alpha of the copy, so a sheet that fades reuses one tile in all its
// frames. Going through copy also means the sheet is measured in the Measure pass like any
// picture.
void SceneRenderer::fillFlat(const SDL_FRect& area, Color colour) {
    constexpr int kTile = 256;
    std::uint32_t rgb = std::uint32_t{channel(colour.r)} << 16 |
                        std::uint32_t{channel(colour.g)} << 8 | channel(colour.b);
    // A reference into the map: a failed creation leaves a null entry behind, and the next call
    // for this colour tries again.
    SDL_Texture*& tile = flatTiles_[rgb];
    if (!tile) {
        tile = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kTile,
                                 kTile);
        if (!tile) return;
        std::vector<std::uint32_t> pixels(kTile * kTile, 0xff000000u | rgb);
        SDL_UpdateTexture(tile, nullptr, pixels.data(), kTile * 4);
        SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
    }
    // The edges are rounded, not the size, so that areas sharing an edge neither overlap nor leave
    // a gap. With x 10.4 and width 5.3 the pixels run from 10 to 16, and a neighbour starting at
    // 15.7 begins at 16.
    int x0 = static_cast<int>(std::lround(area.x)), y0 = static_cast<int>(std::lround(area.y));
    int x1 = static_cast<int>(std::lround(area.x + area.w)),
        y1 = static_cast<int>(std::lround(area.y + area.h));
    for (int y = y0; y < y1; y += kTile) {
        for (int x = x0; x < x1; x += kTile) {
            // The last tile of a row or column is cut in the source, not squeezed in the target,
            // so each copy stays one to one on whole pixels. An area 300 wide takes one copy of
            // 256 and one of 44.
            SDL_Rect source{0, 0, std::min(kTile, x1 - x), std::min(kTile, y1 - y)};
            SDL_FRect target{static_cast<float>(x), static_cast<float>(y),
                             static_cast<float>(source.w), static_cast<float>(source.h)};
            copy(tile, &source, target, 255, 255, 255, channel(colour.a));
        }
    }
}

void SceneRenderer::fillBands(const SDL_FRect& area, const Gradient& gradient) {
    int y0 = static_cast<int>(std::lround(area.y)),
        y1 = static_cast<int>(std::lround(area.y + area.h));
    int x0 = static_cast<int>(std::lround(area.x)),
        x1 = static_cast<int>(std::lround(area.x + area.w));
    // About one band for eight pixels of height, at least one and at most 128. A height of 100
    // gives 12 bands, a height of 1280 would give 160 and is held at 128, ten pixels each.
    int bands = std::clamp((y1 - y0) / 8, 1, 128);
    for (int i = 0; i < bands; ++i) {
        // Both edges come from the index, not from adding up a band height, so the bottom of one
        // band is exactly the top of the next and the last ends at y1. For 100 pixels in 12 bands
        // the edges are 0, 8, 16, 25 and so on.
        int top = y0 + (y1 - y0) * i / bands, bottom = y0 + (y1 - y0) * (i + 1) / bands;
        // The colour is taken at the middle of the band, so a single band gets the even mix of top
        // and bottom.
        Rgba c = mix(gradient.top, gradient.bottom, (i + 0.5f) / bands);
        SDL_FRect band{static_cast<float>(x0), static_cast<float>(top), static_cast<float>(x1 - x0),
                       static_cast<float>(bottom - top)};
        fill(band, channel(c.r), channel(c.g), channel(c.b), 255, false);
    }
}

// Adds the picture's name or the text itself to the look being measured. copy hashes the texture's
// address, and an address can be used again for another texture once the first is freed; the name
// keeps two such looks apart.
void SceneRenderer::mark(std::string_view what) {
    if (pass_ == Pass::Measure) current_.look = fnv(current_.look, what.data(), what.size());
}

void SceneRenderer::widen(const SDL_FRect& area) {
    // Written as negated comparisons so that a NaN size is turned away as well as an empty one,
    // before it reaches the conversion to int.
    if (!(area.w > 0) || !(area.h > 0)) return;
    // A pixel of margin all round: SDL rounds the edges of fractional targets its own way.
    SDL_Rect box{static_cast<int>(std::floor(area.x)) - 1, static_cast<int>(std::floor(area.y)) - 1,
                 0, 0};
    // Far edges are rounded up and the near ones down, each with the extra pixel. An area from
    // 10.5 to 14.5 becomes 9 to 16, a width of 7.
    box.w = static_cast<int>(std::ceil(area.x + area.w)) + 1 - box.x;
    box.h = static_cast<int>(std::ceil(area.y + area.h)) + 1 - box.y;
    if (current_.box.w <= 0 || current_.box.h <= 0)
        current_.box = box;
    else
        SDL_UnionRect(&current_.box, &box, &current_.box);
    // Scattered particles also keep each box by itself, as their union may span much of the view
    // while little of it changes.
    if (piecewise_) current_.pieces.push_back(box);
}

// All drawing of items ends up here or in fill, which is what makes measuring trustworthy: the
// same drawItem code runs in each pass, and the pass decides what happens. Record lets nothing
// through, Draw puts the texture on the target, and Measure adds all arguments to the look and the
// target to the box. An item drawing straight through SDL would change without being noticed.
void SceneRenderer::copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
                         Uint8 r, Uint8 g, Uint8 b, Uint8 a, int flip) {
    if (pass_ == Pass::Record) return;
    if (pass_ == Pass::Draw) {
        // Colour and alpha mods stay on the texture between copies, and textures are shared by
        // items, so both are set before each draw.
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        if (!flip && a == 255 && copyOpaqueMiddle(texture, source, target)) return;
        if (flip) {
            SDL_RenderCopyExF(renderer_, texture, source, &target, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        } else {
            SDL_RenderCopyF(renderer_, texture, source, &target);
        }
        return;
    }
    int sw = 0, sh = 0;
    if (source) {
        sw = source->w;
        sh = source->h;
    } else {
        SDL_QueryTexture(texture, nullptr, nullptr, &sw, &sh);
    }
    // One copy that is flipped, resized or off the pixel grid takes the exact mark from the whole
    // item, even if its other copies are one to one.
    if (flip || target.w != static_cast<float>(sw) || target.h != static_cast<float>(sh) ||
        target.x != std::floor(target.x) || target.y != std::floor(target.y))
        current_.exact = false;
    std::uint64_t& h = current_.look;
    h = fnv(h, &texture, sizeof texture);
    // A copy without a source is hashed with -1 for its corner, so it differs from one whose
    // source starts at 0, 0.
    int ints[] = {source ? source->x : -1, source ? source->y : -1, sw, sh, r, g, b, a, flip};
    h = fnv(h, ints, sizeof ints);
    float floats[] = {target.x, target.y, target.w, target.h};
    h = fnv(h, floats, sizeof floats);
    widen(target);
}

// Saves blending where the picture is known to be opaque: the copy is cut into five parts, and the
// middle one is laid down without blending. False means that nothing has been drawn and the caller
// must do the ordinary copy. For a 100 by 50 picture opaque from 10 to 90 and from 10 to 40, the
// parts are 100x10, 10x30, 80x30, 10x30 and 100x10, together the full 5000 pixels.
bool SceneRenderer::copyOpaqueMiddle(SDL_Texture* texture, const SDL_Rect* source,
                                     const SDL_FRect& target) {
    const OpaqueRect middle = assets_.opaqueRectOf(texture);
    if (middle.empty()) return false;
    SDL_Rect from{0, 0, 0, 0};
    if (source)
        from = *source;
    else
        SDL_QueryTexture(texture, nullptr, nullptr, &from.w, &from.h);
    // Only a copy at the texture's own size on whole pixels lays each pixel by itself; a
    // resampled one mixes neighbours across the cuts.
    if (target.w != static_cast<float>(from.w) || target.h != static_cast<float>(from.h) ||
        target.x != std::floor(target.x) || target.y != std::floor(target.y))
        return false;
    const int right = from.x + from.w, bottom = from.y + from.h;
    // The opaque rectangle is in texture coordinates and the source may be a part of the texture,
    // as with strips or partly filled pictures, so the middle is cut to the source. When nothing
    // of it remains, there is nothing to gain.
    const int x0 = std::max(middle.x0, from.x), x1 = std::min(middle.x1, right);
    const int y0 = std::max(middle.y0, from.y), y1 = std::min(middle.y1, bottom);
    if (x1 <= x0 || y1 <= y0) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    // Replacing pixels equals blending them only for ordinary alpha blending at full alpha. The
    // caller checks the alpha, and here a texture with any other mode is left to the normal copy.
    SDL_GetTextureBlendMode(texture, &mode);
    if (mode != SDL_BLENDMODE_BLEND) return false;
    // Parts without area are skipped, so an opaque rectangle that reaches the picture's edge
    // simply takes fewer copies. The offset from the source's corner is carried over to the target
    // one to one.
    auto part = [&](int left, int top, int w, int h, SDL_BlendMode how) {
        if (w <= 0 || h <= 0) return;
        SDL_SetTextureBlendMode(texture, how);
        SDL_Rect piece{left, top, w, h};
        SDL_FRect onto{target.x + static_cast<float>(left - from.x),
                       target.y + static_cast<float>(top - from.y), static_cast<float>(w),
                       static_cast<float>(h)};
        SDL_RenderCopyF(renderer_, texture, &piece, &onto);
    };
    part(from.x, from.y, from.w, y0 - from.y, SDL_BLENDMODE_BLEND);  // above the middle
    part(from.x, y0, x0 - from.x, y1 - y0, SDL_BLENDMODE_BLEND);     // left of it
    part(x0, y0, x1 - x0, y1 - y0, SDL_BLENDMODE_NONE);              // the middle
    part(x1, y0, right - x1, y1 - y0, SDL_BLENDMODE_BLEND);          // right of it
    part(from.x, y1, from.w, bottom - y1, SDL_BLENDMODE_BLEND);      // below it
    // The blend mode belongs to the texture, so it is put back for later copies, which rely on it
    // for their transparent edges.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return true;
}

// The counterpart of copy for plain rectangles, with the same split by pass. Whether the fill
// blends is part of the look. Unblended fills write their colour as it is and are the cheaper ones
// for opaque areas.
void SceneRenderer::fill(const SDL_FRect& area, Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool blended) {
    if (pass_ == Pass::Record) return;
    if (pass_ == Pass::Draw) {
        SDL_SetRenderDrawBlendMode(renderer_, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        SDL_RenderFillRectF(renderer_, &area);
        return;
    }
    int ints[] = {r, g, b, a, blended ? 1 : 0};
    current_.look = fnv(current_.look, ints, sizeof ints);
    float floats[] = {area.x, area.y, area.w, area.h};
    current_.look = fnv(current_.look, floats, sizeof floats);
    widen(area);
}

namespace {

// Multiplied as long long, since the sums of areas built from it are compared with the view's area
// and kept over a whole frame.
long long areaOf(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

}  // namespace

// Compares each item's new footprint with the one remembered in seen_ and marks what differs, on
// the screen and in the layer. It needs footprints_, keys_ and timed_ filled for this frame, in
// the order of world_ and then canvas_, as they are matched by position. The result of rects tells
// whether the marked area can be redrawn as a few rectangles. It has to run in each drawn frame,
// even a full one, or seen_ would describe an older picture.
bool SceneRenderer::damage(std::vector<SDL_Rect>& rects, bool layered) {
    ++frame_;
    const PixelRect& v = mapping_.viewport();
    SDL_Rect view{static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.w),
                  static_cast<int>(v.h)};
    screenTiles_.reset(view);
    // The marks in the layer last from frame to frame, unlike those of the screen, so they start
    // over just when the viewport itself moves or changes size, and then all of it is out of date.
    if (!SDL_RectEquals(&layerStale_.view(), &view)) {
        layerStale_.reset(view);
        layerStale_.markAll();
    }
    std::size_t i = 0;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            Footprint& now = footprints_[i++];
            auto [it, fresh] = seen_.try_emplace(item.id.index);
            Seen& seen = it->second;
            Footprint& before = seen.footprint;
            // An item that moves with time counts as changed even in a frame where it happens to
            // look the same, so it stays out of the layer as long as it is timed.
            bool changed = timed_[i - 1] != 0;
            if (fresh) {
                screenTiles_.mark(now);
            } else if (before.look != now.look || !SDL_RectEquals(&before.box, &now.box)) {
                // Both places need drawing: the old one to uncover what was behind the item, the
                // new one to show it.
                screenTiles_.mark(before);
                screenTiles_.mark(now);
                changed = true;
            }
            if (changed) {
                // It leaves the layer: what the layer showed of it is drawn again without it.
                if (seen.inLayer) layerStale_.mark(before);
                seen.inLayer = false;
                // The item stays live while frame_ is below this number, so for kSettleFrames
                // frames counting this one. Each further change moves the limit on, which keeps an
                // animated item from joining and leaving the layer again and again.
                seen.liveUntil = frame_ + kSettleFrames;
            }
            // The stamp tells the sweep below which entries were met in this frame. Those without
            // it belong to items that are gone.
            seen.frame = frame_;
            // Kept for the next frame's comparison in draw. Timed and hidden items store 0 here,
            // which makes draw measure them again.
            seen.key = keys_[i - 1];
            before = now;
        }
    }
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (it->second.frame != frame_) {
            // An item that is gone has no new footprint, so its last one is what must be
            // repainted, on the screen and, if it was composed there, in the layer.
            screenTiles_.mark(it->second.footprint);
            if (it->second.inLayer) layerStale_.mark(it->second.footprint);
            it = seen_.erase(it);
        } else {
            ++it;
        }
    }
    // Has to come after the loops above: it reads the new liveUntil values and this frame's
    // footprints.
    findLive();
    if (layered) {
        // Items that join the layer or leave it (while looking the same) are drawn into it anew.
        i = 0;
        for (const std::vector<Item>* items : {&world_, &canvas_}) {
            for (const Item& item : *items) {
                Seen& seen = seen_[item.id.index];
                const bool in = still_[i] != 0;
                // Without this a live item that has settled would be missing from the layer, and a
                // still one that became live because of an item under it would be shown twice,
                // once from the layer and once drawn over it.
                if (in != seen.inLayer) layerStale_.mark(footprints_[i]);
                seen.inLayer = in;
                ++i;
            }
        }
    } else {
        // Without a layer nothing may be remembered as being in it, so that its contents are built
        // from nothing if it is used again.
        for (auto& entry : seen_) entry.second.inLayer = false;
        layerStale_.markAll();
    }
    // Over the layer only the live items are drawn: only they need whole rectangles. Where the
    // layer is out of date everything is drawn, as without one.
    everyItem_.assign(live_.size(), 1);
    return screenTiles_.rects(rects, footprints_,
                              layered && !layerStale_.any() ? live_ : everyItem_);
}

// Splits the items into live ones, drawn each time over the layer, and still ones, which the layer
// may hold. An item is live if it changed lately or overlaps a live item drawn before it, and this
// passes on: if A changed, B lies over A, and C over B alone, all three are live. Hence the walk
// must follow the drawing order.
void SceneRenderer::findLive() {
    const std::size_t count = footprints_.size();
    live_.assign(count, 0);
    still_.assign(count, 0);
    std::vector<std::size_t> below;  // the live items so far
    std::size_t i = 0;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            const Seen& seen = seen_[item.id.index];
            bool live = frame_ < seen.liveUntil;
            // Over a live item a still one is drawn after it, so the layer cannot hold it.
            for (std::size_t j = 0; !live && j < below.size(); ++j)
                live = overlaps(footprints_[below[j]], footprints_[i]);
            if (live) below.push_back(i);
            live_[i] = live ? 1 : 0;
            still_[i] = live ? 0 : 1;
            ++i;
        }
    }
}

// Drops a layer whose size no longer matches the output. makeLayer creates the new one when
// composeLayer next needs it.
void SceneRenderer::fitLayer(int w, int h) {
    if (!layer_) return;
    int lw = 0, lh = 0;
    SDL_QueryTexture(layer_, nullptr, nullptr, &lw, &lh);
    if (lw == w && lh == h) return;
    SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layerStale_.markAll();
}

bool SceneRenderer::makeLayer(int w, int h) {
    if (layer_) return true;
    // In the window's own format the layer's pixels are blended exactly as the window's are.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (surface)
        layer_ =
            SDL_CreateTexture(renderer_, surface->format->format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!layer_) {
        noLayer_ = true;  // drawn as without one from now on
        return false;
    }
    // The layer is copied as the bottom of a rectangle and must replace what was there. Blended,
    // the last frame's pixels could show through.
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    layerStale_.markAll();
    return true;
}

// Brings out-of-date bands of the layer up to date by drawing the background and the still items
// into them. draw must have set lastLayerArea_ to 0 and finished the hidden and still lists. The
// budget is tested before each band, so the last band may go beyond it, and at least one is made
// even when the share is tiny. Bands not reached stay marked for later frames.
void SceneRenderer::composeLayer(int w, int h, const DrawState& state) {
    if (!layerStale_.any() || !makeLayer(w, h)) return;
    // A screen's layer is made over a few frames, a band at a time: until then the frames draw
    // everything where it is out of date.
    const long long budget = areaOf(layerStale_.view()) / kLayerShare;
    SDL_SetRenderTarget(renderer_, layer_);
    for (int row = 0; row < layerStale_.rows() && lastLayerArea_ < budget; row += kBandRows) {
        SDL_Rect r = layerStale_.extentOfRows(row, kBandRows);
        if (r.w <= 0) continue;
        // The rectangle returned here, not the one asked for, is what is drawn, counted and
        // cleared. Clearing more than was drawn would leave old pixels in the layer that nobody
        // repaints.
        r = holdWhole(r, footprints_, still_);
        drawBackground(r, w, h, false);
        std::size_t i = 0;
        for (const std::vector<Item>* items : {&world_, &canvas_}) {
            for (const Item& item : *items) {
                if (!hidden_[i] && still_[i] && SDL_HasIntersection(&footprints_[i].box, &r))
                    drawItem(item, state);
                ++i;
            }
        }
        lastLayerArea_ += areaOf(r);
        layerStale_.clear(r);
    }
    // Back to the window: what follows in draw expects to paint there, not into the layer.
    SDL_SetRenderTarget(renderer_, nullptr);
}

// Every item in order, but what lies under a sheet over the whole view.
void SceneRenderer::drawShownItems(const DrawState& state) {
    std::size_t i = 0;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            if (!hidden_[i++]) drawItem(item, state);
        }
    }
}

// Repaints one rectangle from the background up, with all the shown items that touch it and not
// just those that changed. drawBackground leaves the clip at this rectangle, which keeps items
// that reach beyond it from painting over pixels that are already right.
void SceneRenderer::drawDirect(const SDL_Rect& rect, int w, int h, const DrawState& state) {
    drawBackground(rect, w, h, false);
    std::size_t i = 0;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            if (!hidden_[i] && SDL_HasIntersection(&footprints_[i].box, &rect))
                drawItem(item, state);
            ++i;
        }
    }
    lastDrawnArea_ += areaOf(rect);
}

// Repaints a rectangle from the layer and the live items alone. This gives the right order because
// findLive makes each item lying over a live one live too, so nothing in the layer belongs on top
// of what is drawn here. The rectangle must not touch an out-of-date part of the layer.
void SceneRenderer::drawFromLayer(const SDL_Rect& rect, const DrawState& state) {
    SDL_RenderSetClipRect(renderer_, &rect);
    SDL_RenderCopy(renderer_, layer_, &rect, &rect);
    std::size_t i = 0;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            if (!hidden_[i] && live_[i] && SDL_HasIntersection(&footprints_[i].box, &rect))
                drawItem(item, state);
            ++i;
        }
    }
    lastDrawnArea_ += areaOf(rect);
}

void SceneRenderer::drawBackground(const SDL_Rect& clip, int w, int h, bool whole) {
    // Plain fills (no blending: the software renderer blends even opaque fills pixel by pixel):
    // the bars around the 9:16 viewport, then the table under the scene.
    if (whole) drawOutside(clip, w, h);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer_, &clip);
    // With the cloth up the table colour would be painted over at once in every pixel, so that
    // fill is saved.
    if (!clothCoversViewport()) {
        setDrawColour(renderer_, kTable);
        SDL_RenderFillRect(renderer_, &clip);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Paints what lies around the viewport: the cloth carried on to the edges if there is one,
// otherwise plain bars. When the viewport fills the output there is nothing to do and the clip is
// left as it was.
void SceneRenderer::drawOutside(const SDL_Rect& view, int w, int h) {
    if (view.w >= w && view.h >= h) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (const Item* cloth = clothItem()) {
        drawClothAround(*gradientOf(cloth->object->image), w, h);
    } else {
        for (const SDL_FRect& band : outsideBands(w, h)) {
            if (band.w > 0 && band.h > 0)
                fill(band, channel(kLetterbox.r), channel(kLetterbox.g), channel(kLetterbox.b), 255,
                     false);
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// One frame: the scene is flattened into items, each is measured, the footprints are compared with
// the last frame's, and then as little as possible is drawn. The order is fixed, as hidden items
// must be known before pictures are requested, pictures before measuring, and footprints before
// damage. False means the target needed no drawing and still shows the last frame; after true,
// something was drawn.
bool SceneRenderer::draw(const Scene& scene, const DrawState& state) {
    // The last frame is out: what its screen painted goes to the cache file in the background.
    assets_.saveNewScreensPictures();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != mapping_.drawableWidth() || h != mapping_.drawableHeight() ||
        scene.worldView() != mapping_.worldView()) {
        ViewMapping fitted = ViewMapping::fit(w, h, scene.worldView());
        // Every picture is painted for its size on screen: a new scale paints them anew (a
        // match laid out for a tall phone keeps the width, and the scale, of its menus).
        if (fitted.viewport().w != mapping_.viewport().w || w != mapping_.drawableWidth() ||
            h != mapping_.drawableHeight()) {
            assets_.clear();
            texts_.clear();
        }
        mapping_ = fitted;
    }
    world_.clear();
    canvas_.clear();
    hits_.clear();
    for (ObjectId root : scene.roots())
        collect(scene, root, Transform{}, Space::World, kDefaultCanvasMatch, mapping_.viewport(),
                false, state);

    // First every item is measured: where it lands and how it looks, without drawing. An item
    // none of whose drawing inputs changed since the last frame looks as it did then.
    keys_.clear();
    timed_.clear();
    bool anyNew = false;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            addHit(item);
            const SceneObject& o = *item.object;
            // Particles and the caret move with time, not with their inputs.
            bool timed = o.particles || item.id == state.editing;
            // A key of 0 stands for "no key". Timed items get it so that they never pass for
            // unchanged, and so anyNew is true in each frame that has one.
            std::uint64_t key = timed ? 0 : inputKey(item, state);
            auto found = seen_.find(item.id.index);
            bool same = key != 0 && found != seen_.end() && found->second.key == key;
            // From here to the measuring loop, 0 means that the remembered footprint may be used,
            // or that the item is timed. The loop tells the two apart.
            keys_.push_back(same ? 0 : key);
            timed_.push_back(timed ? 1 : 0);
            anyNew = anyNew || !same;
        }
    }
    const std::size_t sheetCovered = coveredItems();
    // What hides what depends on the items' inputs, so it is worked out again when an input
    // changed. The two other tests catch items that went away, which leaves all remaining keys the
    // same.
    if (anyNew || sheetCovered != hiddenBelow_ ||
        hidden_.size() != world_.size() + canvas_.size()) {
        hiddenBelow_ = sheetCovered;
        findHidden();
    }
    // Asked for together before measuring, since measuring already fetches the textures one by one
    // to hash their addresses.
    if (anyNew) requestPictures();
    pass_ = Pass::Measure;
    footprints_.clear();
    std::size_t index = 0;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            std::uint64_t key = keys_[index++];
            if (hidden_[index - 1]) {
                // Unseen: no footprint, and measured afresh once it shows.
                keys_[index - 1] = 0;
                footprints_.push_back({});
                continue;
            }
            auto found = seen_.find(item.id.index);
            // An unchanged item takes over its footprint and its key. Putting the key back
            // matters: damage stores it, and a 0 left here would force the item to be measured in
            // the following frame.
            if (key == 0 && found != seen_.end() && found->second.key != 0 &&
                !item.object->particles && item.id != state.editing) {
                footprints_.push_back(found->second.footprint);
                keys_[index - 1] = found->second.key;
                continue;
            }
            current_ = Footprint{};
            drawItem(item, state);
            footprints_.push_back(current_);
        }
    }
    pass_ = Pass::Draw;

    const PixelRect& v = mapping_.viewport();
    SDL_Rect clip{static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.w),
                  static_cast<int>(v.h)};
    // Identifies what the whole picture rests on: the scene and its serial, the output size,
    // whether the cloth is up and the visible part of the world. When any of it changes, single
    // footprints are not enough and all is redrawn.
    std::uint64_t view = fnv(0, &scene, sizeof(&scene));
    int viewInts[] = {static_cast<int>(scene.serial()), w, h, clothCoversViewport() ? 1 : 0};
    view = fnv(view, viewInts, sizeof viewInts);
    const WorldView& shown = mapping_.worldView();
    float viewEdges[] = {shown.bottom, shown.top};
    view = fnv(view, viewEdges, sizeof viewEdges);
    // Only the software renderer drawing into the window keeps the last frame's pixels: there
    // the still items are kept composed in a layer of their own, kept up to date through the
    // full redraws too (which draw without it).
    bool intoWindow = assets_.isSoftware() && !SDL_GetRenderTarget(renderer_);
    bool keeps = partial_ && intoWindow;
    bool layered = intoWindow && !noLayer_;
    if (layered) fitLayer(w, h);
    // redrawAll_ and viewLook_ are read here and renewed after damage has run, so a forced full
    // redraw holds for one frame.
    bool everything = redrawAll_ || !partial_ || view != viewLook_;
    if (view != viewLook_) layerStale_.markAll();
    // Outside the viewport only the sheets over it change (one comes with a panel, or fades).
    const std::uint64_t outside = outsideLook(w, h);
    const bool outsideChanged = outside != outsideLook_;
    outsideLook_ = outside;
    std::vector<SDL_Rect> rects;
    bool few = damage(rects, layered);
    viewLook_ = view;
    redrawAll_ = false;
    lastDrawnArea_ = 0;
    lastLayerArea_ = 0;
    // Elsewhere the last frame is gone after a present: anything new redraws the whole frame.
    bool whole = everything || !few || !keeps;
    // The first frame of a screen is drawn as a whole: its layer is made in the frames after.
    bool fromLayer = layered && partial_ && !(whole && layerStale_.any());
    // A frame that draws most of the view directly, without the layer, does not make the layer
    // as well: the share waits for the next frame (never longer, or a screen that keeps
    // changing much would never have its layer).
    long long directArea = 0;
    if (fromLayer && !whole) {
        for (const SDL_Rect& r : rects) {
            if (layerStale_.touches(r)) directArea += areaOf(r);
        }
    }
    // Heavy means that at least half the view is drawn directly. With a view of 1,000,000 pixels,
    // rectangles of 500,000 pixels on out-of-date parts are enough.
    const bool heavy = directArea * 2 >= areaOf(clip);
    if (fromLayer && (!heavy || layerWaited_)) composeLayer(w, h, state);
    // Must follow the line above, which reads the flag from the frame before. Through a run of
    // heavy frames it flips each time: the first waits, the second makes its share of the layer,
    // the third waits again.
    layerWaited_ = fromLayer && heavy && !layerWaited_;
    // Nothing on screen differs, though composeLayer may have worked on the layer meanwhile.
    // drawn_ is left alone and still lists the last drawn frame.
    if (!everything && few && rects.empty() && !outsideChanged) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return false;
    }

    // The list is filled by whole frames; a frame drawn in part leaves it empty.
    drawn_.clear();
    // Listing takes a pass of its own because a frame taken from the layer calls drawItem for live
    // items only, and the list is to hold the still ones as well.
    if (whole) {
        // What is under a sheet over the whole view is neither drawn nor listed.
        pass_ = Pass::Record;
        drawShownItems(state);
        pass_ = Pass::Draw;
    }
    if (whole && fromLayer) {
        drawOutside(clip, w, h);
        drawFromLayer(clip, state);
        // drawFromLayer has already counted the viewport; adding the rest makes the total the full
        // output, as in the branch below.
        lastDrawnArea_ += static_cast<long long>(w) * h - areaOf(clip);
    } else if (whole) {
        drawBackground(clip, w, h, true);
        drawShownItems(state);
        lastDrawnArea_ += static_cast<long long>(w) * h;
    } else {
        if (outsideChanged) drawOutside(clip, w, h);
        for (const SDL_Rect& r : rects) {
            // Decided for each rectangle: where the layer is up to date it serves as the base, and
            // where it is still waiting to be composed all items are drawn.
            if (fromLayer && !layerStale_.touches(r))
                drawFromLayer(r, state);
            else
                drawDirect(r, w, h, state);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
    return true;
}

// Walks the tree from parent to children and appends an item for each active object, so children
// are drawn over their parent. Transform, canvas match, frame and the pressed state are passed
// down; an inactive object takes everything under it out of the frame. All world items come before
// all canvas items, whatever their order in the tree. The items point into the scene, so it must
// not change while they are used.
void SceneRenderer::collect(const Scene& scene, ObjectId id, Transform inherited,
                            Space inheritedSpace, float match, PixelRect frame, bool pressed,
                            const DrawState& state) {
    const SceneObject* object = scene.get(id);
    if (!object || !object->active) return;
    if (object->canvasMatch) match = *object->canvasMatch;
    // A panel fitted into the safe area draws itself and everything under it in its rectangle.
    if (object->layoutRect && object->space == Space::Canvas)
        frame = mapping_.frameOf(object->layoutRect);
    pressed = pressed || id == state.pressed;
    // A transform carries over only within its space; the fade carries over always.
    Transform transform =
        object->space == inheritedSpace ? inherited : Transform{1, 0, 0, inherited.alpha};
    // Below 0 means no card flight. The value is set by this object's own animation and is not
    // passed on to its children.
    float pickup = -1;
    // A holding animation that has ended keeps its last look.
    const bool resting = object->playingAnimation.empty() && !object->restingAnimation.empty();
    if (!object->playingAnimation.empty() || resting) {
        const std::string& name = resting ? object->restingAnimation : object->playingAnimation;
        // Stays 1 when the object has no animation of that name. A resting animation is asked for
        // its look at time length, which is its end.
        float length = 1;
        for (const AnimationSpec& animation : object->animations) {
            if (animation.name == name) length = animation.length;
        }
        Look look = lookOf(name, resting ? length : scene.animationTime(*object), length,
                           object->height * std::abs(object->scale.y),
                           screenHeightOf(*object, frame, match));
        // insert reports true just the first time, so an unknown animation is logged once and not
        // in each frame.
        if (!look.known && reportedAnimations_.insert(name).second) {
            log_.write("the animation \"" + name + "\" has no look; drawn still");
        }
        // Scale about the object's own position, then move it up.
        Vec3 p = object->position;
        // The offset p * (1 - scale) keeps the object's own position where it is. With x 10 and
        // scale 0.5 it is 5, and 10 * 0.5 + 5 is 10 again.
        Transform local{look.scale, p.x * (1 - look.scale),
                        p.y * (1 - look.scale) + upSign(object->space) * look.up, look.alpha};
        // The local transform is applied first and the inherited one to its result, so the local
        // offset is scaled by the parent too. Swapping them would shift children of a scaled
        // parent.
        transform = {transform.scale * local.scale, transform.scale * local.dx + transform.dx,
                     transform.scale * local.dy + transform.dy, transform.alpha * local.alpha};
        pickup = look.pickup;
    }
    Item item{id, object, transform, match, frame, pressed, pickup};
    (object->space == Space::World ? world_ : canvas_).push_back(item);
    for (ObjectId child : object->children)
        collect(scene, child, transform, object->space, match, frame, pressed, state);
}

// A screen taller or wider than 9:16 (a phone of today, a tablet, a window of any shape) shows
// the table's cloth up to its edges: above and below the viewport in the cloth's top and
// bottom colours, beside it in the same bands as the cloth inside. A sheet over the whole
// viewport (the dark one behind a panel) lies over the cloth outside it too.
void SceneRenderer::drawClothAround(const Gradient& cloth, int w, int h) {
    const std::array<SDL_FRect, 4> bands = outsideBands(w, h);
    const auto& [above, below, left, beside] = bands;
    auto shows = [](const SDL_FRect& area) { return area.w > 0 && area.h > 0; };
    auto plain = [&](const SDL_FRect& area, const Rgba& c) {
        fill(area, channel(c.r), channel(c.g), channel(c.b), 255, false);
    };
    if (shows(above)) plain(above, cloth.top);
    if (shows(below)) plain(below, cloth.bottom);
    if (shows(left)) fillBands(left, cloth);
    if (shows(beside)) fillBands(beside, cloth);
    // Drawn after the cloth and in drawing order, blended, so that the surroundings darken just as
    // the cloth inside the viewport does.
    for (const Color& sheet : sheetsOverViewport()) {
        for (const SDL_FRect& band : bands) {
            if (shows(band)) fillFlat(band, sheet);
        }
    }
}

// Above, below, left, right. The first two take the full width and the others just the viewport's
// height, so no pixel is covered twice, which would show under a translucent sheet. For an output
// of 1000 by 2000 and a viewport at 0, 100 of 1000 by 1800, the first two are 100 high and the
// sides have no width; callers skip such empty bands.
std::array<SDL_FRect, 4> SceneRenderer::outsideBands(int w, int h) const {
    const PixelRect& v = mapping_.viewport();
    const float right = v.x + v.w, bottom = v.y + v.h;
    const float width = static_cast<float>(w), height = static_cast<float>(h);
    return {SDL_FRect{0, 0, width, v.y}, SDL_FRect{0, bottom, width, height - bottom},
            SDL_FRect{0, v.y, v.x, v.h}, SDL_FRect{right, v.y, width - right, v.h}};
}

// Finds solid-colour items that are completely filled and cover the viewport, in drawing order.
// Their colour is worked out as in drawImage, so a sheet looks the same inside and outside.
std::vector<Color> SceneRenderer::sheetsOverViewport() const {
    std::vector<Color> sheets;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            const SceneObject& o = *item.object;
            std::optional<Rgba> solid = solidColourOf(o.image);
            if (!solid || o.fill < 1 || !coversViewport(item)) continue;
            const float shade = item.pressed ? kPressedShade : 1.0f;
            sheets.push_back({solid->r * o.tint.r * shade, solid->g * o.tint.g * shade,
                              solid->b * o.tint.b * shade,
                              solid->a * o.tint.a * item.transform.alpha});
        }
    }
    return sheets;
}

// A hash of what drawOutside would paint, 0 when nothing lies outside. It includes the address of
// the cloth's item, which may change when the item list is built anew; that costs just a repaint
// of the surroundings.
std::uint64_t SceneRenderer::outsideLook(int w, int h) const {
    const PixelRect& v = mapping_.viewport();
    if (v.w >= static_cast<float>(w) && v.h >= static_cast<float>(h)) return 0;
    const Item* cloth = clothItem();
    std::uint64_t look = fnv(0, &cloth, sizeof cloth);
    if (!cloth) return look;
    look = fnv(look, cloth->object->image.data(), cloth->object->image.size());
    for (const Color& sheet : sheetsOverViewport()) look = fnv(look, &sheet, sizeof sheet);
    return look;
}

bool SceneRenderer::clothCoversViewport() const {
    return clothItem() != nullptr;
}

// The table's cloth: the first picture drawn, a plain gradient over the whole viewport (the
// world's background, or on screens without a world the first picture of their panels).
const SceneRenderer::Item* SceneRenderer::clothItem() const {
    const Item* first = nullptr;
    if (!world_.empty()) {
        first = &world_.front();
    } else {
        for (const Item& item : canvas_) {
            if (item.object->image.empty()) continue;
            first = &item;
            break;
        }
    }
    if (!first) return nullptr;
    const SceneObject& o = *first->object;
    // An altered cloth does not count: tinted, faded or pressed it is not drawn as plain bands,
    // and faded it would not hide the table colour either.
    if (!gradientOf(o.image) || o.tint != kWhite || first->transform.alpha < 1 || first->pressed)
        return nullptr;
    return coversViewport(*first) ? first : nullptr;
}

// A plain gradient over the whole viewport (a screen laid over the menu, the welcome) hides
// everything drawn before it: how many items that is, 0 when no such sheet is up.
std::size_t SceneRenderer::coveredItems() const {
    std::size_t index = 0, hidden = 0;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            ++index;
            const SceneObject& o = *item.object;
            if (gradientOf(o.image) && o.tint == kWhite && item.transform.alpha >= 1 &&
                !item.pressed && o.fill >= 1 && coversViewport(item))
                hidden = index - 1;
        }
    }
    return hidden;
}

// Foretells the rectangle that drawImage will copy a picture to when it does so pixel for pixel,
// and gives nothing when the picture would be resized, flipped, partly filled or drawn as plain
// colour. The rounding here has to stay the same as in drawImage and drawStrip, since findHidden
// trusts the rectangle to the pixel.
std::optional<SDL_Rect> SceneRenderer::exactPictureRect(const Item& item) const {
    const SceneObject& o = *item.object;
    if (o.image.empty() || solidColourOf(o.image) || gradientOf(o.image)) return std::nullopt;
    if (std::abs(item.transform.scale - 1) >= 1e-4f || o.scale.x < 0 || o.scale.y < 0 || o.fill < 1)
        return std::nullopt;
    SpaceMap map = mapOf(item);
    Vec3 p = item.transform.apply(o.position);
    const float cx = map.toPixelX(p.x), cy = map.toPixelY(p.y);
    const int wantW = static_cast<int>(std::lround(o.width * std::abs(o.scale.x) * map.scale));
    const int wantH = static_cast<int>(std::lround(o.height * std::abs(o.scale.y) * map.scale));
    if (wantW < 1 || wantH < 1) return std::nullopt;
    // A strip is always put together at the wanted size. Any other picture qualifies if its
    // texture would be painted at exactly that size.
    if (assets_.stripKeep(o.image, wantW, wantH) <= 0) {
        const PaintSize plan = paintSizeFor(o.image, wantW, wantH);
        if (plan.textureWidth != wantW || plan.textureHeight != wantH) return std::nullopt;
    }
    return SDL_Rect{static_cast<int>(std::round(cx - wantW / 2.0f)),
                    static_cast<int>(std::round(cy - wantH / 2.0f)), wantW, wantH};
}

// Tells whether all an item shows falls within the cover. It errs towards false: an item wrongly
// called covered would vanish, while one wrongly drawn costs just time. Card flights, particles
// and text inputs are refused outright, since they can draw outside the item's own box.
bool SceneRenderer::drawsWithin(const Item& item, const SDL_Rect& cover) const {
    const SceneObject& o = *item.object;
    if (item.pickup >= 0 || o.particles || o.textInput) return false;
    const PixelRect& v = mapping_.viewport();
    const SDL_Rect view{static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.w),
                        static_cast<int>(v.h)};
    auto within = [&](SDL_Rect drawn) {
        SDL_Rect shown{0, 0, 0, 0};
        // What falls outside the view is clipped anyway, so just the visible part has to be
        // covered. Nothing visible counts as covered.
        if (!SDL_IntersectRect(&drawn, &view, &shown)) return true;
        SDL_Rect both{0, 0, 0, 0};
        return SDL_IntersectRect(&shown, &cover, &both) && SDL_RectEquals(&both, &shown);
    };
    // A pixel of margin round what may be resampled, as for footprints.
    auto grown = [](float x, float y, float w, float h) {
        const int left = static_cast<int>(std::floor(x)) - 1,
                  top = static_cast<int>(std::floor(y)) - 1;
        return SDL_Rect{left, top, static_cast<int>(std::ceil(x + w)) + 1 - left,
                        static_cast<int>(std::ceil(y + h)) + 1 - top};
    };
    SpaceMap map = mapOf(item);
    Vec3 p = item.transform.apply(o.position);
    const float cx = map.toPixelX(p.x), cy = map.toPixelY(p.y), s = item.transform.scale;
    const float baseW = o.width * std::abs(o.scale.x) * map.scale,
                baseH = o.height * std::abs(o.scale.y) * map.scale;
    if (!o.image.empty() && o.fill > 0) {
        std::optional<SDL_Rect> exact = exactPictureRect(item);
        const float w = baseW * s, h = baseH * s;
        if (!within(exact ? *exact : grown(cx - w / 2, cy - h / 2, w, h))) return false;
    }
    if (o.text && !o.text->empty()) {
        const int pixelSize =
            static_cast<int>(std::lround(o.fontSize * std::abs(o.scale.y) * map.scale));
        if (pixelSize >= 1) {
            const int wrap = baseW >= 1 ? static_cast<int>(std::lround(baseW)) : 0;
            const int boxHeight = static_cast<int>(std::lround(baseH));
            const std::optional<TextLook> look =
                texts_.knownLook(*o.text, pixelSize, wrap, boxHeight);
            // The size of the text is not known yet, and finding it out would mean painting the
            // text, so the item is taken as showing.
            if (!look) return false;
            const float w = look->width * s, h = look->height * s, boxW = baseW * s;
            // The same placing as in drawText; the two must change together.
            float left = cx - w / 2;
            if (o.textAlign == TextAlign::Left && boxW > 0) left = cx - boxW / 2;
            if (o.textAlign == TextAlign::Right && boxW > 0) left = cx + boxW / 2 - w;
            if (!within(grown(left, cy - h / 2, w, h))) return false;
        }
    }
    return true;
}

// An opaque picture copied exactly overwrites every pixel of its rectangle, whatever lies
// there: what is drawn wholly under it before it (the settings slider under the menu's header)
// changes nothing on screen, and is not painted, read or drawn.
void SceneRenderer::findHidden() {
    const std::size_t count = world_.size() + canvas_.size();
    hidden_.assign(count, 0);
    for (std::size_t i = 0; i < hiddenBelow_ && i < count; ++i) hidden_[i] = 1;
    // Index and rectangle of each picture that surely overwrites what is under it. A cover may be
    // hidden by a later one without harm: what lies within it then lies within the later one as
    // well.
    std::vector<std::pair<std::size_t, SDL_Rect>> covers;
    std::size_t index = 0;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            const std::size_t i = index++;
            if (hidden_[i]) continue;
            const SceneObject& o = *item.object;
            // Tested after rounding to a byte, as copy does it. Below 255 the picture is blended
            // and what lies under it shows through.
            if (channel(o.tint.a * item.transform.alpha) != 255) continue;
            std::optional<SDL_Rect> rect = exactPictureRect(item);
            if (rect && assets_.knownOpaque(o.image, rect->w, rect->h))
                covers.push_back({i, *rect});
        }
    }
    if (covers.empty()) return;
    index = 0;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            const std::size_t i = index++;
            if (hidden_[i]) continue;
            for (const auto& [by, rect] : covers) {
                // Just covers later in the drawing order hide an item; one drawn before it lies
                // underneath.
                if (by > i && drawsWithin(item, rect)) {
                    hidden_[i] = 1;
                    break;
                }
            }
        }
    }
}

// A picture wholly outside the view (a panel waiting above it to slide in) is painted only once
// it shows: nothing of it is drawn, as everything is clipped to the view.
bool SceneRenderer::outsideView(float cx, float cy, float w, float h) const {
    const PixelRect& v = mapping_.viewport();
    const float margin = 1;  // for the rounding of where it is drawn
    return cx + w / 2 + margin <= v.x || cy + h / 2 + margin <= v.y ||
           cx - w / 2 - margin >= v.x + v.w || cy - h / 2 - margin >= v.y + v.h;
}

// Allows half a pixel on each side for rounding. It looks at the geometry alone, so callers must
// test the fill, the alpha and the colour themselves.
bool SceneRenderer::coversViewport(const Item& item) const {
    const SceneObject& o = *item.object;
    SpaceMap map = mapOf(item);
    Vec3 p = item.transform.apply(o.position);
    float w = o.width * std::abs(o.scale.x) * map.scale * item.transform.scale;
    float h = o.height * std::abs(o.scale.y) * map.scale * item.transform.scale;
    float left = map.toPixelX(p.x) - w / 2, top = map.toPixelY(p.y) - h / 2;
    const PixelRect& v = mapping_.viewport();
    return left <= v.x + 0.5f && top <= v.y + 0.5f && left + w >= v.x + v.w - 0.5f &&
           top + h >= v.y + v.h - 0.5f;
}

// The screen's height in the object's units: a panel that slides in starts just out of sight.
float SceneRenderer::screenHeightOf(const SceneObject& object, const PixelRect& frame,
                                    float match) const {
    if (object.space == Space::World) return mapping_.worldView().height();
    return frame.h / ViewMapping::canvasIn(frame, match).scale;
}

// The world has one map for all items, while a canvas item's map depends on the frame and match it
// got in collect.
SpaceMap SceneRenderer::mapOf(const Item& item) const {
    return item.object->space == Space::World ? mapping_.world()
                                              : ViewMapping::canvasIn(item.frame, item.match);
}

// Runs in all three passes and must take the same path in Measure and Draw, or the footprint would
// not fit what is painted. The card flight is drawn first, then the picture, the text over it and
// the particles on top.
void SceneRenderer::drawItem(const Item& item, const DrawState& state) {
    const SceneObject& o = *item.object;
    SpaceMap map = mapOf(item);
    Vec3 p = item.transform.apply(o.position);
    float cx = map.toPixelX(p.x), cy = map.toPixelY(p.y);
    float baseW = o.width * std::abs(o.scale.x) * map.scale,
          baseH = o.height * std::abs(o.scale.y) * map.scale;
    if (pass_ == Pass::Record) {
        const float s = item.transform.scale, w = baseW * s, h = baseH * s;
        // Comes before drawText, which fills in the text part of the entry it finds at the back of
        // the list.
        drawn_.push_back({item.id, {cx - w / 2, cy - h / 2, w, h}, {}, 0});
    }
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
}

// Hit boxes are gathered for all controls and text inputs, hidden ones too, in the drawing order
// that hitTest relies on.
void SceneRenderer::addHit(const Item& item) {
    const SceneObject& o = *item.object;
    if (!o.isControl && !o.textInput) return;
    SpaceMap map = mapOf(item);
    Vec3 p = item.transform.apply(o.position);
    float w = o.width * std::abs(o.scale.x) * map.scale * item.transform.scale,
          h = o.height * std::abs(o.scale.y) * map.scale * item.transform.scale;
    hits_.push_back({item.id, {map.toPixelX(p.x) - w / 2, map.toPixelY(p.y) - h / 2, w, h}});
}

// Hashes whatever drawItem reads from an untimed item. A new field that affects drawing must be
// added here, or a change of it would go unnoticed and the old footprint would stand. Particles
// and the caret are missing because draw never asks for a key for them.
std::uint64_t SceneRenderer::inputKey(const Item& item, const DrawState& state) const {
    const SceneObject& o = *item.object;
    const Transform& t = item.transform;
    float floats[] = {item.frame.x, item.frame.y, item.frame.w,  item.frame.h,  t.scale,
                      t.dx,         t.dy,         t.alpha,       item.match,    item.pickup,
                      o.position.x, o.position.y, o.scale.x,     o.scale.y,     o.width,
                      o.height,     o.tint.r,     o.tint.g,      o.tint.b,      o.tint.a,
                      o.fill,       o.fontSize,   o.textColor.r, o.textColor.g, o.textColor.b,
                      o.textColor.a};
    // Whether there is a text at all is hashed by itself, so that no text and an empty text get
    // different keys.
    int ints[] = {item.pressed ? 1 : 0, static_cast<int>(o.textAlign), o.text ? 1 : 0,
                  static_cast<int>(o.space), item.id == state.editing ? 1 : 0};
    std::uint64_t h = fnv(0, floats, sizeof floats);
    h = fnv(h, ints, sizeof ints);
    h = fnv(h, o.image.data(), o.image.size());
    if (o.text) h = fnv(h, o.text->data(), o.text->size());
    return h;
}

// Collects the pictures this frame will need and hands them to assets_ in one go. The tests repeat
// those of drawItem and drawImage: one that is stricter here leaves a picture to be fetched singly
// while drawing, one that is looser asks for pictures nobody draws.
void SceneRenderer::requestPictures() {
    requests_.clear();
    std::size_t index = 0;
    for (const std::vector<Item>* items : {&world_, &canvas_}) {
        for (const Item& item : *items) {
            if (hidden_[index++]) continue;
            const SceneObject& o = *item.object;
            if (o.image.empty() || o.fill <= 0 || solidColourOf(o.image)) continue;
            SpaceMap map = mapOf(item);
            float baseW = o.width * std::abs(o.scale.x) * map.scale,
                  baseH = o.height * std::abs(o.scale.y) * map.scale;
            if (baseW < 0.5f || baseH < 0.5f) continue;
            Vec3 p = item.transform.apply(o.position);
            if (outsideView(map.toPixelX(p.x), map.toPixelY(p.y), baseW * item.transform.scale,
                            baseH * item.transform.scale))
                continue;
            if (gradientOf(o.image) && o.tint == kWhite && item.transform.alpha >= 1 &&
                !item.pressed && o.fill >= 1)
                continue;
            int wantW = static_cast<int>(std::lround(baseW)),
                wantH = static_cast<int>(std::lround(baseH));
            bool strip = std::abs(item.transform.scale - 1) < 1e-4f && o.scale.x >= 0 &&
                         o.scale.y >= 0 && assets_.stripKeep(o.image, wantW, wantH) > 0;
            // The request holds a pointer to the object's own image name, so it is good just as
            // long as the scene stays as it is.
            requests_.push_back({&o.image, wantW, wantH, strip});
        }
    }
    assets_.prepare(requests_);
}

// Tries the ways of drawing from the plainest on: a flat colour, gradient bands, a strip, and at
// last a texture of the whole picture. A partial fill shows the left part of the picture and keeps
// its left edge in place.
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
    if (outsideView(cx, cy, w, h)) return;
    // The size comes from the object without the animated scale. A picture that grows or shrinks
    // thus keeps one texture, resized by the copy, instead of being painted anew for each step.
    int wantW = static_cast<int>(std::lround(baseW)), wantH = static_cast<int>(std::lround(baseH));
    bool atRest = std::abs(item.transform.scale - 1) < 1e-4f;
    if (atRest && o.scale.x >= 0 && o.scale.y >= 0) {
        if (const StripTexture* strip = assets_.getStrip(o.image, wantW, wantH)) {
            mark(o.image);
            drawStrip(*strip, static_cast<int>(std::round(cx - wantW / 2.0f)),
                      static_cast<int>(std::round(cy - wantH / 2.0f)),
                      std::max(1, static_cast<int>(std::lround(wantW * fill))),
                      {channel(o.tint.r * shade), channel(o.tint.g * shade),
                       channel(o.tint.b * shade), channel(o.tint.a * item.transform.alpha)});
            return;
        }
    }
    SDL_Texture* texture = assets_.get(o.image, wantW, wantH);
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // The source is cut in the same proportion as the target, so a bar is uncovered and not
    // squeezed: 200 pixels at a fill of 0.25 show the first 50. One pixel is kept at least, as an
    // empty source would draw nothing.
    int sourceW = std::max(1, static_cast<int>(std::lround(tw * fill)));
    SDL_FRect target{cx - w / 2, cy - h / 2, w * fill, h};
    if (atRest && tw == wantW && th == wantH) {
        // At rest a picture lands on whole pixels at its own size: a copy, not a resampling.
        target = {std::round(cx - tw / 2.0f), std::round(cy - th / 2.0f),
                  static_cast<float>(sourceW), static_cast<float>(th)};
    }
    SDL_Rect source{0, 0, sourceW, th};
    int flip = (o.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (o.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    mark(o.image);
    copy(texture, &source, target, channel(o.tint.r * shade), channel(o.tint.g * shade),
         channel(o.tint.b * shade), channel(o.tint.a * item.transform.alpha), flip);
}

// Builds a wide picture from a narrow texture: the left end, the middle repeated as often as
// needed, and the right end. With width 100, keep 20 and middle 16, the middles start at 20, 36,
// 52 and 68, the last cut to 12, and the right end is taken from 36 in the texture and put at 80.
// The middle must be wider than 0, or the loop would not move on.
void SceneRenderer::drawStrip(const StripTexture& strip, int left, int top, int visible,
                              SDL_Color mod) {
    int w = strip.width, k = strip.keep;
    auto run = [&](int sourceX, int x, int width) {
        // Cuts each run at the visible width of a partial fill. With 50 visible, the run at 36
        // keeps 14 pixels and those from 52 on are dropped.
        width = std::min(width, visible - x);
        if (width <= 0) return;
        SDL_Rect source{sourceX, 0, width, strip.height};
        SDL_FRect target{static_cast<float>(left + x), static_cast<float>(top),
                         static_cast<float>(width), static_cast<float>(strip.height)};
        copy(strip.texture, &source, target, mod.r, mod.g, mod.b, mod.a);
    };
    run(0, 0, k);
    for (int x = k; x < w - k; x += strip.middle) run(k, x, std::min(strip.middle, w - k - x));
    run(k + strip.middle, w - k, k);
}

void SceneRenderer::drawText(const Item& item, const SpaceMap& map, float cx, float cy, float baseW,
                             const DrawState& state) {
    const SceneObject& o = *item.object;
    int pixelSize = static_cast<int>(std::lround(o.fontSize * std::abs(o.scale.y) * map.scale));
    if (pixelSize < 1) return;
    // With no width to speak of the text is not wrapped, which is what 0 stands for here.
    int wrap = baseW >= 1 ? static_cast<int>(std::lround(baseW)) : 0;
    int boxHeight = static_cast<int>(std::lround(o.height * std::abs(o.scale.y) * map.scale));
    float s = item.transform.scale;
    float boxW = baseW * s;
    auto leftOf = [&](float w) {
        if (o.textAlign == TextAlign::Left && boxW > 0) return cx - boxW / 2;
        if (o.textAlign == TextAlign::Right && boxW > 0) return cx + boxW / 2 - w;
        return cx - w / 2;
    };
    // A text wholly outside the view (on a panel waiting to slide in) draws nothing: when its
    // size is known already (the cache file tells it), its pixels are not even read until it
    // shows.
    std::optional<TextLook> look;
    // The size is asked for before the pixels. If it is known and the text is out of view, text
    // stays null, yet look still serves the recorded list and the caret.
    if (o.text) look = texts_.knownLook(*o.text, pixelSize, wrap, boxHeight);
    const bool unseen = look && outsideView(leftOf(look->width * s) + look->width * s / 2, cy,
                                            look->width * s, look->height * s);
    const TextTexture* text =
        o.text && !unseen ? texts_.get(*o.text, pixelSize, wrap, boxHeight) : nullptr;
    if (text) look = TextLook{text->width, text->height, text->pixelSize};
    // Without a text the width is 0, so the caret stands where an empty text would begin for the
    // alignment.
    float w = look ? look->width * s : 0, h = look ? look->height * s : pixelSize * 1.2f * s;
    float left = leftOf(w);
    float shade = item.pressed ? kPressedShade : 1.0f;
    float alpha = o.textColor.a * item.transform.alpha;
    if (look) {
        SDL_FRect target{left, cy - h / 2, w, h};
        // Unscaled text is moved to whole pixels so that the copy is one to one and its edges stay
        // sharp.
        if (std::abs(s - 1) < 1e-4f) target = {std::round(left), std::round(cy - h / 2), w, h};
        if (pass_ == Pass::Record) {
            drawn_.back().text = {target.x, target.y, target.w, target.h};
            drawn_.back().textSize = static_cast<float>(look->pixelSize) * s;
        }
        if (text) {
            mark(*o.text);
            copy(text->texture, nullptr, target, channel(o.textColor.r * shade),
                 channel(o.textColor.g * shade), channel(o.textColor.b * shade), channel(alpha));
        }
    }
    // The caret shows during the first part of each second, kCaretShownFor long, and its height
    // follows the font size.
    if (item.id == state.editing && std::fmod(state.time, 1.0) < kCaretShownFor) {
        float caretH = pixelSize * 1.05f * s;
        // One pixel after the text and at least one wide: a size of 10 would give 0.8 and is
        // raised to 1, a size of 40 gives 3.2.
        SDL_FRect caret{left + w + 1, cy - caretH / 2, std::max(1.0f, pixelSize * 0.08f), caretH};
        fill(caret, channel(o.textColor.r), channel(o.textColor.g), channel(o.textColor.b),
             channel(alpha), true);
    }
}

void SceneRenderer::drawParticles(const Item& item, const SpaceMap& map, float cx, float cy,
                                  const DrawState& state) {
    const SceneObject& o = *item.object;
    const ParticleSpec& effect = *o.particles;
    // An effect being played has its own clock. Confetti that is not being played still falls, by
    // the clock of the state.
    float time = o.particlesPlaying ? o.particleTime : static_cast<float>(state.time);
    float unit = unitOf(o.space);
    std::vector<Particle> particles =
        particlesAt(effect.kind, item.id.index, time, effect.duration, effect.color, unit);
    float pixels = map.scale * item.transform.scale;  // pixels per space unit
    // Sparks and confetti are spread thin: what changes is where each piece was and is.
    piecewise_ = pass_ == Pass::Measure;
    // Clears the flag on each way out, including the early returns below. Left set, it would make
    // the items measured afterwards record pieces too.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{piecewise_};
    // Confetti is placed in fractions of the viewport and not around its object, so the object's
    // position and scale play no part in it.
    if (effect.kind == ParticleKind::Confetti) {
        const PixelRect& v = mapping_.viewport();
        for (const Particle& piece : particles) {
            float size = piece.size * v.w;
            SDL_FRect r{v.x + piece.x * v.w - size * piece.stretch / 2,
                        v.y + piece.y * v.h - size / 2, size * piece.stretch, size};
            fill(r, channel(piece.colour.r), channel(piece.colour.g), channel(piece.colour.b),
                 channel(item.transform.alpha), true);
        }
        return;
    }
    bool coins = effect.kind == ParticleKind::Coins;
    // One texture serves all the particles of the effect and is resized by each copy. It is at
    // least 8 pixels wide, even on a very small output.
    int textureSize =
        std::max(8, static_cast<int>(std::lround(2 * unit * map.scale * (coins ? 1.6f : 1.0f))));
    SDL_Texture* texture =
        assets_.get(coins ? "Coins/diamondGold" : "Extra/spark", textureSize, textureSize);
    if (!texture) return;
    for (const Particle& spark : particles) {
        float size = spark.size * pixels;
        // Particle heights count upwards and pixels downwards, hence the minus for y.
        SDL_FRect r{cx + spark.x * pixels - size * spark.stretch / 2,
                    cy - spark.y * pixels - size / 2, size * spark.stretch, size};
        Uint8 alpha = channel(spark.alpha * spark.colour.a * item.transform.alpha);
        if (coins)
            copy(texture, nullptr, r, 255, 255, 255, alpha);
        else
            copy(texture, nullptr, r, channel(spark.colour.r), channel(spark.colour.g),
                 channel(spark.colour.b), alpha);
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
    // Starts fast and slows towards the end: at half time the card has gone 0.75 of the way, and
    // its scale is 0.7 + 0.3 * 0.75, which is 0.925.
    float t = item.pickup, eased = 1 - (1 - t) * (1 - t);
    float scale = 0.7f + 0.3f * eased;
    float x = startX + (endX - startX) * eased, y = startY + (endY - startY) * eased;
    SDL_Texture* texture = assets_.get("Extra/cardBack", static_cast<int>(std::lround(cardW)),
                                       static_cast<int>(std::lround(cardH)));
    if (!texture) return;
    // Opaque for the first four fifths of the flight, then fading out: at 0.9 the alpha is a half,
    // at 1 it is 0.
    float alpha = t < 0.8f ? 1.0f : (1 - t) / 0.2f;
    SDL_FRect target{x - cardW * scale / 2, y - cardH * scale / 2, cardW * scale, cardH * scale};
    copy(texture, nullptr, target, 255, 255, 255, channel(alpha * item.transform.alpha));
}

// Searched from the back, since what was drawn last lies on top. The boxes are those of the latest
// draw, so before the first one nothing is hit and the empty id is returned.
ObjectId SceneRenderer::hitTest(float x, float y) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (it->rect.contains(x, y)) return it->id;
    }
    return {};
}

// The pointer leads into hits_, which draw clears and fills anew, so it must not be kept beyond
// the next frame. Null means that the object was no active control or text input in the latest
// frame.
const HitBox* SceneRenderer::hitBoxOf(ObjectId id) const {
    for (const HitBox& hit : hits_) {
        if (hit.id == id) return &hit;
    }
    return nullptr;
}

}  // namespace jl::sdl
