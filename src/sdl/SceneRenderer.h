// Draws a scene into the window: world space through the camera, then the canvas on top, each
// in tree order, with the named animations, particles, press feedback and the text caret.
#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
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

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, FontSet& fonts, Log& log);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws into the renderer's current target at its full output size.
    void draw(const Scene& scene, const DrawState& state);

    const ViewMapping& mapping() const { return mapping_; }
    // The top-most active control (or text field) under the pixel, as last drawn; none if none.
    ObjectId hitTest(float x, float y) const;
    // Where the object was last drawn, if it was a control or a text field.
    const HitBox* hitBoxOf(ObjectId id) const;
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
        bool pressed;
        float pickup;
    };
    void collect(const Scene& scene, ObjectId id, Transform inherited, Space inheritedSpace,
                 float match, bool pressed, const DrawState& state);
    void drawItem(const Item& item, const DrawState& state);
    // Asks for the pictures of the frame at once, so the missing ones are painted together.
    void requestPictures();
    void drawImage(const Item& item, const SpaceMap& map, float cx, float cy, float baseW,
                   float baseH);
    // A strip picture at its own size, its left `visible` pixels (a part-filled bar).
    void drawStrip(const StripTexture& strip, int left, int top, int visible);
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
    // The first thing drawn is the cloth over the whole viewport: no need to lay the table first.
    bool clothCoversViewport() const;

    SDL_Renderer* renderer_;
    Log& log_;
    AssetCache assets_;
    TextCache texts_;
    ViewMapping mapping_;
    std::vector<Item> world_, canvas_;
    std::vector<HitBox> hits_;
    std::vector<PaintRequest> requests_;  // bottom to top, as drawn
    std::set<std::string> reportedAnimations_;
    std::map<std::uint32_t, SDL_Texture*> flatTiles_;  // by RGB
};

}  // namespace jl::sdl
