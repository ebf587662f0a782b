// The tiles of what changed, and the rectangles they make.
#include "sdl/DamageTiles.h"

#include <algorithm>

namespace jl::sdl {

namespace {

// Changes are kept as marks on a grid of 32-pixel tiles over the view, then turned into a few
// rectangles to redraw. reset sizes the grid and has to come before marking. mark and clear go
// through span, which cuts a box to the view and gives tile indexes. rects reads a copy of the
// grid, joins runs of tiles, merges near neighbours and grows them around resampled footprints
// until nothing moves.
long long tileArea(const SDL_Rect& r) {
    // Widened before the multiplication, so a large rectangle cannot overflow int.
    return static_cast<long long>(r.w) * r.h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Joins rectangles that overlap, or that lie so close that one pass over both costs less than
// two: what is left never overlaps, so no pixel is blended twice.
void mergeRects(std::vector<SDL_Rect>& rects) {
    // The allowance in pixels for joining rectangles apart: two 32x32 tiles in one row join while
    // their union is at most 576 wide, as 576 * 32 = 18432 = 1024 + 1024 + 16384.
    constexpr long long kCloseEnough = 128 * 128;
    // A joined rectangle may reach one it was compared with before it grew, so passes repeat until
    // one joins nothing.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                SDL_Rect both;
                SDL_UnionRect(&rects[i], &rects[j], &both);
                // Overlap is tested apart from area: a 1000x32 and a 32x1000 strip that cross have
                // a union far over the allowance, yet must be joined.
                if (SDL_HasIntersection(&rects[i], &rects[j]) ||
                    tileArea(both) <= tileArea(rects[i]) + tileArea(rects[j]) + kCloseEnough) {
                    rects[i] = both;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                } else {
                    ++j;
                }
            }
        }
    }
}

}  // namespace

// The boxes are a cheap first test; pieces then decide, and a footprint without pieces counts as
// its whole box.
bool overlaps(const Footprint& a, const Footprint& b) {
    if (!SDL_HasIntersection(&a.box, &b.box)) return false;
    if (a.pieces.empty() && b.pieces.empty()) return true;
    const Footprint& spread = a.pieces.empty() ? b : a;
    const Footprint& other = a.pieces.empty() ? a : b;
    for (const SDL_Rect& piece : spread.pieces) {
        if (other.pieces.empty()) {
            if (SDL_HasIntersection(&piece, &other.box)) return true;
            continue;
        }
        for (const SDL_Rect& against : other.pieces) {
            if (SDL_HasIntersection(&piece, &against)) return true;
        }
    }
    return false;
}

// Growing may reach a footprint passed over earlier, hence the repeat. It ends because the
// rectangle never shrinks and a footprint inside it is skipped. `counts` is read by the same index
// as `footprints`.
SDL_Rect holdWhole(SDL_Rect rect, const std::vector<Footprint>& footprints,
                   const std::vector<char>& counts) {
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < footprints.size(); ++i) {
            const Footprint& f = footprints[i];
            if (f.exact || !counts[i] || !SDL_HasIntersection(&f.box, &rect) ||
                contains(rect, f.box))
                continue;
            SDL_UnionRect(&rect, &f.box, &rect);
            grew = true;
        }
    }
    return rect;
}

