// Keyboard play: which controls of the screen a key can reach, in what order, and where the
// arrows lead. It knows the scene and where its controls were last drawn, nothing of SDL's keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Scene.h"
#include "sdl/SceneRenderer.h"

namespace jl::sdl {

struct FocusStop {
    ObjectId id;
    PixelRect rect;
    bool cell = false;  // a cell of the board
    bool lit = false;   // a cell the selected card may take (or a chip a one-eyed Jack may)
};

// The controls a tap could reach, in focus order: the interface on top first, then the board
// and the hand; each of them in reading order (rows from the top, each row from the left).
// A control hidden under another one is left out, and so is a sheet that only lies behind
// other controls (a full-screen blocker behind a panel, a header bar behind its buttons).
// `hits` are the hit boxes as drawn, bottom to top; `screen` is the drawn area.
std::vector<FocusStop> focusStops(const Scene& scene, const std::vector<HitBox>& hits,
                                  const PixelRect& screen);

enum class FocusMove { Next, Previous, Left, Right, Up, Down };

// Where a move goes from `from` among the stops. From nothing (or from a control that is no
// longer a stop) every move goes to the first stop. Next and Previous cycle; an arrow goes to
// the nearest stop that way, and stays when there is none. While some cells are lit, an arrow
// passes over the cells that are not: it jumps from one cell the card takes to the next.
ObjectId moveFocus(const std::vector<FocusStop>& stops, ObjectId from, FocusMove move);

// The focus of one window: the control it is on, and whether the ring shows. The ring shows
// from the first key that moves the focus and hides on a pointer tap; a new screen starts with
// no focus.
class KeyboardFocus {
  public:
    // Moves the focus; true when there is a control to show the ring on.
    bool move(const Scene& scene, const std::vector<HitBox>& hits, const PixelRect& screen,
              FocusMove move);
    // The control a key press would tap: the focused one if it is still reachable. With none,
    // the focus goes to the first stop (nothing is tapped).
    std::optional<ObjectId> activate(const Scene& scene, const std::vector<HitBox>& hits,
                                     const PixelRect& screen);
    // Puts the focus on a reachable control of that name (a hand slot's number key); its id, or
    // none when the screen has no such control a tap would reach.
    std::optional<ObjectId> focusNamed(Scene& scene, const std::vector<HitBox>& hits,
                                       const PixelRect& screen, std::string_view name);
    // The reachable control of that name, the focus left where it is (a key that stands for a
    // control, such as H for the hint); none when a tap could not reach it.
    static std::optional<ObjectId> reachableNamed(Scene& scene, const std::vector<HitBox>& hits,
                                                  const PixelRect& screen, std::string_view name);
    void hideRing() { shown_ = false; }
    // Keeps the focus where a tap could reach: a panel that opens over the focused control
    // takes the focus to its own first control, and when it closes the focus goes back.
    void follow(const Scene& scene, const std::vector<HitBox>& hits, const PixelRect& screen);
    // Where to draw the ring, if anywhere: the focused control's box as last drawn.
    std::optional<PixelRect> ring(const Scene& scene, const std::vector<HitBox>& hits) const;
    ObjectId focused(const Scene& scene) const;

  private:
    void focus(const Scene& scene, ObjectId id);

    std::uint32_t serial_ = 0;
    const Scene* scene_ = nullptr;
    ObjectId focused_;
    bool shown_ = false;
    // The controls the focus left when a panel covered them, the latest last.
    std::vector<ObjectId> coveredBy_;
};

}  // namespace jl::sdl
