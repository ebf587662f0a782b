// Draws a scene into the window: world space through the camera, then the canvas on top, each
// in tree order, with the named animations, particles, press feedback and the text caret.
#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Scene.h"
#include "sdl/AssetCache.h"
#include "sdl/DamageTiles.h"
#include "sdl/TextCache.h"
#include "sdl/ViewMapping.h"

namespace jl {
class Log;
}

namespace jl::sdl {

class FontSet;
struct Gradient;

// The text caret shows for this part of every second of the window's clock.
inline constexpr double kCaretShownFor = 0.55;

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
    // Pixels of the still layer drawn again by the last draw.
    long long lastLayerArea() const { return lastLayerArea_; }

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
    struct Seen {
        Footprint footprint;
        std::uint64_t frame = 0;
        std::uint64_t key = 0;  // of the inputs it was measured from; 0: measure it every frame
        std::uint64_t liveUntil = 0;  // it is drawn over the still layer before this frame
        bool inLayer = false;         // the still layer holds it as its footprint says
    };
    // Measure only widens the item's footprint; Record only lists what a whole draw shows.
    enum class Pass { Measure, Draw, Record };
    // The drawing primitives: in the measuring pass they only widen the footprint of the item.
    void copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, Uint8 r,
              Uint8 g, Uint8 b, Uint8 a, int flip = SDL_FLIP_NONE);
    void fill(const SDL_FRect& area, Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool blended);
    // An exact copy of a picture with an opaque middle: the middle copied, the rest blended.
    // False when the copy is to be made whole.
    bool copyOpaqueMiddle(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target);
    void mark(std::string_view what);
    void widen(const SDL_FRect& area);
    // The rectangles to draw again (empty: nothing changed); false when all must be drawn.
    // With the still layer it also finds the live items and where the layer is out of date.
    bool damage(std::vector<SDL_Rect>& rects, bool layered);
    // Live: changed lately, moving with the clock, or over a live item; the rest is still.
    void findLive();
    // The layer of another output size is dropped; made again (at the output's size, in the
    // window's own format) when it is first drawn into. False when none can be made.
    void fitLayer(int w, int h);
    bool makeLayer(int w, int h);
    // Draws the still items again where the layer is out of date, a share of it per frame.
    void composeLayer(int w, int h, const DrawState& state);
    // The rectangle of the window drawn again whole: the table and every item on it.
    void drawShownItems(const DrawState& state);
    void drawDirect(const SDL_Rect& rect, int w, int h, const DrawState& state);
    // The rectangle of the window drawn again from the layer, then the live items over it.
    void drawFromLayer(const SDL_Rect& rect, const DrawState& state);
    void addHit(const Item& item);
    // A fingerprint of everything an item's drawing depends on, but the clock.
    std::uint64_t inputKey(const Item& item, const DrawState& state) const;
    void drawBackground(const SDL_Rect& clip, int w, int h, bool whole);
    // Outside the viewport: the bars, or the cloth going on to the window's edges.
    void drawOutside(const SDL_Rect& view, int w, int h);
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
    float screenHeightOf(const SceneObject& object, const PixelRect& frame, float match) const;
    // A flat colour over a rectangle, copied from opaque tiles with a constant alpha: the
    // software renderer blends those several times faster than it fills a blended rectangle.
    void fillFlat(const SDL_FRect& area, Color colour);
    void fillBands(const SDL_FRect& area, const Gradient& gradient);
    void drawClothAround(const Gradient& cloth, int w, int h);
    // Above, below, left of and beside the viewport.
    std::array<SDL_FRect, 4> outsideBands(int w, int h) const;
    // The sheets over the whole viewport (the dark one behind a panel), bottom to top.
    std::vector<Color> sheetsOverViewport() const;
    // A fingerprint of what is drawn outside the viewport; 0 when nothing is.
    std::uint64_t outsideLook(int w, int h) const;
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
    std::vector<char> timed_;                       // they move with the clock
    std::vector<char> live_, still_;                // drawn over the layer, or held by it
    std::vector<char> everyItem_;                   // all set
    std::unordered_map<std::uint32_t, Seen> seen_;  // by object, as last drawn
    std::uint64_t frame_ = 0;
    bool partial_ = true;
    bool redrawAll_ = true;
    std::uint64_t viewLook_ = 0;  // the scene, the output size and the background
    std::uint64_t outsideLook_ = 0;
    long long lastDrawnArea_ = 0, lastLayerArea_ = 0;
    bool piecewise_ = false;  // the item being measured keeps its pieces' boxes
    DamageTiles screenTiles_;
    // The still layer: the items that did not change lately, composed once over the table, so
    // that a pixel drawn again costs one opaque copy and the live items over it.
    SDL_Texture* layer_ = nullptr;
    bool noLayer_ = false;      // the renderer could not make one
    DamageTiles layerStale_;    // where the layer is out of date
    bool layerWaited_ = false;  // the last frame left its share of the layer for this one
    // Frames an item stays live after it last changed: a settling item joins the layer once.
    static constexpr std::uint64_t kSettleFrames = 10;
    // A frame makes at most this share of the layer anew, in bands of tiles this many high.
    static constexpr long long kLayerShare = 4;
    static constexpr int kBandRows = 4;

    // Items (the world's, then the canvas') under a sheet over the whole view: never drawn.
    std::size_t hiddenBelow_ = 0;
    // Those, and the items drawn wholly under a later opaque picture (the settings slider
    // under the menu's header): neither painted nor drawn. Found again when an item changed.
    std::vector<char> hidden_;
    void findHidden();
    // Where the item's picture lands when it is an exact copy (at rest, at its texture's own
    // size, on whole pixels); none otherwise.
    std::optional<SDL_Rect> exactPictureRect(const Item& item) const;
    // Whether all the item draws, within the view, lies inside the rectangle.
    bool drawsWithin(const Item& item, const SDL_Rect& cover) const;
};

}  // namespace jl::sdl
