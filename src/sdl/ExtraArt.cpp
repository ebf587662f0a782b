// The interface pictures under "Extra/": panels, buttons, icons, bars, banners and the cloth.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "sdl/Art.h"
#include "sdl/Fonts.h"

namespace jl::sdl {

namespace {

// Draws interface pictures by name, out of simple shapes sized as fractions of the image, so one
// painter serves whatever size is asked for. paintExtra sends a name to the player ring painter,
// to its entry in kExtras or, failing both, to paintLevelPicture; isExtraName accepts names from
// the same three sources. A painter takes its measures from areaOf and lays shapes from back to
// front, so the order of its fills is part of the design. sameAcrossMargin reads the table too,
// and its answer holds only while a painter keeps its changes inside the margin given there.
// Nothing is kept between calls.
struct Area {
    // m is the shorter side and the usual unit for radii and line widths, which keeps corners and
    // rims in proportion on a long picture; cx and cy are the centre.
    float w, h, m, cx, cy;
};

Area areaOf(const Image& image) {
    float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    return {w, h, std::min(w, h), w / 2, h / 2};
}

// The outline lies half a pixel inside the image, which leaves room for its smoothed edge: 100x40
// gives half sizes 49.5 and 19.5, and a fraction of 0.08 a radius of 3.2.
Shape whole(const Area& a, float radiusFraction) {
    return roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.m * radiusFraction);
}

// The blend runs over the height of the image, not of the shape, so an inset shape starts slightly
// past `top` and ends slightly before `bottom`.
void verticalGradient(Image& image, const Shape& shape, Rgba top, Rgba bottom) {
    float h = static_cast<float>(image.height());
    // The colour changes only from row to row: each row's is mixed once.
    float row = -1;
    // Kept with `row` between calls of the fill function. The starting -1 is no pixel's y, so the
    // first call mixes; pixels visited in another order would still get the right colour, only
    // with more mixing.
    Rgba colour;
    image.fill(shape, [&](float, float y) {
        if (y != row) {
            row = y;
            colour = mix(top, bottom, std::clamp(y / h, 0.0f, 1.0f));
        }
        return colour;
    });
}

void board(Image& image, FontSet&) {
    Area a = areaOf(image);
    image.fill(whole(a, 0.04f), rgb(0x4a2d14));
    verticalGradient(image, grow(whole(a, 0.04f), -a.m * 0.012f), rgb(0x8a5a2b), rgb(0x5e3a18));
    image.fill(roundedRect(a.cx, a.cy, a.w / 2 - a.m * 0.03f, a.h / 2 - a.m * 0.03f, a.m * 0.02f),
               rgb(0x1d3b2a));
}

void panel(Image& image, FontSet&) {
    Area a = areaOf(image);
    image.fill(whole(a, 0.08f), rgb(0x6b4a22));
    // The rim is what the inset leaves uncovered. Its floor of 2 pixels keeps it visible on small
    // panels, where 2% of 50 would be a single pixel.
    verticalGradient(image, grow(whole(a, 0.08f), -std::max(2.0f, a.m * 0.02f)), rgb(0xfbf6ea),
                     rgb(0xe9dcc0));
}

// The corner radius goes by the height, 0.4 of it, so a wide button keeps the same ends and only
// its middle gets longer. That is what its 0.5 margin in the table counts on.
void button(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape pill = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.4f);
    image.fill(pill, rgb(0x1d5e22));
    verticalGradient(image, grow(pill, -std::max(2.0f, a.m * 0.07f)), rgb(0x5ccf5f), rgb(0x2c8c33));
    // A gloss from 0.2 to 0.4 of the height. Its radius equals its half height, which makes its
    // ends round, and it starts 0.2 of the shorter side in, so it changes within the margin as
    // well.
    image.fill(roundedRect(a.cx, a.h * 0.3f, a.w / 2 - a.m * 0.2f, a.h * 0.1f, a.h * 0.1f),
               rgb(0xffffff, 0.25f));
}

// The base of the round icons: it covers the middle of the image, so it has to be painted before
// the symbol. The rim's colour comes from `colour` through shade, and at a size of 100 it is 5
// pixels wide, between the radii 48 and 43.
void roundIcon(Image& image, const Area& a, int colour) {
    image.fill(circle(a.cx, a.cy, a.m * 0.48f), shade(rgb(colour), 0.6f));
    image.fill(circle(a.cx, a.cy, a.m * 0.43f), rgb(colour));
}

void exitIcon(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0xd9534f);
    float s = a.m, x = a.cx, y = a.cy;
    Rgba white = rgb(0xffffff);
    // a door frame open on the right and an arrow leaving it
    image.fill(
        subtract(outline(roundedRect(x - s * 0.08f, y, s * 0.17f, s * 0.22f, s * 0.03f), s * 0.06f),
                 roundedRect(x + s * 0.1f, y, s * 0.05f, s * 0.1f, 0)),
        white);
    // The shaft runs on to 0.22 and the head begins at 0.16 of the size right of the centre, so
    // the two overlap and no gap shows between them.
    image.fill(segment(x - s * 0.06f, y, x + s * 0.22f, y, s * 0.07f), white);
    image.fill(
        polygon({x + s * 0.3f, y, x + s * 0.16f, y - s * 0.12f, x + s * 0.16f, y + s * 0.12f}),
        white);
}

void closeIcon(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0xd9534f);
    float d = a.m * 0.18f;
    // United into one shape, so the middle where the strokes cross is painted once.
    image.fill(unite(segment(a.cx - d, a.cy - d, a.cx + d, a.cy + d, a.m * 0.09f),
                     segment(a.cx - d, a.cy + d, a.cx + d, a.cy - d, a.m * 0.09f)),
               rgb(0xffffff));
}

void replayIcon(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0x3a9d3f);
    float r = a.m * 0.2f;
    // The wedge starts at the centre and opens to the upper right, between about 31 and 45
    // degrees, which cuts the gap into the ring.
    Shape arc =
        subtract(outline(circle(a.cx, a.cy, r), a.m * 0.07f),
                 polygon({a.cx, a.cy, a.cx + a.m, a.cy - a.m * 0.6f, a.cx + a.m, a.cy - a.m}));
    image.fill(arc, rgb(0xffffff));
    // The arrow head sits on the ring just above the gap, at about 59 degrees, and points right.
    // It must move along if the wedge or the radius r changes.
    float hx = a.cx + r * 0.55f, hy = a.cy - r * 0.9f;
    image.fill(polygon({hx + a.m * 0.13f, hy - a.m * 0.02f, hx - a.m * 0.02f, hy - a.m * 0.13f,
                        hx - a.m * 0.02f, hy + a.m * 0.1f}),
               rgb(0xffffff));
}

void turnMarker(Image& image, FontSet&) {
    Area a = areaOf(image);
    float r = a.m * 0.4f;
    // A soft band: the alpha is 0.8 on the radius r and falls to 0 a tenth of the size to either
    // side. At a size of 100, r is 40, and a pixel 45 from the centre has d = 0.5 and alpha 0.4.
    image.fill(circle(a.cx, a.cy, a.m * 0.5f), [&](float x, float y) {
        float d = std::abs(std::sqrt((x - a.cx) * (x - a.cx) + (y - a.cy) * (y - a.cy)) - r) /
                  (a.m * 0.1f);
        return rgb(0xffe066, std::clamp(1 - d, 0.0f, 1.0f) * 0.8f);
    });
    image.stroke(circle(a.cx, a.cy, r), std::max(2.0f, a.m * 0.05f), rgb(0xffcc00));
}

// The steady frame around the panel of the player whose turn it is: a thick bright band with
// dark edges, plain in greyscale too.
void turnFrame(Image& image, FontSet&) {
    Area a = areaOf(image);
    float t = std::max(3.0f, a.m * 0.045f);
    // Drawn in by the band's thickness and one pixel more, which leaves room for the wider dark
    // stroke on the outer side.
    Shape frame = roundedRect(a.cx, a.cy, a.w / 2 - t - 1, a.h / 2 - t - 1, a.m * 0.1f);
    // The dark stroke is 1.6 times as wide and goes first, so it shows only as an edge on both
    // sides of the yellow one. In the other order it would hide the yellow.
    image.stroke(frame, t * 1.6f, rgb(0x1b1b1b));
    image.stroke(frame, t, rgb(0xffd000));
}

