// Chips: one colour and one mark per design, so designs stay apart without colour; the
// sequence variant adds a bold outline and a check badge. The colours climb from dark to light
// in steps of about a tenth, so that any two designs also differ on a greyscale screen, in
// lightness and to red-green blind eyes, and not by their marks alone.
#include <algorithm>
#include <array>
#include <string>

#include "sdl/Art.h"

namespace jl::sdl {

namespace {

// Paints a chip from a table that pairs each name with a colour and a mark. designOf is the shared
// lookup and ignores the "_seq" suffix, so a plain chip and its sequence variant have one design.
// paintChip builds the chip from the bottom up: shadow, rim, shaded face, inner ring, mark, and
// for a sequence the outlines and the badge on top. Nothing here keeps changing state. A new mark
// needs an enumerator, a case in markShape and a row in the table.
enum class Mark { Ring, Dot, Plus, Star, Stripes, Triangle, Saltire, Gem, GemOutline };

struct ChipDesign {
    std::string_view name;
    int colour;
    Mark mark;
};

// Names are the lookup keys and the first match wins, so they must be unique. The count must equal
// the number of rows: one row too few would leave an entry with an empty name, and the empty
// string would then pass as a chip.
constexpr std::array<ChipDesign, 9> kDesigns{{
    {"greenCoin", 0x0d5d2a, Mark::Ring},
    {"blueCoin", 0x05104a, Mark::Dot},
    {"yellowCoin", 0xfcff33, Mark::Plus},
    {"redCoin", 0x6c1d0f, Mark::Star},
    {"pinkCoin", 0xc2689c, Mark::Stripes},
    {"turquoiseCoin", 0x5eefe7, Mark::Triangle},
    {"lightPurpleCoin", 0xbc88fa, Mark::Saltire},
    {"diamondGold", 0x92600a, Mark::Gem},
    {"diamondBlueCoin", 0x69c5fb, Mark::GemOutline},
}};

constexpr std::string_view kSeqSuffix = "_seq";

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown name.
// One suffix is removed at most: "redCoin_seq" finds "redCoin", but "redCoin_seq_seq" finds
// nothing.
const ChipDesign* designOf(std::string_view name) {
    if (name.size() > kSeqSuffix.size() &&
        name.substr(name.size() - kSeqSuffix.size()) == kSeqSuffix) {
        name = name.substr(0, name.size() - kSeqSuffix.size());
    }
    for (const ChipDesign& design : kDesigns) {
        if (design.name == name) return &design;
    }
    return nullptr;
}

// Lengths scale with r and the marks stay within about 0.6 r of the centre, inside the ring that
// paintChip strokes at 0.72 r.
Shape markShape(Mark mark, float cx, float cy, float r) {
    switch (mark) {
        case Mark::Ring:
            return outline(circle(cx, cy, r * 0.34f), r * 0.15f);
        case Mark::Dot:
            return circle(cx, cy, r * 0.25f);
        case Mark::Plus:
            return unite(segment(cx - r * 0.4f, cy, cx + r * 0.4f, cy, r * 0.17f),
                         segment(cx, cy - r * 0.4f, cx, cy + r * 0.4f, r * 0.17f));
        case Mark::Star:
            return star(cx, cy, r * 0.48f, r * 0.2f, 5);
        case Mark::Stripes: {
            // Three bars 0.3 r apart and 0.15 r thick leave gaps of 0.15 r. The edge drawn by
            // paintChip takes 0.06 r from each side, so a gap of 0.03 r still shows on larger
            // chips.
            Shape bars = roundedRect(cx, cy - r * 0.3f, r * 0.42f, r * 0.075f, r * 0.05f);
            bars = unite(std::move(bars), roundedRect(cx, cy, r * 0.42f, r * 0.075f, r * 0.05f));
            return unite(std::move(bars),
                         roundedRect(cx, cy + r * 0.3f, r * 0.42f, r * 0.075f, r * 0.05f));
        }
        case Mark::Triangle:
            return polygon(
                {cx, cy - r * 0.42f, cx + r * 0.42f, cy + r * 0.3f, cx - r * 0.42f, cy + r * 0.3f});
        case Mark::Saltire:
            return unite(
                segment(cx - r * 0.3f, cy - r * 0.3f, cx + r * 0.3f, cy + r * 0.3f, r * 0.16f),
                segment(cx - r * 0.3f, cy + r * 0.3f, cx + r * 0.3f, cy - r * 0.3f, r * 0.16f));
        case Mark::Gem:
            return polygon(
                {cx, cy - r * 0.48f, cx + r * 0.34f, cy, cx, cy + r * 0.48f, cx - r * 0.34f, cy});
        case Mark::GemOutline: {
            Shape gem = polygon(
                {cx, cy - r * 0.5f, cx + r * 0.36f, cy, cx, cy + r * 0.5f, cx - r * 0.36f, cy});
            return unite(outline(std::move(gem), r * 0.1f), circle(cx, cy, r * 0.1f));
        }
    }
    return circle(cx, cy, 0);
}

}  // namespace

bool isChipName(std::string_view name) {
    return designOf(name) != nullptr;
}

// An unknown name gives a default Rgba rather than an error.
Rgba chipColour(std::string_view name) {
    const ChipDesign* design = designOf(name);
    return design ? rgb(design->colour) : Rgba{};
}

// The name must pass isChipName first, because the design is used without a test for null.
void paintChip(std::string_view name, Image& image) {
    const ChipDesign* design = designOf(name);
    // designOf drops the suffix without reporting it, so the same test is repeated here; the two
    // must agree.
    bool sequence = name.size() > kSeqSuffix.size() &&
                    name.substr(name.size() - kSeqSuffix.size()) == kSeqSuffix;
    float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    float cx = w / 2, cy = h / 2;
    // The sequence outline lies at 1.02 r, outside the chip's own edge, so the chip shrinks to
    // make room: in a 100-pixel image r is 43 instead of 46.
    float r = std::min(w, h) * (sequence ? 0.43f : 0.46f);
    Rgba base = rgb(design->colour);
    Rgba rim = shade(base, 0.62f);
    // Light marks on dark chips and dark marks on light ones keep the mark visible in grey.
    bool lightChip = luminance(base) > 0.6f;
    Rgba markColour = lightChip ? rgb(0x2a2a2a) : rgb(0xffffff);
    Rgba markEdge = lightChip ? rgb(0xffffff, 0.55f) : rgb(0x000000, 0.45f);

    image.fill(circle(cx + r * 0.05f, cy + r * 0.08f, r), rgb(0x000000, 0.3f));
    image.fill(circle(cx, cy, r), rim);
    Rgba top = shade(base, 1.15f);
    image.fill(circle(cx, cy, r * 0.88f), [&](float, float y) {
        // The blend runs from 0 at cy - r through 0.5 at the centre to 1 at cy + r. The face has
        // only 0.88 r, so it uses about 0.06 to 0.94, from the lighter top to the base colour.
        return mix(top, base, std::clamp((y - (cy - r)) / (2 * r), 0.0f, 1.0f));
    });
    image.stroke(circle(cx, cy, r * 0.72f), std::max(1.0f, r * 0.05f), shade(base, 0.86f));
    // The same mark, grown by at least a pixel, goes under the real one and shows as a thin edge
    // of opposite lightness.
    image.fill(grow(markShape(design->mark, cx, cy, r), std::max(1.0f, r * 0.06f)), markEdge);
    image.fill(markShape(design->mark, cx, cy, r), markColour);
    if (!sequence) return;
    // The chip of a completed line: a bold dark-and-white outline and a check badge.
    image.stroke(circle(cx, cy, r * 1.02f), std::max(2.0f, r * 0.16f), rgb(0x111111));
    image.stroke(circle(cx, cy, r * 0.86f), std::max(1.0f, r * 0.07f), rgb(0xffffff));
    float bx = cx + r * 0.62f, by = cy - r * 0.62f, br = r * 0.34f;
    image.fill(circle(bx, by, br * 1.18f), rgb(0x111111));
    image.fill(circle(bx, by, br), rgb(0xffffff));
    // The two strokes share the point at bx - 0.12 br, by + 0.42 br, which is the low corner of
    // the check.
    Shape check = unite(
        segment(bx - br * 0.5f, by + br * 0.02f, bx - br * 0.12f, by + br * 0.42f, br * 0.28f),
        segment(bx - br * 0.12f, by + br * 0.42f, bx + br * 0.55f, by - br * 0.4f, br * 0.28f));
    image.fill(check, rgb(0x111111));
}

}  // namespace jl::sdl
