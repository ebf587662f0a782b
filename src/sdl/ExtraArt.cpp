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

struct Area {
    float w, h, m, cx, cy;
};

Area areaOf(const Image& image) {
    float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    return {w, h, std::min(w, h), w / 2, h / 2};
}

Shape whole(const Area& a, float radiusFraction) {
    return roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.m * radiusFraction);
}

void verticalGradient(Image& image, const Shape& shape, Rgba top, Rgba bottom) {
    float h = static_cast<float>(image.height());
    image.fill(shape,
               [&](float, float y) { return mix(top, bottom, std::clamp(y / h, 0.0f, 1.0f)); });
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
    verticalGradient(image, grow(whole(a, 0.08f), -std::max(2.0f, a.m * 0.02f)), rgb(0xfbf6ea),
                     rgb(0xe9dcc0));
}

void button(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape pill = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.4f);
    image.fill(pill, rgb(0x1d5e22));
    verticalGradient(image, grow(pill, -std::max(2.0f, a.m * 0.07f)), rgb(0x5ccf5f), rgb(0x2c8c33));
    image.fill(roundedRect(a.cx, a.h * 0.3f, a.w / 2 - a.m * 0.2f, a.h * 0.1f, a.h * 0.1f),
               rgb(0xffffff, 0.25f));
}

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
    image.fill(segment(x - s * 0.06f, y, x + s * 0.22f, y, s * 0.07f), white);
    image.fill(
        polygon({x + s * 0.3f, y, x + s * 0.16f, y - s * 0.12f, x + s * 0.16f, y + s * 0.12f}),
        white);
}

void closeIcon(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0xd9534f);
    float d = a.m * 0.18f;
    image.fill(unite(segment(a.cx - d, a.cy - d, a.cx + d, a.cy + d, a.m * 0.09f),
                     segment(a.cx - d, a.cy + d, a.cx + d, a.cy - d, a.m * 0.09f)),
               rgb(0xffffff));
}

void replayIcon(Image& image, FontSet&) {
    Area a = areaOf(image);
    roundIcon(image, a, 0x3a9d3f);
    float r = a.m * 0.2f;
    Shape arc =
        subtract(outline(circle(a.cx, a.cy, r), a.m * 0.07f),
                 polygon({a.cx, a.cy, a.cx + a.m, a.cy - a.m * 0.6f, a.cx + a.m, a.cy - a.m}));
    image.fill(arc, rgb(0xffffff));
    float hx = a.cx + r * 0.55f, hy = a.cy - r * 0.9f;
    image.fill(polygon({hx + a.m * 0.13f, hy - a.m * 0.02f, hx - a.m * 0.02f, hy - a.m * 0.13f,
                        hx - a.m * 0.02f, hy + a.m * 0.1f}),
               rgb(0xffffff));
}

void turnMarker(Image& image, FontSet&) {
    Area a = areaOf(image);
    float r = a.m * 0.4f;
    image.fill(circle(a.cx, a.cy, a.m * 0.5f), [&](float x, float y) {
        float d = std::abs(std::sqrt((x - a.cx) * (x - a.cx) + (y - a.cy) * (y - a.cy)) - r) /
                  (a.m * 0.1f);
        return rgb(0xffe066, std::clamp(1 - d, 0.0f, 1.0f) * 0.8f);
    });
    image.stroke(circle(a.cx, a.cy, r), std::max(2.0f, a.m * 0.05f), rgb(0xffcc00));
}

void bar(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape pill = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.5f);
    verticalGradient(image, pill, rgb(0x8ee06a), rgb(0x2f9a3a));
}

void barBack(Image& image, FontSet&) {
    Area a = areaOf(image);
    image.fill(roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.h * 0.5f),
               rgb(0x1a1a1a, 0.8f));
}

