// The drawn pictures of every asset path the game uses, painted on first use at the size drawn.
#pragma once

#include <string_view>

#include "sdl/Raster.h"

namespace jl::sdl {

class FontSet;

// Pixel size to paint an asset at, for a picture drawn at width x height: smooth pictures
// (the table cloth, the dark sheet) are painted small and stretched.
struct PaintSize {
    int width = 0, height = 0;
};
PaintSize paintSizeFor(std::string_view path, int width, int height);

bool isKnownAsset(std::string_view path);
// Paints the asset into an image of the wanted size; false (and nothing painted) when unknown.
bool paintAsset(std::string_view path, Image& image, FontSet& fonts);
// A magenta checker that no real picture looks like.
void paintPlaceholder(Image& image);

// The families, each in its own file.
bool isCardName(std::string_view name);
void paintCard(std::string_view name, Image& image, FontSet& fonts);
bool isChipName(std::string_view name);  // "<design>" or "<design>_seq"
void paintChip(std::string_view name, Image& image);
// The main colour of a chip design (with or without "_seq"); black for an unknown name.
Rgba chipColour(std::string_view name);
bool isAvatarName(std::string_view name);  // "seq_icon1" .. "seq_icon16"
void paintAvatar(int number, Image& image, FontSet& fonts);
bool isExtraName(std::string_view name);
void paintExtra(std::string_view name, Image& image, FontSet& fonts);

// Shared helpers of the painters.
Shape halfPlaneBelow(float y);  // everything with image y greater than y
Shape fullImage(const Image& image);

}  // namespace jl::sdl