// The ring around a cell the selected card may take, in the highlight's yellow.
void lightRing(Image& image, FontSet&) {
    Area a = areaOf(image);
    float t = std::max(2.0f, a.m * 0.06f);
    Shape ring = roundedRect(a.cx, a.cy, a.w / 2 - t, a.h / 2 - t, a.m * 0.1f);
    image.stroke(ring, t * 1.6f, rgb(0x1b1b1b));
    image.stroke(ring, t, rgb(0xffeb04));
}

// The colour of a band cut into dashes around the picture's centre: `count` light dashes with
// dark gaps between them, so that a hint's ring reads as dashed, not only as another colour.
std::function<Rgba(float, float)> dashesAround(const Area& a, int count, Rgba light, Rgba dark) {
    // Captured by value, since the returned function is used after this one has returned and its
    // arguments are gone.
    return [=](float x, float y) {
        // The angle as a share of a full turn, from -0.5 to 0.5, with 0 pointing right.
        const float turn = std::atan2(y - a.cy, x - a.cx) / (2 * std::numbers::pi_v<float>);
        const int half =
            static_cast<int>(std::floor((turn + 0.5f) * static_cast<float>(2 * count)));
        // With a count of 10 there are 20 parts, light and dark by turns. Straight left can come
        // out as part 0 or as part 20, both even, so the seam lies within a light dash. Parts are
        // equal in angle, not in length, so on a frame the dashes grow longer towards the corners.
        return half % 2 == 0 ? light : dark;
    };
}

// Both hint marks take their colours from these two, so a change here keeps the ring and the frame
// alike.
constexpr int kHintBlue = 0x2ec4ff;
constexpr int kHintDark = 0x0b1f33;

// The cell a hint points at: a round dashed band between a dark and a white edge, round where
// every other mark on the board is square.
void hintRing(Image& image, FontSet&) {
    Area a = areaOf(image);
    float r = a.m * 0.4f, t = std::max(2.0f, a.m * 0.075f);
    Shape ring = circle(a.cx, a.cy, r);
    // Three bands on one circle, from wide to narrow: at a size of 100 they are 19.5, 13.5 and 7.5
    // pixels wide, and a wider one shows only beside the narrower one above it.
    image.stroke(ring, t * 2.6f, rgb(kHintDark));
    image.stroke(ring, t * 1.8f, rgb(0xffffff));
    // Filled as an outline instead of stroked, because here the colour depends on the position and
    // fill takes a function for it.
    image.fill(outline(ring, t), dashesAround(a, 10, rgb(kHintBlue), rgb(kHintDark)));
}

// The card a hint points at: the same dashed band as a frame around the card.
void hintFrame(Image& image, FontSet&) {
    Area a = areaOf(image);
    float t = std::max(2.0f, a.m * 0.075f);
    // The inset of 1.4t is a little more than half the widest stroke, 2.6t, so the dark edge still
    // fits inside the image.
    Shape frame = roundedRect(a.cx, a.cy, a.w / 2 - t * 1.4f, a.h / 2 - t * 1.4f, a.m * 0.12f);
    image.stroke(frame, t * 2.6f, rgb(kHintDark));
    image.stroke(frame, t * 1.8f, rgb(0xffffff));
    image.fill(outline(frame, t), dashesAround(a, 14, rgb(kHintBlue), rgb(kHintDark)));
}

// A chip a one-eyed Jack may take away: the highlight's yellow ring with a cross over it.
void removeTarget(Image& image, FontSet&) {
    Area a = areaOf(image);
    float r = a.m * 0.4f, t = std::max(2.0f, a.m * 0.08f);
    image.stroke(circle(a.cx, a.cy, r), t * 1.7f, rgb(0x1b1b1b));
    image.stroke(circle(a.cx, a.cy, r), t, rgb(0xffeb04));
    float d = r * 0.45f;
    // The sign s mirrors the arm top to bottom. Each arm gets its dark edge and then its yellow,
    // so the second arm lies over the first, with its dark edge crossing it.
    for (float s : {1.0f, -1.0f}) {
        image.fill(segment(a.cx - d, a.cy - d * s, a.cx + d, a.cy + d * s, t * 1.9f),
                   rgb(0x1b1b1b));
        image.fill(segment(a.cx - d, a.cy - d * s, a.cx + d, a.cy + d * s, t * 1.1f),
                   rgb(0xffeb04));
    }
}

// An empty place in the hand, waiting for its dealt card.
void slotGap(Image& image, FontSet&) {
    Area a = areaOf(image);
    // The same outline as cardBack, with the same inset and a radius of a tenth of the shorter
    // side, so a card back drawn at the same size covers the gap.
    Shape place = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.m * 0.1f);
    image.fill(place, rgb(0xf1e7d2));
    image.stroke(grow(place, -a.m * 0.05f), std::max(1.0f, a.m * 0.025f), rgb(0xc9b48c));
}

void bar(Image& image, FontSet&) {
    Area a = areaOf(image);
    // A radius of half the height gives half-round ends. The colour changes only downwards; a
    // sideways gradient would break the table's promise that the middle columns are alike.
    Shape pill = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.5f);
    verticalGradient(image, pill, rgb(0x8ee06a), rgb(0x2f9a3a));
}

void barBack(Image& image, FontSet&) {
    Area a = areaOf(image);
    // The outline is that of bar, so a bar of the same size covers it exactly. The alpha of 0.8
    // lets a little of the background through.
    image.fill(roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.5f),
               rgb(0x1a1a1a, 0.8f));
}

void arrow(Image& image, FontSet&) {
    Area a = areaOf(image);
    float w = a.w, h = a.h;
    // The shaft reaches down to 0.54 of the height and the head starts at 0.5, so they overlap. As
    // one shape, they get a single dark rim that does not cut between them.
    Shape shape = unite(roundedRect(a.cx, h * 0.3f, w * 0.15f, h * 0.24f, w * 0.04f),
                        polygon({w * 0.08f, h * 0.5f, w * 0.92f, h * 0.5f, w * 0.5f, h * 0.95f}));
    image.fill(grow(shape, std::max(1.5f, a.m * 0.05f)), rgb(0x3a2a00));
    image.fill(shape, [&](float, float y) { return mix(rgb(0xfff07a), rgb(0xffb300), y / h); });
}

void cardBorder(Image& image, FontSet&) {
    Area a = areaOf(image);
    float t = std::max(2.0f, a.m * 0.07f);
    // The frame line is drawn in by half the stroke and half a pixel, so the gold band ends just
    // inside the image: at a size of 100 the stroke is 7 wide and its line lies 4 pixels in.
    Shape frame =
        roundedRect(a.cx, a.cy, a.w / 2 - t / 2 - 0.5f, a.h / 2 - t / 2 - 0.5f, a.m * 0.12f);
    image.stroke(frame, t, rgb(0xffc400));
    // The pale line follows the inner side of the gold band, half a stroke further in, and is
    // painted after it to stay visible.
    image.stroke(grow(frame, -t * 0.5f), std::max(1.0f, t * 0.25f), rgb(0xfff3b0));
}

void cardBack(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape card = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.m * 0.1f);
    image.fill(card, rgb(0xffffff));
    Rgba navy = rgb(0x1f3c88), light = rgb(0x2f56b0);
    // The width of one check. Both diagonals repeat after two of them.
    float k = a.m / 6;
    image.fill(grow(card, -a.m * 0.07f), [&](float x, float y) {
        // u and v count along the two diagonals, and a pixel is navy when just one of them is in
        // its first half, which gives checks standing on a corner. With k = 10, the pixel (12, 3)
        // has u = 15 and v = 1009 mod 20 = 9, so it is navy. Adding 1000 keeps x - y positive, so
        // abs does not mirror the pattern along the diagonal in pictures up to 1000 pixels high.
        float u = std::fmod(std::abs(x + y), k * 2), v = std::fmod(std::abs(x - y + 1000), k * 2);
        return (u < k) != (v < k) ? navy : light;
    });
    image.fill(circle(a.cx, a.cy, a.m * 0.2f), rgb(0xffffff));
    image.fill(star(a.cx, a.cy, a.m * 0.16f, a.m * 0.07f, 5), navy);
}