void arrow(Image& image, FontSet&) {
    Area a = areaOf(image);
    float w = a.w, h = a.h;
    Shape shape = unite(roundedRect(a.cx, h * 0.3f, w * 0.15f, h * 0.24f, w * 0.04f),
                        polygon({w * 0.08f, h * 0.5f, w * 0.92f, h * 0.5f, w * 0.5f, h * 0.95f}));
    image.fill(grow(shape, std::max(1.5f, a.m * 0.05f)), rgb(0x3a2a00));
    image.fill(shape, [&](float, float y) { return mix(rgb(0xfff07a), rgb(0xffb300), y / h); });
}

void cardBorder(Image& image, FontSet&) {
    Area a = areaOf(image);
    float t = std::max(2.0f, a.m * 0.07f);
    Shape frame =
        roundedRect(a.cx, a.cy, a.w / 2 - t / 2 - 0.5f, a.h / 2 - t / 2 - 0.5f, a.m * 0.12f);
    image.stroke(frame, t, rgb(0xffc400));
    image.stroke(grow(frame, -t * 0.5f), std::max(1.0f, t * 0.25f), rgb(0xfff3b0));
}

void cardBack(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape card = roundedRect(a.cx, a.cy, a.w / 2 - 0.5f, a.h / 2 - 0.5f, a.m * 0.1f);
    image.fill(card, rgb(0xffffff));
    Rgba navy = rgb(0x1f3c88), light = rgb(0x2f56b0);
    float k = a.m / 6;
    image.fill(grow(card, -a.m * 0.07f), [&](float x, float y) {
        float u = std::fmod(std::abs(x + y), k * 2), v = std::fmod(std::abs(x - y + 1000), k * 2);
        return (u < k) != (v < k) ? navy : light;
    });
    image.fill(circle(a.cx, a.cy, a.m * 0.2f), rgb(0xffffff));
    image.fill(star(a.cx, a.cy, a.m * 0.16f, a.m * 0.07f, 5), navy);
}

void pile(Image& image, FontSet&) {
    Area a = areaOf(image);
    Shape base = roundedRect(a.cx, a.cy, a.w / 2 - 1, a.h / 2 - 1, a.m * 0.1f);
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
        float edge =
            -roundedRect(a.cx, a.cy, a.w / 2, a.h / 2, a.m * 0.15f).distance(x, y) / (a.m * 0.25f);
        return rgb(0xffeb04, 0.25f + 0.45f * (1 - std::clamp(edge, 0.0f, 1.0f)));
    });
}

void spark(Image& image, FontSet&) {
    Area a = areaOf(image);
    image.fill(circle(a.cx, a.cy, a.m / 2), [&](float x, float y) {
        float d = std::sqrt((x - a.cx) * (x - a.cx) + (y - a.cy) * (y - a.cy)) / (a.m / 2);
        return rgb(0xffffff, std::pow(std::clamp(1 - d, 0.0f, 1.0f), 1.6f));
    });
}

void trophy(Image& image, FontSet&) {
    Area a = areaOf(image);
    float s = a.m, x = a.cx;
    Rgba gold = rgb(0xf2b705), edge = rgb(0x8a5a00);
    Shape cup = intersect(ellipse(x, a.h * 0.2f, s * 0.3f, s * 0.48f), halfPlaneBelow(a.h * 0.12f));
    Shape handles = unite(outline(circle(x - s * 0.3f, a.h * 0.32f, s * 0.12f), s * 0.05f),
                          outline(circle(x + s * 0.3f, a.h * 0.32f, s * 0.12f), s * 0.05f));
    Shape stem = roundedRect(x, a.h * 0.72f, s * 0.05f, s * 0.1f, 0);
    Shape base = roundedRect(x, a.h * 0.86f, s * 0.22f, s * 0.06f, s * 0.02f);
    Shape all =
        unite(unite(std::move(cup), std::move(handles)), unite(std::move(stem), std::move(base)));
    image.fill(grow(all, std::max(1.0f, s * 0.02f)), edge);
    image.fill(all, [&](float px, float) {
        return mix(shade(gold, 1.3f), gold, std::abs(px - x) / (s * 0.3f));
    });
    image.fill(star(x, a.h * 0.38f, s * 0.1f, s * 0.045f, 5), rgb(0xfff6c0));
}

