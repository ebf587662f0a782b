// What changed in a frame, marked on a grid of tiles over the view and read back as rectangles
// that never overlap.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace jl::sdl {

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

// Whether two footprints' drawings can touch a pixel in common.
bool overlaps(const Footprint& a, const Footprint& b);
// The rectangle grown until each resampled footprint (of those whose `counts` is set) that it
// touches lies whole inside it.
SDL_Rect holdWhole(SDL_Rect rect, const std::vector<Footprint>& footprints,
                   const std::vector<char>& counts);

class DamageTiles {
  public:
    void reset(const SDL_Rect& view);
    void mark(const SDL_Rect& box);
    void mark(const Footprint& footprint);
    void markAll() { mark(view_); }
    // Unmarks the tiles that lie whole inside the box.
    void clear(const SDL_Rect& box);
    bool any() const { return any_; }
    const SDL_Rect& view() const { return view_; }
    bool touches(const SDL_Rect& box) const;
    // Where the marked tiles of `rows` rows of tiles from `firstRow` down reach, as one
    // rectangle; empty when none is marked.
    SDL_Rect extentOfRows(int firstRow, int rows) const;
    int rows() const { return rows_; }
    // The marked tiles as rectangles, grown so that each resampled footprint (of those whose
    // `counts` is set) lies whole inside every rectangle it touches. False when the rectangles
    // would be so many that one pass over the whole view costs less.
    bool rects(std::vector<SDL_Rect>& into, const std::vector<Footprint>& footprints,
               const std::vector<char>& counts) const;
    static constexpr int kTile = 32;

  private:
    static constexpr std::size_t kMostRects = 96;
    // The tiles the box touches, as columns c0..c1 and rows r0..r1; false when none.
    bool span(const SDL_Rect& box, int& c0, int& c1, int& r0, int& r1) const;
    SDL_Rect view_{0, 0, 0, 0};
    int columns_ = 0, rows_ = 0;
    bool any_ = false;
    std::vector<std::uint8_t> tiles_;
};

}  // namespace jl::sdl