void pile(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape base = roundedRect(a.cx, a.cy, a.w / 2 - 1, a.h / 2 - 1, a.m * 0.1f);
    // The fill's alpha is only 0.3, so whatever was drawn beneath this picture shows through.
    image.fill(base, rgb(0x000000, 0.3f));
    image.stroke(grow(base, -a.m * 0.03f), std::max(1.5f, a.m * 0.025f), rgb(0xffffff, 0.55f));
}

void overlay(Image& image, FontSet&) {
    image.fill(fullImage(image), kOverlayColour);
}

void glow(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape cell = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.m * 0.15f);
    image.fill(cell, [&](float x, float y) {
        // The distance is negative inside the shape, so it is negated into a depth and divided by
        // a quarter of the shorter side. The alpha falls from 0.7 at the edge to 0.25 at that
        // depth: at a size of 100, a pixel 12.5 in gets 0.475.
        float edge =
            -roundedRect(a.cx, a.cy, a.w / 2, a.h / 2, a.m * 0.15f).distance(x, y) / (a.m * 0.25f);
        return rgb(0xffeb04, 0.25f + 0.45f * (1 - std::clamp(edge, 0.0f, 1.0f)));
    });
}

void spark(Image& image, FontSet&) {
    Area a = areaOf(image);
    image.fill(circle(a.cx, a.cy, a.m / 2), [&](float x, float y) {
        float d = std::sqrt((x - a.cx) * (x - a.cx) + (y - a.cy) * (y - a.cy)) / (a.m / 2);
        // The exponent makes the light gather in the middle: halfway out the alpha is about 0.33,
        // not 0.5. The clamp is needed because pow of a negative number with a broken exponent is
        // not a number, and d may pass 1 at the edge.
        return rgb(0xffffff, std::pow(std::clamp(1 - d, 0.0f, 1.0f), 1.6f));
    });
}

void trophy(Image& image, FontSet&) {
    Area a = areaOf(image);
    float s = a.m, x = a.cx;
    Rgba gold = rgb(0xf2b705), edge = rgb(0x8a5a00);
    // The ellipse is cut off above 0.12 of the height, which gives the cup its flat rim.
    Shape cup = intersect(ellipse(x, a.h * 0.2f, s * 0.3f, s * 0.48f), halfPlaneBelow(a.h * 0.12f));
    Shape handles = unite(outline(circle(x - s * 0.3f, a.h * 0.32f, s * 0.12f), s * 0.05f),
                          outline(circle(x + s * 0.3f, a.h * 0.32f, s * 0.12f), s * 0.05f));
    Shape stem = roundedRect(x, a.h * 0.72f, s * 0.05f, s * 0.1f, 0);
    Shape base = roundedRect(x, a.h * 0.86f, s * 0.22f, s * 0.06f, s * 0.02f);
    // United before painting, so the dark rim runs round the whole outline and not between the
    // parts. The parts are moved from here and must not be used below.
    Shape all =
        unite(unite(std::move(cup), std::move(handles)), unite(std::move(stem), std::move(base)));
    image.fill(grow(all, std::max(1.0f, s * 0.02f)), edge);
    // The gold is lightest along the middle line and reaches its plain colour 0.3 of the size to
    // the side, where the bowl ends.
    image.fill(all, [&](float px, float) {
        return mix(shade(gold, 1.3f), gold, std::abs(px - x) / (s * 0.3f));
    });
    image.fill(star(x, a.h * 0.38f, s * 0.1f, s * 0.045f, 5), rgb(0xfff6c0));
}

void ribbon(Image& image, FontSet& fonts, int colour, std::string_view words) {
    Area a = areaOf(image);
    // The depth of the cut at both ends, limited by the height so that a very long ribbon keeps
    // its shape: 400x80 gives 24 from the width, 1000x100 gives 40 from the height.
    float w = a.w, h = a.h, notch = std::min(w * 0.06f, h * 0.4f);
    Shape band = polygon({0, h * 0.15f, w, h * 0.15f, w - notch, h * 0.5f, w, h * 0.85f, 0,
                          h * 0.85f, notch, h * 0.5f});
    // The band touches both sides of the image, so it is drawn in by half a pixel to keep its
    // smoothed edge inside.
    image.fill(grow(band, -0.5f), shade(rgb(colour), 0.65f));
    image.fill(grow(band, -std::max(2.0f, h * 0.05f)), rgb(colour));
    // The last argument leaves 1.3 notches free at either end, so the words have 337.6 pixels on a
    // 400x80 ribbon. They are part of the picture, so another text needs its own name in the
    // table.
    fonts.paint(image, words, w / 2, h / 2, h * 0.45f, rgb(0xffffff), true, w - 2.6f * notch);
}

void sequenceBanner(Image& image, FontSet& fonts) {
    ribbon(image, fonts, 0xc62828, "SEQUENCE");
}
void youWon(Image& image, FontSet& fonts) {
    ribbon(image, fonts, 0xd99a00, "YOU WON");
}
void youLost(Image& image, FontSet& fonts) {
    ribbon(image, fonts, 0x56606e, "YOU LOST");
}

void wifiOff(Image& image, FontSet&) {
    Area a = areaOf(image);
    float s = a.m, x = a.cx, y = a.h * 0.72f;
    Rgba grey = rgb(0x9e9e9e);
    // Opens upwards at 45 degrees to both sides and is taller than the largest arc, so only its
    // slanted sides cut the rings into arcs.
    Shape wedge = polygon({x, y, x - s, y - s * 1.0f, x + s, y - s * 1.0f});
    for (float r : {0.18f, 0.32f, 0.46f})
        image.fill(intersect(outline(circle(x, y, r * s), s * 0.07f), wedge), grey);
    image.fill(circle(x, y, s * 0.06f), grey);
    // The red bar goes last, so it crosses the arcs.
    image.fill(segment(x - s * 0.38f, a.cy - s * 0.38f, x + s * 0.38f, a.cy + s * 0.38f, s * 0.08f),
               rgb(0xe53935));
}

void background(Image& image, FontSet&) {
    // gradientOf has to know this name, since its result is used without a test. Top and bottom
    // colour come from there, so this painter holds none of its own.
    Gradient cloth = *gradientOf("Extra/background");
    float h = static_cast<float>(image.height());
    image.fill(fullImage(image),
               [&](float, float y) { return mix(cloth.top, cloth.bottom, y / h); });
}

// A stack of four coins; with an amount, the amount stands beneath a smaller stack.
void coinStack(Image& image, FontSet& fonts, std::string_view amount, bool onLight = false) {
    Area a = areaOf(image);
    float s = a.m;
    const bool alone = amount.empty();
    // Without an amount the stack is larger and sits lower; with one it shrinks and moves up to
    // make room for the text, which is centred at 0.84 of the height.
    const float rx = s * (alone ? 0.44f : 0.3f), ry = s * (alone ? 0.17f : 0.12f);
    const float step = s * (alone ? 0.14f : 0.1f), base = a.h * (alone ? 0.72f : 0.56f);
    Rgba gold = rgb(0xf2b705), edge = rgb(0x9a6a00);
    // From the lowest coin up, so each next coin covers part of the one beneath it. In a 100x100
    // picture without an amount the centres lie at 72, 58, 44 and 30.
    for (int i = 0; i < 4; ++i) {
        float y = base - i * step;
        // The same ellipse a little lower in a dark colour shows below the gold one as the coin's
        // thickness.
        image.fill(ellipse(a.cx, y + s * 0.04f, rx, ry), edge);
        image.fill(ellipse(a.cx, y, rx, ry), gold);
        image.stroke(ellipse(a.cx, y, rx * 0.66f, ry * 0.6f), std::max(1.0f, s * 0.015f), edge);
    }
    // An empty amount ends here, before any text is painted.
    if (alone) return;
    if (onLight) {
        fonts.paint(image, amount, a.cx, a.h * 0.84f, s * 0.22f, rgb(0x7a4a00), true, a.w * 0.95f);
        return;
    }
    fonts.paint(image, amount, a.cx, a.h * 0.84f, s * 0.2f, rgb(0xffffff), true, a.w * 0.9f);
    fonts.paint(image, amount, a.cx, a.h * 0.84f, s * 0.2f, rgb(0x8a5a00, 0.35f), true, a.w * 0.9f);
}