void DamageTiles::reset(const SDL_Rect& view) {
    view_ = view;
    // Rounded up so a partial tile covers the remainder: a view 540 wide gets 17 columns, the last
    // 28 pixels wide.
    columns_ = (view.w + kTile - 1) / kTile;
    rows_ = (view.h + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    any_ = false;
}

// Both ends are inclusive, hence the - 1: in a view at 0, x = 30 with width 4 ends at pixel 33 and
// gives columns 0 to 1.
bool DamageTiles::span(const SDL_Rect& box, int& c0, int& c1, int& r0, int& r1) const {
    SDL_Rect in;
    if (box.w <= 0 || box.h <= 0 || !SDL_IntersectRect(&box, &view_, &in)) return false;
    c0 = (in.x - view_.x) / kTile;
    c1 = (in.x + in.w - 1 - view_.x) / kTile;
    r0 = (in.y - view_.y) / kTile;
    r1 = (in.y + in.h - 1 - view_.y) / kTile;
    return true;
}

void DamageTiles::mark(const SDL_Rect& box) {
    int c0, c1, r0, r1;
    if (!span(box, c0, c1, r0, r1)) return;
    any_ = true;
    for (int row = r0; row <= r1; ++row)
        std::fill_n(tiles_.begin() + row * columns_ + c0, c1 - c0 + 1, std::uint8_t{1});
}

void DamageTiles::clear(const SDL_Rect& box) {
    int c0, c1, r0, r1;
    if (!span(box, c0, c1, r0, r1)) return;
    for (int row = r0; row <= r1; ++row) {
        for (int c = c0; c <= c1; ++c) {
            SDL_Rect tile{view_.x + c * kTile, view_.y + row * kTile, kTile, kTile};
            // Cut to the view first; otherwise a partial tile at the right or bottom edge would
            // reach past a box that ends at the view's edge and stay marked.
            SDL_IntersectRect(&tile, &view_, &tile);
            if (tile.x >= box.x && tile.y >= box.y && tile.x + tile.w <= box.x + box.w &&
                tile.y + tile.h <= box.y + box.h)
                tiles_[row * columns_ + c] = 0;
        }
    }
    any_ = std::any_of(tiles_.begin(), tiles_.end(), [](std::uint8_t t) { return t; });
}

// Answers by tiles, so a box near a change but not on it can also give true.
bool DamageTiles::touches(const SDL_Rect& box) const {
    int c0, c1, r0, r1;
    if (!any_ || !span(box, c0, c1, r0, r1)) return false;
    for (int row = r0; row <= r1; ++row) {
        const std::uint8_t* t = &tiles_[row * columns_];
        if (std::any_of(t + c0, t + c1 + 1, [](std::uint8_t x) { return x; })) return true;
    }
    return false;
}

// Only the columns are narrowed to the marks; the height stays that of the rows asked for, cut to
// the view.
SDL_Rect DamageTiles::extentOfRows(int firstRow, int rows) const {
    int first = columns_, last = -1;
    for (int row = firstRow; row < std::min(rows_, firstRow + rows); ++row) {
        for (int c = 0; c < columns_; ++c) {
            if (!tiles_[row * columns_ + c]) continue;
            first = std::min(first, c);
            last = std::max(last, c);
        }
    }
    if (last < 0) return {0, 0, 0, 0};
    SDL_Rect r{view_.x + first * kTile, view_.y + firstRow * kTile, (last + 1 - first) * kTile,
               rows * kTile};
    SDL_IntersectRect(&r, &view_, &r);
    return r;
}

// Scattered pieces are marked one by one, so the empty space between them stays unmarked.
void DamageTiles::mark(const Footprint& footprint) {
    if (footprint.pieces.empty()) {
        mark(footprint.box);
    } else {
        for (const SDL_Rect& piece : footprint.pieces) mark(piece);
    }
}

bool DamageTiles::rects(std::vector<SDL_Rect>& into, const std::vector<Footprint>& footprints,
                        const std::vector<char>& counts) const {
    into.clear();
    if (!any_) return true;
    std::vector<std::uint8_t> tiles = tiles_;  // taken apart as the rectangles are read
    // Runs of marked tiles in each row, each grown down while the rows below repeat it.
    for (int row = 0; row < rows_; ++row) {
        for (int c = 0; c < columns_;) {
            if (!tiles[row * columns_ + c]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < columns_ && tiles[row * columns_ + end]) ++end;
            int below = row + 1;
            // A row continues the run only with exactly the same ends; a longer or shorter run is
            // left to make its own rectangle.
            auto same = [&](int r) {
                if (r >= rows_) return false;
                const std::uint8_t* t = &tiles[r * columns_];
                return std::all_of(t + c, t + end, [](std::uint8_t x) { return x; }) &&
                       (c == 0 || !t[c - 1]) && (end == columns_ || !t[end]);
            };
            while (same(below)) {
                // Rows taken into this rectangle are unmarked in the copy, or the outer loop would
                // read them again.
                std::fill(tiles.begin() + below * columns_ + c,
                          tiles.begin() + below * columns_ + end, std::uint8_t{0});
                ++below;
            }
            SDL_Rect r{view_.x + c * kTile, view_.y + row * kTile, (end - c) * kTile,
                       (below - row) * kTile};
            SDL_IntersectRect(&r, &view_, &r);
            into.push_back(r);
            c = end;
        }
    }
    // Counted before merging, so 97 runs give up even where merging would have left fewer.
    if (into.size() > kMostRects) return false;
    mergeRects(into);
    // A picture that is resampled is drawn whole wherever it is drawn at all.
    for (int round = 0;; ++round) {
        // At most eight rounds of growing are tried; after that the caller is told to give up on
        // rectangles, and `into` is not to be used.
        if (round == 8) return false;
        bool grew = false;
        for (std::size_t i = 0; i < footprints.size(); ++i) {
            const Footprint& f = footprints[i];
            SDL_Rect box;
            if (f.exact || !counts[i] || !SDL_IntersectRect(&f.box, &view_, &box)) continue;
            for (SDL_Rect& r : into) {
                if (SDL_HasIntersection(&box, &r) && !contains(r, box)) {
                    SDL_UnionRect(&r, &box, &r);
                    grew = true;
                }
            }
        }
        if (!grew) break;
        // Grown rectangles can overlap each other, and a merged one can touch further footprints,
        // so another round follows.
        mergeRects(into);
    }
    return true;
}

}  // namespace jl::sdl
