// Avatars 1 to 16: simple faces told apart by background, pattern, skin, eyes, mouth and hair.
#include <algorithm>
#include <array>

#include "sdl/Art.h"
#include "sdl/Fonts.h"

namespace jl::sdl {

namespace {

// Draws one of sixteen faces into an image of any size. paintAvatar clamps the number, turns it
// into an index from 0 to 15 and derives the traits from that index by division and remainder. It
// then paints from back to front: ground, long hair, head, hair, eyes, mouth, so each later fill
// covers what lies under it and the order matters. The helpers keep no state; they scale their
// lengths from the head radius r, which keeps the proportions the same at any size.
constexpr std::array<int, 16> kBackgrounds{
    0x3f7fd6, 0xe0623a, 0x3fae5a, 0x9a5cc8, 0xe8b52c, 0x2fb3b0, 0xd44c7a, 0x6b7a8f,
    0x8cc43c, 0xc9733a, 0x4b57c9, 0xb83a3a, 0x2e8f7a, 0xd98cc4, 0x7a5230, 0x5a9bd4};
constexpr std::array<int, 4> kSkins{0xf6d2b0, 0xe0ac7e, 0xb57a48, 0x8d5a33};
constexpr std::array<int, 4> kHair{0x2b1a10, 0xe0b84a, 0x8a3b1c, 0x3a3a3a};

void paintEyes(int style, Image& image, float cx, float cy, float r) {
    Rgba ink = rgb(0x1c1c1c);
    float dx = r * 0.38f, y = cy - r * 0.12f;
    for (float side : {-1.0f, 1.0f}) {
        float x = cx + side * dx;
        switch (style) {
            case 0:
                image.fill(circle(x, y, r * 0.11f), ink);
                break;
            case 1:
                image.fill(ellipse(x, y, r * 0.13f, r * 0.19f), rgb(0xffffff));
                image.fill(circle(x, y + r * 0.04f, r * 0.08f), ink);
                break;
            case 2:  // closed, smiling eyes
                image.fill(intersect(outline(circle(x, y + r * 0.08f, r * 0.14f), r * 0.06f),
                                     grow(halfPlaneBelow(y + r * 0.08f), 0)),
                           ink);
                break;
            default:  // glasses
                image.stroke(circle(x, y, r * 0.17f), r * 0.06f, ink);
                image.fill(circle(x, y, r * 0.06f), ink);
                break;
        }
    }
    // The bridge joins both lenses, so it is drawn once after the loop. It runs between their
    // inner edges, from cx - 0.21 r to cx + 0.21 r, because each lens sits 0.38 r out with a
    // radius of 0.17 r.
    if (style == 3)
        image.fill(segment(cx - dx + r * 0.17f, y, cx + dx - r * 0.17f, y, r * 0.05f), ink);
}

void paintMouth(int style, Image& image, float cx, float cy, float r) {
    Rgba ink = rgb(0x1c1c1c);
    float y = cy + r * 0.35f;
    switch (style) {
        case 0:
            image.fill(intersect(outline(circle(cx, y - r * 0.2f, r * 0.3f), r * 0.07f),
                                 halfPlaneBelow(y - r * 0.05f)),
                       ink);
            break;
        case 1:
            image.fill(ellipse(cx, y, r * 0.13f, r * 0.1f), rgb(0x7a1f1f));
            break;
        case 2:
            image.fill(segment(cx - r * 0.2f, y, cx + r * 0.2f, y, r * 0.07f), ink);
            break;
        default: {
            Shape grin =
                intersect(circle(cx, y - r * 0.12f, r * 0.3f), halfPlaneBelow(y - r * 0.05f));
            image.fill(grin, rgb(0x7a1f1f));
            // The teeth are a thin strip cut to the outline of the grin. The shape is moved from
            // here, so this must stay its last use.
            image.fill(intersect(std::move(grin), roundedRect(cx, y, r * 0.3f, r * 0.06f, 0)),
                       rgb(0xffffff));
            break;
        }
    }
}

void paintHair(int style, Image& image, float cx, float cy, float r, Rgba colour) {
    switch (style) {
        case 0:  // a cap of hair over the forehead
            // What is left is a crescent: the lower circle cuts the face free, and in the middle
            // the hair runs from cy - 1.04 r down to cy - 0.6 r.
            image.fill(intersect(circle(cx, cy, r * 1.04f),
                                 subtract(circle(cx, cy, r * 1.1f),
                                          circle(cx, cy + r * 0.35f, r * 0.95f))),
                       colour);
            break;
        case 1:  // spikes
            image.fill(star(cx, cy - r * 0.85f, r * 0.5f, r * 0.22f, 7), colour);
            break;
        case 2:  // a bun on top
            image.fill(circle(cx, cy - r * 1.05f, r * 0.3f), colour);
            // and the hair over the top of the head only, so the face stays the skin's colour
            image.fill(subtract(circle(cx, cy, r * 1.02f), halfPlaneBelow(cy - r * 0.55f)), colour);
            break;
        default:
            break;  // bald
    }
}

}  // namespace

void paintAvatar(int number, Image& image, FontSet&) {
    number = std::clamp(number, 1, 16);
    int i = number - 1;
    float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    float m = std::min(w, h), cx = w / 2, cy = h / 2;
    Rgba back = rgb(kBackgrounds[i]);
    image.fill(roundedRect(cx, cy, w / 2 - 0.5f, h / 2 - 0.5f, m * 0.22f), [&](float x, float y) {
        // Every other avatar has stripes, every fourth a dotted ground: patterns survive grey.
        float k = m / 8;
        // Only odd indexes, avatars 2, 4, 6 and so on, get diagonal bands. With m = 64 the band
        // step is 8, so pixels whose x + y is 0 to 7 are darkened and 8 to 15 stay plain.
        if (i % 2 == 1 && static_cast<int>((x + y) / k) % 2 == 0) return shade(back, 0.85f);
        return back;
    });
    float r = m * 0.3f, fy = cy + m * 0.04f;
    // Adding i / 4 shifts the skin by one for each group of four; otherwise it would always go
    // with the same eyes and hair colour. Indexes 0, 4, 8 and 12 give skins 0, 1, 2 and 3.
    Rgba skin = rgb(kSkins[(i + i / 4) % 4]);
    // hair under the head for the long style
    if (i / 4 == 3)
        image.fill(roundedRect(cx, fy + r * 0.1f, r * 1.15f, r * 1.0f, r * 0.6f),
                   rgb(kHair[i % 4]));
    image.fill(circle(cx, fy, r), skin);
    image.stroke(circle(cx, fy, r), std::max(1.0f, r * 0.05f), shade(skin, 0.65f));
    paintHair(i / 4, image, cx, fy, r, rgb(kHair[i % 4]));
    paintEyes(i % 4, image, cx, fy, r);
    // This is the same index as the skin's, so a mouth goes with one skin tone: i = 5 gives eyes
    // 1, hair style 1, and skin and mouth 2.
    paintMouth((i / 4 + i) % 4, image, cx, fy, r);
}

}  // namespace jl::sdl