// The result panels' stacks carry no amount: the panel says it beside them, with its sign, for
// a win, a loss and a draw alike.
void coins500(Image& image, FontSet& fonts) {
    coinStack(image, fonts, "");
}
void coins1000(Image& image, FontSet& fonts) {
    coinStack(image, fonts, "");
}

// ---- The screens around the match ----

void backIcon(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0x2f6fb3);
    float s = a.m, x = a.cx, y = a.cy;
    Rgba white = rgb(0xffffff);
    // The shaft stops just short of the tip at -0.18, where the two arms meet, so that it does not
    // stick out beyond it.
    image.fill(segment(x - s * 0.16f, y, x + s * 0.2f, y, s * 0.09f), white);
    image.fill(segment(x - s * 0.18f, y, x - s * 0.02f, y - s * 0.16f, s * 0.09f), white);
    image.fill(segment(x - s * 0.18f, y, x - s * 0.02f, y + s * 0.16f, s * 0.09f), white);
}

void coinPill(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape pill = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.5f);
    image.fill(pill, rgb(0x000000, 0.45f));
    // The gold line is drawn in by its own width, which keeps it within the dark pill.
    image.stroke(grow(pill, -std::max(1.5f, a.m * 0.03f)), std::max(1.5f, a.m * 0.03f),
                 rgb(0xf2b705, 0.7f));
}

void chipCover(Image& image, FontSet&) {
    Area a = areaOf(image);
    image.fill(circle(a.cx, a.cy, a.m * 0.5f - 0.5f), rgb(0x101418, 0.72f));
}

void lockIcon(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0x56606e);
    float s = a.m, x = a.cx, y = a.cy;
    Rgba white = rgb(0xffffff);
    // The shackle is a ring whose lower part is cut away by a box reaching down to 0.04 of the
    // size above the centre. The body painted next begins at 0.05 above it and covers the cut
    // ends.
    image.fill(intersect(outline(circle(x, y - s * 0.06f, s * 0.13f), s * 0.06f),
                         polygon({0, 0, a.w, 0, a.w, y - s * 0.04f, 0, y - s * 0.04f})),
               white);
    image.fill(roundedRect(x, y + s * 0.1f, s * 0.2f, s * 0.15f, s * 0.03f), white);
    // The keyhole repeats the colour of the disc given to roundIcon above, so it looks like a hole
    // through the body. The two values must change together.
    image.fill(circle(x, y + s * 0.08f, s * 0.04f), rgb(0x56606e));
}

void tickMark(Image& image, const Area& a, int colour) {
    roundIcon(image, a, colour);
    float s = a.m, x = a.cx, y = a.cy;
    Rgba white = rgb(0xffffff);
    // The short stroke ends exactly where the long one starts, so the tick has no break at its
    // corner.
    image.fill(segment(x - s * 0.2f, y + s * 0.01f, x - s * 0.05f, y + s * 0.16f, s * 0.1f), white);
    image.fill(segment(x - s * 0.05f, y + s * 0.16f, x + s * 0.22f, y - s * 0.15f, s * 0.1f),
               white);
}

void greenTick(Image& image, FontSet&) {
    tickMark(image, areaOf(image), 0x2e9d3a);
}

// An owned design not in use: an open lock, so it reads apart from the tick without colour.
void storeUnlocked(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0x2f6fb3);
    float s = a.m, x = a.cx, y = a.cy;
    Rgba white = rgb(0xffffff);
    // Set to the right of the body, with its legs ending 0.03 of the size above it and the right
    // one beyond the body's side. That makes the lock look open, unlike the one in lockIcon.
    image.fill(intersect(outline(circle(x + s * 0.12f, y - s * 0.1f, s * 0.12f), s * 0.06f),
                         polygon({0, 0, a.w, 0, a.w, y - s * 0.08f, 0, y - s * 0.08f})),
               white);
    image.fill(roundedRect(x - s * 0.04f, y + s * 0.1f, s * 0.2f, s * 0.15f, s * 0.03f), white);
}

void adButton(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape pill = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.4f);
    image.fill(pill, rgb(0x6a3d00));
    verticalGradient(image, grow(pill, -std::max(2.0f, a.m * 0.07f)), rgb(0xffc23d), rgb(0xe08a00));
    // a play mark at the left end
    float r = a.h * 0.22f, px = a.h * 0.55f;
    image.fill(circle(px, a.cy, r * 1.25f), rgb(0xffffff, 0.9f));
    image.fill(polygon({px - r * 0.4f, a.cy - r * 0.6f, px + r * 0.7f, a.cy, px - r * 0.4f,
                        a.cy + r * 0.6f}),
               rgb(0xe08a00));
}

void nextArrow(Image& image, FontSet&) {
    Area a = areaOf(image);
    float s = a.m, x = a.cx, y = a.cy;
    // The shaft runs on under the head, from 0.36 left to 0.12 right of the centre, while the head
    // starts at 0.05, so the united shape has no seam.
    Shape shape = unite(
        roundedRect(x - s * 0.12f, y, s * 0.24f, s * 0.1f, s * 0.03f),
        polygon({x + s * 0.05f, y - s * 0.3f, x + s * 0.45f, y, x + s * 0.05f, y + s * 0.3f}));
    image.fill(grow(shape, std::max(1.5f, s * 0.04f)), rgb(0x3a2a00));
    image.fill(shape, rgb(0xffd54a));
}

// White so that its tint is its colour: the chosen frame reads light, the others dim.
void avatarChoiceFrame(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape frame = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.m * 0.2f);
    image.fill(frame, rgb(0xffffff, 0.35f));
    image.stroke(grow(frame, -a.m * 0.04f), std::max(2.0f, a.m * 0.06f), rgb(0xffffff));
}

void inputField(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape box = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.25f);
    image.fill(box, rgb(0x5a5a5a));
    image.fill(grow(box, -std::max(2.0f, a.m * 0.04f)), rgb(0xffffff));
}

void starIcon(Image& image, FontSet&) {
    Area a = areaOf(image);
    // Moved down by 2% of the height, because a star with a point upwards reaches less far below
    // its centre than above it: in a 100x100 picture it spans from 4 to about 91.
    Shape shape = star(a.cx, a.cy * 1.04f, a.m * 0.48f, a.m * 0.21f, 5);
    image.fill(grow(shape, std::max(1.0f, a.m * 0.03f)), rgb(0x8a5a00));
    image.fill(shape, [&](float, float y) { return mix(rgb(0xfff07a), rgb(0xf2b705), y / a.h); });
}

// The base of the level tiles, a rim with a gradient inside; the callers paint their mark on it,
// so this goes first.
void levelTile(Image& image, int top, int bottom, int rim) {
    Area a = areaOf(image);
    Shape tile = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.m * 0.18f);
    image.fill(tile, rgb(rim));
    verticalGradient(image, grow(tile, -std::max(2.0f, a.m * 0.05f)), rgb(top), rgb(bottom));
}

void levelLocked(Image& image, FontSet& fonts) {
    levelTile(image, 0x7d8590, 0x4b5059, 0x2c3036);
    Area a = areaOf(image);
    // The lock gets its own square image of half the shorter side, as lockIcon sizes itself by the
    // image it is given. It is then laid centred on the tile: 50x50 at (25, 25) on a tile of
    // 100x100.
    Image lock(static_cast<int>(a.m * 0.5f), static_cast<int>(a.m * 0.5f));
    lockIcon(lock, fonts);
    image.draw(lock, static_cast<int>(a.cx - lock.width() / 2.0f),
               static_cast<int>(a.cy - lock.height() / 2.0f));
}

