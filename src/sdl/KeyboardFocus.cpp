// The focus order of a screen's controls, the moves between them, and the focus that follows
// a panel over the control it was on.
#include "sdl/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/BoardLook.h"
#include "game/PlayerScript.h"

namespace jl::sdl {

namespace {

float centreX(const PixelRect& r) {
    return r.x + r.w / 2;
}
float centreY(const PixelRect& r) {
    return r.y + r.h / 2;
}

// The top-most hit box under the point, as a tap finds it; -1 for none.
int topHit(const std::vector<HitBox>& hits, float x, float y) {
    for (int i = static_cast<int>(hits.size()) - 1; i >= 0; --i) {
        if (hits[static_cast<std::size_t>(i)].rect.contains(x, y)) return i;
    }
    return -1;
}

// A tap reaches the control somewhere on screen: at its centre or halfway out to a corner.
bool reachable(const std::vector<HitBox>& hits, int index, const PixelRect& screen) {
    const PixelRect& r = hits[static_cast<std::size_t>(index)].rect;
    if (r.w < 1 || r.h < 1) return false;
    const float xs[] = {0.5f, 0.25f, 0.75f, 0.25f, 0.75f};
    const float ys[] = {0.5f, 0.25f, 0.25f, 0.75f, 0.75f};
    for (int k = 0; k < 5; ++k) {
        float x = r.x + r.w * xs[k], y = r.y + r.h * ys[k];
        if (screen.contains(x, y) && topHit(hits, x, y) == index) return true;
    }
    return false;
}

bool inside(const PixelRect& inner, const PixelRect& outer) {
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

// The match marks each cell the selected card may take, and each chip a one-eyed Jack may.
bool isLit(const Scene& scene, const std::string& cellName) {
    return scene.hasActive(std::string(kTakeMarkPrefix) + cellName) ||
           scene.hasActive(std::string(kTargetMarkPrefix) + cellName);
}

void readingOrder(std::vector<FocusStop>& stops) {
    std::stable_sort(stops.begin(), stops.end(), [](const FocusStop& a, const FocusStop& b) {
        return centreY(a.rect) < centreY(b.rect);
    });
    // A row: the stops whose centres lie within half the height of its first stop's centre.
    auto rowStart = stops.begin();
    while (rowStart != stops.end()) {
        const float anchor = centreY(rowStart->rect), reach = rowStart->rect.h / 2;
        auto rowEnd = std::find_if(rowStart, stops.end(), [&](const FocusStop& s) {
            return centreY(s.rect) - anchor > reach;
        });
        std::stable_sort(rowStart, rowEnd, [](const FocusStop& a, const FocusStop& b) {
            return centreX(a.rect) < centreX(b.rect);
        });
        rowStart = rowEnd;
    }
}

}  // namespace

std::vector<FocusStop> focusStops(const Scene& scene, const std::vector<HitBox>& hits,
                                  const PixelRect& screen) {
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(hits.size()); ++i) {
        const SceneObject* object = scene.get(hits[static_cast<std::size_t>(i)].id);
        if (!object || !scene.isActiveInHierarchy(hits[static_cast<std::size_t>(i)].id)) continue;
        if (reachable(hits, i, screen)) open.push_back(i);
    }
    std::vector<FocusStop> canvas, world;
    for (int i : open) {
        const HitBox& hit = hits[static_cast<std::size_t>(i)];
        // A sheet under the whole screen, or one with another reachable control lying on it,
        // is there to catch taps, not to be chosen.
        bool sheet = inside(screen, hit.rect);
        for (int j : open) {
            if (j > i && inside(hits[static_cast<std::size_t>(j)].rect, hit.rect)) sheet = true;
        }
        if (sheet) continue;
        const SceneObject& object = *scene.get(hit.id);
        FocusStop stop{hit.id, hit.rect};
        stop.cell = object.tag == controls::kBoardCardTag;
        stop.lit = stop.cell && isLit(scene, object.name);
        (object.space == Space::Canvas ? canvas : world).push_back(stop);
    }
    readingOrder(canvas);
    readingOrder(world);
    canvas.insert(canvas.end(), world.begin(), world.end());
    return canvas;
}

namespace {

// The nearest stop that way among those taken: the distance along the move counts once, the
// distance across it twice, so that the neighbour in the same row (or column) wins over a
// closer diagonal. Unless `anyAcross`, a stop far off to the side of the move is not that way.
template <class Taken>
ObjectId nearestThatWay(const std::vector<FocusStop>& stops, const FocusStop& at, FocusMove move,
                        Taken taken, bool anyAcross) {
    const float fx = centreX(at.rect), fy = centreY(at.rect);
    ObjectId best = at.id;
    float bestScore = 0;
    for (const FocusStop& s : stops) {
        if (!taken(s)) continue;
        const float dx = centreX(s.rect) - fx, dy = centreY(s.rect) - fy;
        float along = 0, across = 0;
        switch (move) {
            case FocusMove::Left:
                along = -dx, across = dy;
                break;
            case FocusMove::Right:
                along = dx, across = dy;
                break;
            case FocusMove::Up:
                along = -dy, across = dx;
                break;
            default:
                along = dy, across = dx;
                break;
        }
        if (along < 1) continue;
        if (!anyAcross && std::abs(across) > along * 3 + at.rect.w + at.rect.h) continue;
        const float score = along + 2 * std::abs(across);
        if (best == at.id || score < bestScore) {
            best = s.id;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

ObjectId moveFocus(const std::vector<FocusStop>& stops, ObjectId from, FocusMove move) {
    if (stops.empty()) return {};
    auto at =
        std::find_if(stops.begin(), stops.end(), [&](const FocusStop& s) { return s.id == from; });
    if (at == stops.end()) return stops.front().id;
    const std::size_t index = static_cast<std::size_t>(at - stops.begin()), n = stops.size();
    if (move == FocusMove::Next) return stops[(index + 1) % n].id;
    if (move == FocusMove::Previous) return stops[(index + n - 1) % n].id;

    const bool anyLit =
        std::any_of(stops.begin(), stops.end(), [](const FocusStop& s) { return s.lit; });
    if (anyLit && at->cell) {
        // From a cell, an arrow jumps to the next cell the card takes, however far aside.
        ObjectId lit = nearestThatWay(
            stops, *at, move, [](const FocusStop& s) { return s.lit; }, true);
        if (lit != from) return lit;
    }
    return nearestThatWay(
        stops, *at, move, [&](const FocusStop& s) { return !anyLit || !s.cell || s.lit; }, false);
}

ObjectId KeyboardFocus::focused(const Scene& scene) const {
    return scene_ == &scene && serial_ == scene.serial() ? focused_ : ObjectId{};
}

void KeyboardFocus::focus(const Scene& scene, ObjectId id) {
    if (scene_ != &scene || serial_ != scene.serial()) coveredBy_.clear();
    scene_ = &scene;
    serial_ = scene.serial();
    focused_ = id;
}

bool KeyboardFocus::move(const Scene& scene, const std::vector<HitBox>& hits,
                         const PixelRect& screen, FocusMove move) {
    ObjectId to = moveFocus(focusStops(scene, hits, screen), focused(scene), move);
    focus(scene, to);
    shown_ = !to.isNone();
    return shown_;
}

std::optional<ObjectId> KeyboardFocus::activate(const Scene& scene, const std::vector<HitBox>& hits,
                                                const PixelRect& screen) {
    std::vector<FocusStop> stops = focusStops(scene, hits, screen);
    ObjectId current = focused(scene);
    bool there = std::any_of(stops.begin(), stops.end(),
                             [&](const FocusStop& s) { return s.id == current; });
    if (there && shown_) return current;
    // Nothing visibly focused: the key shows where the focus is before it taps anything.
    focus(scene, there ? current : stops.empty() ? ObjectId{} : stops.front().id);
    shown_ = !focused_.isNone();
    return std::nullopt;
}

std::optional<ObjectId> KeyboardFocus::reachableNamed(Scene& scene, const std::vector<HitBox>& hits,
                                                      const PixelRect& screen,
                                                      std::string_view name) {
    ObjectId id = scene.findActiveControl(name).id();
    if (id.isNone()) return std::nullopt;
    std::vector<FocusStop> stops = focusStops(scene, hits, screen);
    if (std::none_of(stops.begin(), stops.end(), [&](const FocusStop& s) { return s.id == id; }))
        return std::nullopt;
    return id;
}

std::optional<ObjectId> KeyboardFocus::focusNamed(Scene& scene, const std::vector<HitBox>& hits,
                                                  const PixelRect& screen, std::string_view name) {
    const std::optional<ObjectId> reached = reachableNamed(scene, hits, screen, name);
    if (!reached) return std::nullopt;
    const ObjectId id = *reached;
    focus(scene, id);
    shown_ = true;
    return id;
}

void KeyboardFocus::follow(const Scene& scene, const std::vector<HitBox>& hits,
                           const PixelRect& screen) {
    if (!shown_ || scene_ != &scene || serial_ != scene.serial()) return;
    const ObjectId current = focused_;
    if (current.isNone() && coveredBy_.empty()) return;
    const std::vector<FocusStop> stops = focusStops(scene, hits, screen);
    auto isStop = [&](ObjectId id) {
        return std::any_of(stops.begin(), stops.end(),
                           [&](const FocusStop& s) { return s.id == id; });
    };
    if (!current.isNone() && isStop(current)) return;
    // A panel has closed: back to the control it covered, if that is there again.
    while (!coveredBy_.empty()) {
        const ObjectId back = coveredBy_.back();
        if (isStop(back)) {
            coveredBy_.pop_back();
            focused_ = back;
            return;
        }
        if (scene.isActiveInHierarchy(back)) break;  // still covered by a panel under this one
        coveredBy_.pop_back();                       // gone with its panel
    }
    // A control that something covers gives the focus to what lies on top (to nothing, and no
    // ring, under a cover without controls); one hidden for a moment (a hand card in flight)
    // keeps it.
    const ObjectId onTop = stops.empty() ? ObjectId{} : stops.front().id;
    if (!current.isNone() && scene.isActiveInHierarchy(current)) {
        coveredBy_.push_back(current);
        focused_ = onTop;
    } else if (!coveredBy_.empty()) {
        focused_ = onTop;  // the panel closed onto another panel, or a cover still lies there
    }
}

std::optional<PixelRect> KeyboardFocus::ring(const Scene& scene,
                                             const std::vector<HitBox>& hits) const {
    ObjectId id = focused(scene);
    if (!shown_ || id.isNone() || !scene.isActiveInHierarchy(id)) return std::nullopt;
    for (const HitBox& hit : hits) {
        if (hit.id == id) return hit.rect;
    }
    return std::nullopt;
}

}  // namespace jl::sdl
