// The drawn pictures of every asset path the game uses, painted on first use at the size drawn.
#pragma once

#include <optional>
#include <string_view>

#include "sdl/Raster.h"

namespace jl::sdl {

class FontSet;

// Half black: the software renderer has a fast path for exactly half transparent sheets.
inline const Rgba kOverlayColour{0, 0, 0, 0.5f};

// How to make the texture of an asset drawn at width x height pixels: the texture has the drawn
// size (so drawing it is a plain copy), but smooth pictures (the table cloth) are painted at a
// fraction of it and enlarged once.
struct PaintSize {
    int width = 0, height = 0;                // painted
    int textureWidth = 0, textureHeight = 0;  // uploaded
};
PaintSize paintSizeFor(std::string_view path, int width, int height);
// A picture that is one flat colour all over (the dark sheet): drawn as a filled rectangle.
std::optional<Rgba> solidColourOf(std::string_view path);

// A picture that is a plain top-to-bottom blend of two colours (the table cloth): drawn as
// bands of flat fills, which the software renderer writes without reading anything back.
struct Gradient {
    Rgba top, bottom;
};
std::optional<Gradient> gradientOf(std::string_view path);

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
// The level match's pictures, also under "Extra/": the goal sketches and the stars.
bool isLevelPictureName(std::string_view name);
void paintLevelPicture(std::string_view name, Image& image, FontSet& fonts);
// Columns kept at each side when painting the "Extra/" picture (see Image); 0: paint it whole.
int sameAcrossMargin(std::string_view name, int width, int height);
int stretchMarginOf(std::string_view path, int width, int height);

// Shared helpers of the painters.
Shape halfPlaneBelow(float y);  // everything with image y greater than y
Shape fullImage(const Image& image);

}  // namespace jl::sdl