// Three stars along the bottom: a completed level reads apart from the open one without colour.
void levelCompleted(Image& image, FontSet&) {
    levelTile(image, 0xffcf4a, 0xd08a00, 0x7a4e00);
    Area a = areaOf(image);
    // i runs from -1 to 1, which centres the row. At a size of 100 the centres are 24 apart and a
    // star with its rim is at most 23 across, so they do not touch.
    for (int i = -1; i <= 1; ++i) {
        Shape small = star(a.cx + i * a.m * 0.24f, a.h * 0.8f, a.m * 0.1f, a.m * 0.045f, 5);
        image.fill(grow(small, std::max(1.0f, a.m * 0.015f)), rgb(0x7a4e00));
        image.fill(small, rgb(0xffffff));
    }
}

void levelUnlocked(Image& image, FontSet&) {
    levelTile(image, 0x6fe06f, 0x23902c, 0x0f4d15);
    Area a = areaOf(image);
    Shape ring = roundedRect(a.cx, a.cy, a.w / 2 - a.m * 0.1f, a.h / 2 - a.m * 0.1f, a.m * 0.12f);
    image.stroke(ring, std::max(2.0f, a.m * 0.03f), rgb(0xffffff, 0.85f));
    float r = a.m * 0.07f, px = a.cx, py = a.h * 0.8f;
    // A triangle pointing right, centred at the same height as the stars of levelCompleted.
    image.fill(polygon({px - r, py - r * 1.2f, px + r * 1.3f, py, px - r, py + r * 1.2f}),
               rgb(0xffffff));
}

// ---- The main menu's pictures ----

void colouredButton(Image& image, int top, int bottom, int edge) {
    Area a = areaOf(image);
    Shape pill = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.3f);
    image.fill(pill, rgb(edge));
    verticalGradient(image, grow(pill, -std::max(2.0f, a.m * 0.06f)), rgb(top), rgb(bottom));
    image.fill(roundedRect(a.cx, a.h * 0.28f, a.w / 2 - a.m * 0.25f, a.h * 0.08f, a.h * 0.08f),
               rgb(0xffffff, 0.22f));
}

void buttonGreen(Image& image, FontSet&) {
    colouredButton(image, 0x5ccf5f, 0x2c8c33, 0x1d5e22);
}
void buttonBlue(Image& image, FontSet&) {
    colouredButton(image, 0x4aa3f0, 0x1f5fb8, 0x143d78);
}
void buttonOrange(Image& image, FontSet&) {
    colouredButton(image, 0xffb347, 0xe07b00, 0x8a4b00);
}
void buttonPurple(Image& image, FontSet&) {
    colouredButton(image, 0xb07be0, 0x6e3fb0, 0x43236e);
}
void buttonRed(Image& image, FontSet&) {
    colouredButton(image, 0xf06a5e, 0xb8322a, 0x6e1a15);
}
void buttonGrey(Image& image, FontSet&) {
    colouredButton(image, 0x9aa3ad, 0x5e6670, 0x3a4048);
}

void headerBar(Image& image, FontSet&) {
    float h = static_cast<float>(image.height());
    image.fill(fullImage(image),
               [&](float, float y) { return mix(rgb(0x0e2a1a), rgb(0x133d26), y / h); });
    // The line's half height of 3 around h - 2 reaches one pixel below the image, so 5 rows of
    // gold stay visible whatever the height, and the bottom edge is not smoothed.
    image.fill(roundedRect(image.width() / 2.0f, h - 2, image.width() / 2.0f, 3, 0), rgb(0xe0b64a));
}

void sliderPanel(Image& image, FontSet&) {
    Area a = areaOf(image);
    // The corner radius is 0.18 of the shorter side, and the rim never gets thinner than 2 pixels.
    Shape body = whole(a, 0.18f);
    image.fill(body, rgb(0x6b4a22));
    verticalGradient(image, grow(body, -std::max(2.0f, a.m * 0.03f)), rgb(0xfbf6ea), rgb(0xe2d2ae));
}

void avatarFrame(Image& image, FontSet&) {
    Area a = areaOf(image);
    image.fill(circle(a.cx, a.cy, a.m * 0.49f), rgb(0x8a5a00));
    image.fill(circle(a.cx, a.cy, a.m * 0.46f),
               [&](float, float y) { return mix(rgb(0xffe27a), rgb(0xd19a00), y / a.h); });
    // The last disc covers the middle and leaves a gold ring, from 41 to 46 pixels out at a size
    // of 100. The middle is filled, not open, so a picture meant to stand in the frame has to be
    // drawn after it.
    image.fill(circle(a.cx, a.cy, a.m * 0.41f), rgb(0x0e2a1a));
}

void coinBar(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape pill = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.5f);
    image.fill(pill, rgb(0xe0b64a));
    // The black is laid over the gold pill, so the inside becomes a darkened gold. In coinPill the
    // dark fill has nothing under it and lets the background through.
    image.fill(grow(pill, -std::max(2.0f, a.m * 0.05f)), rgb(0x000000, 0.55f));
}

// The one coin of the game, wherever a balance or a price shows: gold, marked with the J.
void coinIcon(Image& image, FontSet& fonts) {
    Area a = areaOf(image);
    // The dark disc is 0.05 of the size wider than the gold one and remains as its rim; the inner
    // circle is stroked in the same colour.
    image.fill(circle(a.cx, a.cy, a.m * 0.48f), rgb(0x9a6a00));
    image.fill(circle(a.cx, a.cy, a.m * 0.43f),
               [&](float, float y) { return mix(rgb(0xffe066), rgb(0xe0a800), y / a.h); });
    image.stroke(circle(a.cx, a.cy, a.m * 0.32f), std::max(1.0f, a.m * 0.04f), rgb(0x9a6a00));
    fonts.paint(image, "J", a.cx, a.cy, a.m * 0.42f, rgb(0x8a5a00), true);
}

void settingsIcon(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0x2f6fa8);
    Rgba white = rgb(0xffffff);
    float s = a.m;
    Shape gear = circle(a.cx, a.cy, s * 0.2f);
    // Eight spokes 45 degrees apart, from the centre out to 0.27 of the size. The part beyond the
    // disc's 0.2 forms the teeth.
    for (int i = 0; i < 8; ++i) {
        float t = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        gear = unite(std::move(gear), segment(a.cx, a.cy, a.cx + std::cos(t) * s * 0.27f,
                                              a.cy + std::sin(t) * s * 0.27f, s * 0.09f));
    }
    // The hole is cut after the uniting, because the spokes start at the centre and would fill it
    // again.
    image.fill(subtract(std::move(gear), circle(a.cx, a.cy, s * 0.09f)), white);
}

void speaker(Image& image, const Area& a, Rgba colour) {
    // Moved left by 0.12 of the size, which leaves the right side free for the waves or the cross
    // that the callers add.
    float s = a.m, x = a.cx - s * 0.12f, y = a.cy;
    image.fill(unite(roundedRect(x - s * 0.1f, y, s * 0.07f, s * 0.09f, s * 0.015f),
                     polygon({x - s * 0.05f, y - s * 0.09f, x + s * 0.1f, y - s * 0.22f,
                              x + s * 0.1f, y + s * 0.22f, x - s * 0.05f, y + s * 0.09f})),
               colour);
}

void seqSound(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0x3a9d3f);
    Rgba white = rgb(0xffffff);
    speaker(image, a, white);
    // The middle of the cone's wide end: speaker moves left by 0.12 and the cone reaches 0.1 right
    // of that. If speaker is moved, this has to follow, or the waves no longer start at the cone.
    float x = a.cx - a.m * 0.02f;
    for (float r : {0.14f, 0.24f}) {
        // The wedge keeps the part of the ring within 45 degrees of straight right.
        Shape wave = intersect(outline(circle(x, a.cy, a.m * r), a.m * 0.045f),
                               polygon({x, a.cy, x + a.m, a.cy - a.m, x + a.m, a.cy + a.m}));
        image.fill(wave, white);
    }
}

