// Draws a scene into the window: world space through the camera, then the canvas on top, each
// in tree order, with the named animations, particles, press feedback and the text caret.
#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Scene.h"
#include "sdl/AssetCache.h"
#include "sdl/TextCache.h"
#include "sdl/ViewMapping.h"

namespace jl {
class Log;
}

namespace jl::sdl {

class FontSet;
struct Gradient;

struct DrawState {
    ObjectId pressed;  // darkened while the pointer holds it
    ObjectId editing;  // the text field that shows the caret
    double time = 0;   // seconds of the window's clock, for blinking and confetti
};

struct HitBox {
    ObjectId id;
    PixelRect rect;
};

// Where an item landed in the last draw: its box, and its text with the size it was drawn at.
struct DrawnItem {
    ObjectId id;
    PixelRect box;
    PixelRect text;      // empty when it shows no text
    float textSize = 0;  // the text's pixel size on screen, after shrinking to fit its box
};

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, FontSet& fonts, Log& log);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Brings the renderer's current target up to date with the scene at its full output size.
    // Where the target keeps its pixels between presents (the software renderer drawing into
    // the window), only the parts whose look changed since the last draw are drawn again; false
    // when nothing changed, so that there is nothing to present either.
    bool draw(const Scene& scene, const DrawState& state);
    // The next draw repaints everything (the window was uncovered, or its pixels were lost).
    void redrawAll() { redrawAll_ = true; }
    // Off: every draw repaints the whole frame (the yardstick the partial draws are held to).
    void setPartialRedraw(bool on) { partial_ = on; }
    // Pixels drawn by the last draw, counting each area once per pass over it.
    long long lastDrawnArea() const { return lastDrawnArea_; }

    const ViewMapping& mapping() const { return mapping_; }
    // The top-most active control (or text field) under the pixel, as last drawn; none if none.
    ObjectId hitTest(float x, float y) const;
    // Where the object was last drawn, if it was a control or a text field.
    const HitBox* hitBoxOf(ObjectId id) const;
    // Every control and text field as last drawn, bottom to top.
    const std::vector<HitBox>& hits() const { return hits_; }
    // Every item the last draw drew, bottom to top, each once; the whole scene when that draw
    // repainted everything (always, with partial redraws off).
    const std::vector<DrawnItem>& drawn() const { return drawn_; }
    AssetCache& assets() { return assets_; }
    TextCache& texts() { return texts_; }

  private:
    // A uniform scale and a move, applied to positions in one space, and a fade.
    struct Transform {
        float scale = 1, dx = 0, dy = 0, alpha = 1;
        Vec3 apply(Vec3 p) const { return {p.x * scale + dx, p.y * scale + dy, p.z}; }
    };
    struct Item {
        ObjectId id;
        const SceneObject* object;
        Transform transform;
        float match;
        PixelRect frame;  // of a canvas item: where its panel is fitted
        bool pressed;
        float pickup;
    };
    // Where an item's drawing lands, in whole pixels, and a fingerprint of how it looks.
    struct Footprint {
        SDL_Rect box{0, 0, 0, 0};
        std::uint64_t look = 0;
        // Every copy is at the texture's own size on whole pixels: a clip cuts it exactly.
        // Otherwise a clip changes how the picture is resampled, so it is drawn whole or not.
        bool exact = true;
        // For an item drawn in many small pieces (particles): each piece's box.
        std::vector<SDL_Rect> pieces;
    };
    struct Seen {
        Footprint footprint;
        std::uint64_t frame = 0;
        std::uint64_t key = 0;  // of the inputs it was measured from; 0: measure it every frame
    };
    enum class Pass { Measure, Draw };
    // The drawing primitives: in the measuring pass they only widen the footprint of the item.
    void copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, Uint8 r,
              Uint8 g, Uint8 b, Uint8 a, int flip = SDL_FLIP_NONE);
    void fill(const SDL_FRect& area, Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool blended);
    void mark(std::string_view what);
    void widen(const SDL_FRect& area);
    // The rectangles to draw again (empty: nothing changed); false when all must be drawn.
    bool damage(std::vector<SDL_Rect>& rects);
    void addHit(const Item& item);
    // A fingerprint of everything an item's drawing depends on, but the clock.
    std::uint64_t inputKey(const Item& item, const DrawState& state) const;
    void drawBackground(const SDL_Rect& clip, int w, int h, bool whole);
    void collect(const Scene& scene, ObjectId id, Transform inherited, Space inheritedSpace,
                 float match, PixelRect frame, bool pressed, const DrawState& state);
    void drawItem(const Item& item, const DrawState& state);
    // Asks for the pictures of the frame at once, so the missing ones are painted together.
    void requestPictures();
    void drawImage(const Item& item, const SpaceMap& map, float cx, float cy, float baseW,
                   float baseH);
    // A strip picture at its own size, its left `visible` pixels (a part-filled bar).
    void drawStrip(const StripTexture& strip, int left, int top, int visible, SDL_Color mod);
    void drawText(const Item& item, const SpaceMap& map, float cx, float cy, float baseW,
                  const DrawState& state);
    void drawParticles(const Item& item, const SpaceMap& map, float cx, float cy,
                       const DrawState& state);
    void drawPickup(const Item& item, const SpaceMap& map, float baseW, float baseH);
    SpaceMap mapOf(const Item& item) const;
    // A flat colour over a rectangle, copied from opaque tiles with a constant alpha: the
    // software renderer blends those several times faster than it fills a blended rectangle.
    void fillFlat(const SDL_FRect& area, Color colour);
    void fillBands(const SDL_FRect& area, const Gradient& gradient);
    void drawClothAround(const Gradient& cloth, int w, int h);
    // The first thing drawn is the cloth over the whole viewport: no need to lay the table first.
    bool clothCoversViewport() const;
    const Item* clothItem() const;
    bool coversViewport(const Item& item) const;
    std::size_t coveredItems() const;
    bool outsideView(float cx, float cy, float w, float h) const;

    SDL_Renderer* renderer_;
    Log& log_;
    AssetCache assets_;
    TextCache texts_;
    ViewMapping mapping_;
    std::vector<Item> world_, canvas_;
    std::vector<HitBox> hits_;
    std::vector<DrawnItem> drawn_;
    std::vector<PaintRequest> requests_;  // bottom to top, as drawn
    std::set<std::string> reportedAnimations_;
    std::map<std::uint32_t, SDL_Texture*> flatTiles_;  // by RGB

    Pass pass_ = Pass::Draw;
    Footprint current_;
    std::vector<Footprint> footprints_;             // of world_ then canvas_, this frame
    std::vector<std::uint64_t> keys_;               // their input keys
    std::unordered_map<std::uint32_t, Seen> seen_;  // by object, as last drawn
    std::uint64_t frame_ = 0;
    bool partial_ = true;
    bool redrawAll_ = true;
    std::uint64_t viewLook_ = 0;  // the scene, the output size and the background
    long long lastDrawnArea_ = 0;
    bool recordDrawn_ = false;  // the draw pass repaints everything: drawn_ lists it
    bool piecewise_ = false;    // the item being measured keeps its pieces' boxes
    static constexpr int kTile = 32;
    static constexpr std::size_t kMostRects = 96;
    std::vector<std::uint8_t> tiles_;  // marked while working out what changed

    // Items (the world's, then the canvas') under a sheet over the whole view: never drawn.
    std::size_t hiddenBelow_ = 0;
};

}  // namespace jl::sdl