void ribbon(Image& image, FontSet& fonts, int colour, std::string_view words) {
    Area a = areaOf(image);
    float w = a.w, h = a.h, notch = std::min(w * 0.06f, h * 0.4f);
    Shape band = polygon({0, h * 0.15f, w, h * 0.15f, w - notch, h * 0.5f, w, h * 0.85f, 0,
                          h * 0.85f, notch, h * 0.5f});
    image.fill(grow(band, -0.5f), shade(rgb(colour), 0.65f));
    image.fill(grow(band, -std::max(2.0f, h * 0.05f)), rgb(colour));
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
    Shape wedge = polygon({x, y, x - s, y - s * 1.0f, x + s, y - s * 1.0f});
    for (float r : {0.18f, 0.32f, 0.46f})
        image.fill(intersect(outline(circle(x, y, r * s), s * 0.07f), wedge), grey);
    image.fill(circle(x, y, s * 0.06f), grey);
    image.fill(segment(x - s * 0.38f, a.cy - s * 0.38f, x + s * 0.38f, a.cy + s * 0.38f, s * 0.08f),
               rgb(0xe53935));
}

void background(Image& image, FontSet&) {
    Gradient cloth = *gradientOf("Extra/background");
    float h = static_cast<float>(image.height());
    image.fill(fullImage(image),
               [&](float, float y) { return mix(cloth.top, cloth.bottom, y / h); });
}

void coinStack(Image& image, FontSet& fonts, std::string_view amount) {
    Area a = areaOf(image);
    float s = a.m;
    Rgba gold = rgb(0xf2b705), edge = rgb(0x9a6a00);
    for (int i = 0; i < 4; ++i) {
        float y = a.h * 0.56f - i * s * 0.1f;
        image.fill(ellipse(a.cx, y + s * 0.04f, s * 0.3f, s * 0.12f), edge);
        image.fill(ellipse(a.cx, y, s * 0.3f, s * 0.12f), gold);
        image.stroke(ellipse(a.cx, y, s * 0.2f, s * 0.07f), std::max(1.0f, s * 0.015f), edge);
    }
    fonts.paint(image, amount, a.cx, a.h * 0.84f, s * 0.2f, rgb(0xffffff), true, a.w * 0.9f);
    fonts.paint(image, amount, a.cx, a.h * 0.84f, s * 0.2f, rgb(0x8a5a00, 0.35f), true, a.w * 0.9f);
}

void coins500(Image& image, FontSet& fonts) {
    coinStack(image, fonts, "+500");
}
void coins1000(Image& image, FontSet& fonts) {
    coinStack(image, fonts, "+1000");
}

struct ExtraPainter {
    std::string_view name;
    void (*paint)(Image&, FontSet&);
    // Pictures that are the same all across their middle: how far in from each side (a share of
    // the shorter side) they change; painting only those columns spares most of the work.
    float sameAcross = 0;
};

constexpr std::array<ExtraPainter, 24> kExtras{{
    {"board", board, 0.07f},
    {"panel", panel, 0.11f},
    {"button", button, 0.5f},
    {"exit", exitIcon},
    {"close", closeIcon},
    {"replay", replayIcon},
    {"turnMarker", turnMarker},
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
}};

}  // namespace

bool isExtraName(std::string_view name) {
    return !name.empty() && (std::any_of(kExtras.begin(), kExtras.end(),
                                         [&](const ExtraPainter& p) { return p.name == name; }) ||
                             isLevelPictureName(name));
}

int sameAcrossMargin(std::string_view name, int width, int height) {
    for (const ExtraPainter& painter : kExtras) {
        if (painter.name == name && painter.sameAcross > 0) {
            return static_cast<int>(std::ceil(painter.sameAcross * std::min(width, height))) + 3;
        }
    }
    return 0;
}

void paintExtra(std::string_view name, Image& image, FontSet& fonts) {
    for (const ExtraPainter& painter : kExtras) {
        if (painter.name == name) return painter.paint(image, fonts);
    }
    paintLevelPicture(name, image, fonts);
}

}  // namespace jl::sdl