void seqSoundNo(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0x7a7f86);
    Rgba white = rgb(0xffffff);
    speaker(image, a, white);
    // The small cross stands where seqSound has its waves, so the two pictures differ in form and
    // not only in the colour of the disc.
    float x = a.cx + a.m * 0.17f, y = a.cy, d = a.m * 0.08f;
    image.fill(unite(segment(x - d, y - d, x + d, y + d, a.m * 0.05f),
                     segment(x - d, y + d, x + d, y - d, a.m * 0.05f)),
               white);
    image.fill(segment(a.cx - a.m * 0.3f, a.cy - a.m * 0.3f, a.cx + a.m * 0.3f, a.cy + a.m * 0.3f,
                       a.m * 0.05f),
               rgb(0xe53935));
}

void badge(Image& image, FontSet&) {
    Area a = areaOf(image);
    // The radius of 0.3 applies to the shorter side, so a badge that gets wider keeps its corners.
    Shape body = whole(a, 0.3f);
    image.fill(body, rgb(0x8a4b00));
    image.fill(grow(body, -std::max(2.0f, a.m * 0.06f)), rgb(0xfff3d6));
}

void statsIcon(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0x2f6fa8);
    float s = a.m, base = a.cy + s * 0.2f;
    Rgba white = rgb(0xffffff);
    const float heights[] = {0.18f, 0.3f, 0.42f};
    for (int i = 0; i < 3; ++i) {
        // The index is shifted to -1, 0 and 1 to centre the three bars. A bar is centred half its
        // height above `base`, so they stand on one line: at a size of 100 they are 18, 30 and 42
        // high.
        float x = a.cx + (static_cast<float>(i) - 1) * s * 0.16f, h = heights[i] * s;
        image.fill(roundedRect(x, base - h / 2, s * 0.055f, h / 2, s * 0.02f), white);
    }
    image.fill(roundedRect(a.cx, base + s * 0.04f, s * 0.26f, s * 0.02f, s * 0.01f), white);
}

void rulesIcon(Image& image, FontSet& fonts) {
    Area a = areaOf(image);
    roundIcon(image, a, 0xd99a00);
    float s = a.m;
    Rgba white = rgb(0xffffff);
    // Two pages, 0.11 of the size to either side of their centres at 0.12, which leaves a thin gap
    // as the fold. The question mark is painted last, across it.
    image.fill(roundedRect(a.cx - s * 0.12f, a.cy, s * 0.11f, s * 0.2f, s * 0.02f), white);
    image.fill(roundedRect(a.cx + s * 0.12f, a.cy, s * 0.11f, s * 0.2f, s * 0.02f), white);
    fonts.paint(image, "?", a.cx, a.cy, s * 0.3f, rgb(0x8a5a00), true);
}

// Little figures at a table: one opponent, or two.
void figures(Image& image, bool two) {
    Area a = areaOf(image);
    float s = a.m;
    image.fill(ellipse(a.cx, a.h * 0.82f, a.w * 0.45f, a.h * 0.12f), rgb(0x1d3b2a));
    // The scale changes a figure's size but not the height at which head and body are centred, so
    // smaller figures stay in the same row.
    auto person = [&](float x, float scale, int colour) {
        image.fill(circle(x, a.h * 0.36f, s * 0.12f * scale), rgb(colour));
        image.fill(
            roundedRect(x, a.h * 0.66f, s * 0.16f * scale, s * 0.16f * scale, s * 0.08f * scale),
            rgb(colour));
    };
    if (two) {
        person(a.cx - a.w * 0.3f, 0.85f, 0xe07b00);
        person(a.cx + a.w * 0.3f, 0.85f, 0x6e3fb0);
    } else {
        person(a.cx + a.w * 0.22f, 0.95f, 0xe07b00);
    }
    // The green figure is in both pictures, in the middle between two others or left of a single
    // one. Painted last, it lies in front where the bodies overlap.
    person(two ? a.cx : a.cx - a.w * 0.22f, 1.0f, 0x2c8c33);
}

void singlePlayerPicture(Image& image, FontSet&) {
    figures(image, false);
}
void multiPlayerPicture(Image& image, FontSet&) {
    figures(image, true);
}

void choiceRing(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape ring = roundedRect(a.cx, a.cy, a.w / 2 - a.m * 0.06f, a.h / 2 - a.m * 0.06f, a.h * 0.3f);
    image.stroke(ring, std::max(3.0f, a.m * 0.07f), rgb(0xffd700));
    image.stroke(grow(ring, a.m * 0.045f), std::max(1.0f, a.m * 0.02f), rgb(0x3a2a00));
    // a tick in the corner, so the choice shows without colour
    float x = a.w - a.m * 0.16f, y = a.m * 0.16f, r = a.m * 0.13f;
    image.fill(circle(x, y, r), rgb(0x3a2a00));
    image.fill(circle(x, y, r * 0.85f), rgb(0xffd700));
    // The two strokes share the point at the bottom of the tick and are united, so the corner is
    // painted once.
    image.fill(unite(segment(x - r * 0.45f, y, x - r * 0.1f, y + r * 0.4f, r * 0.22f),
                     segment(x - r * 0.1f, y + r * 0.4f, x + r * 0.5f, y - r * 0.35f, r * 0.22f)),
               rgb(0x3a2a00));
}

void statRow(Image& image, FontSet&) {
    Area a = areaOf(image);
    // With an alpha of 0.12 this only tints the panel beneath it.
    image.fill(roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.3f),
               rgb(0x6b4a22, 0.12f));
}

// `edgeWidth` is a share of the shorter side, with a floor of 2 pixels: at a size of 100 the plain
// box has an edge of 2 and the green and blue ones have 6, so they differ by more than colour.
void dayBox(Image& image, int top, int bottom, int edge, float edgeWidth) {
    Area a = areaOf(image);
    Shape body = whole(a, 0.1f);
    image.fill(body, rgb(edge));
    verticalGradient(image, grow(body, -std::max(2.0f, a.m * edgeWidth)), rgb(top), rgb(bottom));
}

void seqBox(Image& image, FontSet&) {
    dayBox(image, 0xfff8e8, 0xeadcbc, 0xb89a64, 0.02f);
}
void seqGreenBox(Image& image, FontSet&) {
    dayBox(image, 0xd8f5c8, 0x8fd67a, 0x1d7a2a, 0.06f);
}
void seqBlueBox(Image& image, FontSet&) {
    dayBox(image, 0xc8e0f8, 0x7aa8e0, 0x1f4f98, 0.06f);
}

// A chest: closed with more coins on it from day to day; the fifth is the opened one.
void treasure(Image& image, int coins, bool open) {
    Area a = areaOf(image);
    float s = a.m, x = a.cx;
    Rgba wood = rgb(0x8a5a2b), dark = rgb(0x4a2d14), gold = rgb(0xf2b705);
    // The chest spans 0.42 to 0.9 of the height; lid, coins and clasp are placed from `top`, so
    // they move along with it.
    float top = a.h * 0.42f, bottom = a.h * 0.9f, half = s * 0.42f;
    image.fill(roundedRect(x, (top + bottom) / 2, half, (bottom - top) / 2, s * 0.05f), dark);
    image.fill(roundedRect(x, (top + bottom) / 2, half - s * 0.03f, (bottom - top) / 2 - s * 0.03f,
                           s * 0.04f),
               wood);
    // The open chest does not read `coins`: it shows a fixed row of five, which is why treasure5
    // can pass 0.
    if (open) {
        image.fill(roundedRect(x, top - s * 0.02f, half - s * 0.05f, s * 0.07f, s * 0.03f),
                   rgb(0x1a1008));
        image.fill(roundedRect(x, a.h * 0.16f, half, s * 0.1f, s * 0.04f), dark);
        for (int i = 0; i < 5; ++i) {
            // The coins are 0.14 of the size apart but 0.16 across, so they overlap and look like
            // a heap.
            float cx = x + (static_cast<float>(i) - 2) * s * 0.14f;
            image.fill(circle(cx, top - s * 0.06f, s * 0.08f), shade(gold, 1.15f));
        }
    } else {
        image.fill(roundedRect(x, top - s * 0.08f, half, s * 0.12f, s * 0.06f), dark);
        image.fill(roundedRect(x, top - s * 0.08f, half - s * 0.03f, s * 0.09f, s * 0.05f), wood);
        for (int i = 0; i < coins; ++i) {
            // Subtracting (coins - 1) / 2 centres the row whatever the count: four coins stand at
            // -1.5, -0.5, 0.5 and 1.5 steps of 0.16 of the size.
            float cx = x + (static_cast<float>(i) - (coins - 1) / 2.0f) * s * 0.16f;
            image.fill(circle(cx, top - s * 0.25f, s * 0.075f), rgb(0x9a6a00));
            image.fill(circle(cx, top - s * 0.25f, s * 0.06f), gold);
        }
    }
    // The clasp is painted last, over the body and whichever lid was drawn.
    image.fill(roundedRect(x, top + s * 0.08f, s * 0.06f, s * 0.07f, s * 0.015f), gold);
}

void treasure1(Image& image, FontSet&) {
    treasure(image, 1, false);
}
void treasure2(Image& image, FontSet&) {
    treasure(image, 2, false);
}
void treasure3(Image& image, FontSet&) {
    treasure(image, 3, false);
}
void treasure4(Image& image, FontSet&) {
    treasure(image, 4, false);
}
void treasure5(Image& image, FontSet&) {
    treasure(image, 0, true);
}

void dayBlur(Image& image, FontSet&) {
    Area a = areaOf(image);
    // A flat dark veil; nothing is blurred. Its outline is that of dayBox, so at the same size it
    // covers a box up to its corners.
    image.fill(whole(a, 0.1f), rgb(0x1a1a1a, 0.55f));
    float x = a.cx, y = a.cy, r = a.m * 0.22f;
    image.fill(circle(x, y, r), rgb(0xffffff));
    image.fill(unite(segment(x - r * 0.45f, y, x - r * 0.1f, y + r * 0.4f, r * 0.2f),
                     segment(x - r * 0.1f, y + r * 0.4f, x + r * 0.5f, y - r * 0.35f, r * 0.2f)),
               rgb(0x2c8c33));
}

void maskDouble(Image& image, FontSet&) {
    Area a = areaOf(image);
    // The outline is that of colouredButton, so this picture covers a button of the same size
    // completely.
    Shape pill = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.3f);
    image.fill(pill, rgb(0x3a4048));
    image.fill(grow(pill, -std::max(2.0f, a.m * 0.06f)), rgb(0x6a727c));
}

void stars(Image& image, FontSet&) {
    Area a = areaOf(image);
    for (int i = 0; i < 5; ++i) {
        // Centres at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width. The stars are sized by the height,
        // so the picture should be about five times as wide as it is high for them to stand apart.
        float x = a.w * (0.1f + 0.2f * static_cast<float>(i));
        Shape one = star(x, a.cy, a.h * 0.42f, a.h * 0.18f, 5);  // a point upwards
        image.fill(grow(one, std::max(1.0f, a.h * 0.03f)), rgb(0x8a5a00));
        image.fill(one, rgb(0xf2b705));
    }
}

// The tutorial's pointing hand: a gloved hand from above, its index finger pointing down at the
// bottom middle of the picture.
void demoHand(Image& image, FontSet&) {
    Area a = areaOf(image);
    float w = a.w, h = a.h, x = a.cx;
    // The finger ends at 0.97 of the height on the middle line, so whoever places the hand should
    // line up its bottom middle with the target.
    Shape finger = roundedRect(x, h * 0.67f, w * 0.12f, h * 0.3f, w * 0.12f);
    Shape palm = roundedRect(x + w * 0.08f, h * 0.33f, w * 0.3f, h * 0.17f, w * 0.14f);
    Shape knuckles = unite(circle(x + w * 0.17f, h * 0.5f, w * 0.1f),
                           circle(x + w * 0.33f, h * 0.46f, w * 0.09f));
    Shape thumb = segment(x - w * 0.24f, h * 0.28f, x - w * 0.1f, h * 0.5f, w * 0.13f);
    // These shapes are copied into the hand, not moved, since `knuckles` is needed once more for
    // its stroke below.
    Shape hand = unite(unite(finger, palm), unite(knuckles, thumb));
    image.fill(grow(hand, std::max(1.5f, a.m * 0.06f)), rgb(0x1b1b1b));
    image.fill(hand, [&](float, float y) { return mix(rgb(0xffffff), rgb(0xf3e3c6), y / h); });
    image.stroke(knuckles, std::max(1.0f, a.m * 0.02f), rgb(0x8a7a60));
    // Painted after the hand and overlapping the top of the palm, so the cuff hides where the palm
    // begins.
    Shape cuff = roundedRect(x + w * 0.08f, h * 0.12f, w * 0.32f, h * 0.08f, w * 0.05f);
    image.fill(grow(cuff, std::max(1.0f, a.m * 0.04f)), rgb(0x1b1b1b));
    image.fill(cuff, rgb(0x1e88e5));
}

// The ring round a cell the tutorial points at: a bright band with a dark edge on both sides, so
// that it stands out on any card.
void demoRing(Image& image, FontSet&) {
    Area a = areaOf(image);
    float r = a.m * 0.42f;
    // At a size of 100 the dark stroke is 11 wide and the bright one 7, which leaves a dark edge
    // of 2 pixels on both sides.
    image.stroke(circle(a.cx, a.cy, r), std::max(3.0f, a.m * 0.11f), rgb(0x1b1b1b));
    image.stroke(circle(a.cx, a.cy, r), std::max(2.0f, a.m * 0.07f), rgb(0xffd000));
}

// The tutorial's hint boxes: light, with a dark edge.
void hintPanel(Image& image, FontSet&) {
    Area a = areaOf(image);
    // The corner radius of 0.12 must stay below the 0.13 that the table gives as this picture's
    // margin.
    image.fill(whole(a, 0.12f), rgb(0x1b1b1b));
    verticalGradient(image, grow(whole(a, 0.12f), -std::max(2.0f, a.m * 0.03f)), rgb(0xfffbe6),
                     rgb(0xffeeb0));
}

void coins2000(Image& image, FontSet& fonts) {
    coinStack(image, fonts, "+2000", true);  // shown on light panels
}

// The badge between the two players: a round shield with a crossed pair of swords' worth of
// sparkle and the letters VS.
void versus(Image& image, FontSet& fonts) {
    Area a = areaOf(image);
    // Twelve shallow points make a sunburst, and the slightly smaller gold star over it leaves a
    // brown rim.
    image.fill(star(a.cx, a.cy, a.m * 0.5f, a.m * 0.38f, 12), rgb(0x8a5a00));
    image.fill(star(a.cx, a.cy, a.m * 0.46f, a.m * 0.35f, 12), rgb(0xf2b705));
    image.fill(circle(a.cx, a.cy, a.m * 0.33f), rgb(0xc62828));
    image.stroke(circle(a.cx, a.cy, a.m * 0.33f), std::max(2.0f, a.m * 0.025f), rgb(0x7a1010));
    // The last argument is 0.6 of the size, less than the 0.66 the red disc measures across.
    fonts.paint(image, "VS", a.cx, a.cy, a.m * 0.3f, rgb(0xffffff), true, a.m * 0.6f);
}

// The stake: a wooden chest bound in gold, its lid a little open and coins showing.
void treasureBox(Image& image, FontSet&) {
    Area a = areaOf(image);
    float w = a.w, h = a.h, s = a.m;
    Rgba wood = rgb(0x8a4b1c), dark = rgb(0x4a2508), gold = rgb(0xf2b705);
    Shape body = roundedRect(w * 0.5f, h * 0.68f, w * 0.42f, h * 0.26f, s * 0.05f);
    Shape lid =
        intersect(ellipse(w * 0.5f, h * 0.42f, w * 0.42f, h * 0.3f), halfPlaneBelow(h * 0.1f));
    // Takes away what lies below the ellipse's middle line at 0.42 of the height. What remains is
    // an upper half as wide as the body, sitting on the body's top edge at 0.68 - 0.26 = 0.42.
    lid = subtract(std::move(lid), halfPlaneBelow(h * 0.42f));
    for (int i = 0; i < 5; ++i) {
        float cx = w * (0.3f + 0.1f * static_cast<float>(i));
        image.fill(ellipse(cx, h * 0.43f - (i % 2) * h * 0.03f, w * 0.07f, h * 0.05f),
                   shade(gold, 0.8f));
        image.fill(ellipse(cx, h * 0.42f - (i % 2) * h * 0.03f, w * 0.06f, h * 0.04f), gold);
    }
    image.fill(grow(body, std::max(1.5f, s * 0.02f)), dark);
    image.fill(body, [&](float, float y) {
        // Scaled to the body alone, which starts at 0.42 of the height and is 0.52 high, so the
        // wood goes from light to plain across exactly that part.
        return mix(shade(wood, 1.2f), wood, (y - h * 0.42f) / (h * 0.52f));
    });
    image.fill(grow(lid, std::max(1.5f, s * 0.02f)), dark);
    image.fill(lid, shade(wood, 1.1f));
    // The two gold bands have the body's centre and half height, so they run from its top to its
    // bottom.
    for (float x : {0.2f, 0.8f}) {
        image.fill(roundedRect(w * x, h * 0.68f, w * 0.04f, h * 0.26f, 0), gold);
    }
    image.fill(roundedRect(w * 0.5f, h * 0.44f, w * 0.42f, h * 0.025f, 0), gold);
    image.fill(roundedRect(w * 0.5f, h * 0.56f, w * 0.07f, h * 0.08f, s * 0.02f), gold);
    image.fill(circle(w * 0.5f, h * 0.55f, s * 0.025f), dark);
}

// The name is compared as it stands, without the "Extra/" before it. The painter is a plain
// function pointer, which is why painters that draw no text still take a FontSet.
struct ExtraPainter {
    std::string_view name;
    void (*paint)(Image&, FontSet&);
    // Pictures that are the same all across their middle: how far in from each side (a share of
    // the shorter side) they change; painting only those columns spares most of the work.
    float sameAcross = 0;
};

// Adding a picture here is enough for isExtraName, sameAcrossMargin and paintExtra to know it. An
// entry without a third value has 0 and is painted in full. The 0.01 of overlay, background and
// headerBar stands for pictures whose columns are alike from side to side. A larger value must
// cover corners, rims and gloss, or the middle column would be repeated over a part that still
// changes.
constexpr std::array<ExtraPainter, 84> kExtras{{
    {"board", board, 0.07f},
    {"panel", panel, 0.11f},
    {"button", button, 0.5f},
    {"exit", exitIcon},
    {"close", closeIcon},
    {"replay", replayIcon},
    {"turnMarker", turnMarker},
    {"turnFrame", turnFrame},
    {"lightRing", lightRing},
    {"removeTarget", removeTarget},
    {"hintRing", hintRing},
    {"hintFrame", hintFrame},
    {"slotGap", slotGap},
    {"bar", bar, 0.5f},
    {"barBack", barBack, 0.5f},
    {"arrow", arrow},
    {"cardBorder", cardBorder, 0.22f},
    {"cardBack", cardBack},
    {"pile", pile, 0.16f},
    {"overlay", overlay, 0.01f},
    {"glow", glow, 0.45f},
    {"spark", spark},
    {"trophy", trophy},
    {"sequenceBanner", sequenceBanner},
    {"wifiOff", wifiOff},
    {"background", background, 0.01f},
    {"coins500", coins500},
    {"coins1000", coins1000},
    {"youWon", youWon},
    {"youLost", youLost},
    {"back", backIcon},
    {"coinPill", coinPill, 0.5f},
    {"chipCover", chipCover},
    {"lock", lockIcon},
    {"green_tick", greenTick},
    {"storeUnlocked", storeUnlocked},
    {"adButton", adButton},
    {"nextArrow", nextArrow},
    {"avatarChoiceFrame", avatarChoiceFrame},
    {"inputField", inputField, 0.3f},
    {"star", starIcon},
    {"levelLocked", levelLocked},
    {"levelCompleted", levelCompleted},
    {"levelUnlocked", levelUnlocked},
    {"buttonGreen", buttonGreen, 0.5f},
    {"buttonBlue", buttonBlue, 0.5f},
    {"buttonOrange", buttonOrange, 0.5f},
    {"buttonPurple", buttonPurple, 0.5f},
    {"buttonRed", buttonRed, 0.5f},
    {"buttonGrey", buttonGrey, 0.5f},
    {"headerBar", headerBar, 0.01f},
    {"sliderPanel", sliderPanel},
    {"avatarFrame", avatarFrame},
    {"coinBar", coinBar, 0.5f},
    {"coinIcon", coinIcon},
    {"settings", settingsIcon},
    {"seqSound", seqSound},
    {"seqSoundNo", seqSoundNo},
    {"badge", badge},
    {"statsIcon", statsIcon},
    {"rulesIcon", rulesIcon},
    {"single_player", singlePlayerPicture},
    {"multi_player", multiPlayerPicture},
    {"choiceRing", choiceRing},
    {"statRow", statRow, 0.5f},
    {"seqBox", seqBox},
    {"seqGreenBox", seqGreenBox},
    {"seqBlueBox", seqBlueBox},
    {"treasure1", treasure1},
    {"treasure2", treasure2},
    {"treasure3", treasure3},
    {"treasure4", treasure4},
    {"treasure5", treasure5},
    {"dayBlur", dayBlur},
    {"maskDouble", maskDouble, 0.5f},
    {"stars", stars},
    {"demoHand", demoHand},
    {"demoRing", demoRing},
    {"hintPanel", hintPanel, 0.13f},
    {"coins2000", coins2000},
    {"versus", versus},
    {"treasureBox", treasureBox},
}};

// The last move's ring, in the colour of a chip design: "ring_<design>".
constexpr std::string_view kRingPrefix = "ring_";

// The prefix is tested first, because substr would throw on a name shorter than it.
bool isPlayerRingName(std::string_view name) {
    return name.starts_with(kRingPrefix) && isChipName(name.substr(kRingPrefix.size()));
}

// A band in the player's colour between a dark and a light edge, so that it shows on the
// white cards and on the dark corner cells, and in greyscale.
void paintPlayerRing(std::string_view name, Image& image) {
    Area a = areaOf(image);
    // Expects a name that isPlayerRingName has accepted: the prefix is cut off without another
    // test.
    Rgba colour = chipColour(name.substr(kRingPrefix.size()));
    float t = std::max(2.0f, a.m * 0.075f);
    // The inset of 1.2t is just over half the widest stroke, 2.2t, so the dark edge is not cut off
    // by the image. At a size of 100 the three strokes are 16.5, 11.25 and 7.5 wide.
    Shape ring = roundedRect(a.cx, a.cy, a.w / 2 - t * 1.2f, a.h / 2 - t * 1.2f, a.m * 0.14f);
    image.stroke(ring, t * 2.2f, rgb(0x111111));
    image.stroke(ring, t * 1.5f, rgb(0xffffff));
    image.stroke(ring, t, colour);
}

}  // namespace

// An empty name is refused before the sources are asked; after that one match is enough.
bool isExtraName(std::string_view name) {
    return !name.empty() && (isPlayerRingName(name) ||
                             std::any_of(kExtras.begin(), kExtras.end(),
                                         [&](const ExtraPainter& p) { return p.name == name; }) ||
                             isLevelPictureName(name));
}

// The number of columns on each side that have to be painted as they are; 0 means the picture is
// not known to be the same across, which includes player rings and level pictures.
int sameAcrossMargin(std::string_view name, int width, int height) {
    for (const ExtraPainter& painter : kExtras) {
        if (painter.name == name && painter.sameAcross > 0) {
            // The 3 columns on top leave room for the half-pixel inset and the smoothed edges. A
            // button of 300x60 gives 30 + 3 = 33; one of 60x60 gives 33 as well, more than half
            // its width, so a caller has to compare the result with the width.
            return static_cast<int>(std::ceil(painter.sameAcross * std::min(width, height))) + 3;
        }
    }
    return 0;
}

// Expects a name that isExtraName accepts. What is neither a ring nor in the table goes to
// paintLevelPicture without a further test.
void paintExtra(std::string_view name, Image& image, FontSet& fonts) {
    if (isPlayerRingName(name)) return paintPlayerRing(name, image);
    for (const ExtraPainter& painter : kExtras) {
        if (painter.name == name) return painter.paint(image, fonts);
    }
    paintLevelPicture(name, image, fonts);
}

}  // namespace jl::sdl
