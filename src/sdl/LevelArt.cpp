// The pictures of the level match: each level's goal as a small board sketch, the target shown
// when a level has none, and the stars of the complete panel.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "sdl/Art.h"
#include "sdl/Fonts.h"

namespace jl::sdl {

namespace {

// A sketch of part of the board: a square grid of cells, with the human's chips (light, with a
// dark ring and a white dot, so they stay apart from the opponent's without colour), the
// opponent's chips (dark blue), and lines of a sequence drawn through their chips.
class Sketch {
  public:
    Sketch(Image& image, FontSet& fonts, int cells = 6)
        : image_(image), fonts_(fonts), cells_(cells) {
        const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
        m_ = std::min(w, h);
        pitch_ = m_ * 0.86f / static_cast<float>(cells_);
        x0_ = (w - pitch_ * static_cast<float>(cells_)) / 2;
        y0_ = (h - pitch_ * static_cast<float>(cells_)) / 2;
        const float half = pitch_ * static_cast<float>(cells_) / 2 + m_ * 0.035f;
        image.fill(roundedRect(w / 2, h / 2, half, half, m_ * 0.05f), rgb(0x5e3a18));
        image.fill(roundedRect(w / 2, h / 2, half - m_ * 0.015f, half - m_ * 0.015f, m_ * 0.04f),
                   rgb(0x1d3b2a));
        for (int r = 0; r < cells_; ++r) {
            for (int c = 0; c < cells_; ++c) {
                image.fill(roundedRect(x(c), y(r), pitch_ * 0.44f, pitch_ * 0.44f, pitch_ * 0.08f),
                           rgb(0xf4ecd8));
            }
        }
    }

    float x(float column) const { return x0_ + pitch_ * (column + 0.5f); }
    float y(float row) const { return y0_ + pitch_ * (row + 0.5f); }
    float pitch() const { return pitch_; }
    float size() const { return m_; }

    // A corner cell: the gold corner card with its star.
    void corner(int r, int c) {
        image_.fill(roundedRect(x(c), y(r), pitch_ * 0.44f, pitch_ * 0.44f, pitch_ * 0.08f),
                    rgb(0xf2b705));
        image_.fill(star(x(c), y(r), pitch_ * 0.34f, pitch_ * 0.15f, 5), rgb(0x7a4a00));
    }
    // A line of a sequence behind its chips, from one cell to another.
    void line(float r0, float c0, float r1, float c1) {
        image_.fill(segment(x(c0), y(r0), x(c1), y(r1), pitch_ * 0.5f), rgb(0x3a2a00));
        image_.fill(segment(x(c0), y(r0), x(c1), y(r1), pitch_ * 0.36f), rgb(0xffd54a));
    }
    void humanChip(int r, int c) {
        const float cx = x(c), cy = y(r), rad = pitch_ * 0.34f;
        image_.fill(circle(cx, cy, rad), rgb(0x0f3d14));
        image_.fill(circle(cx, cy, rad * 0.82f), rgb(0x6fd66f));
        image_.fill(circle(cx, cy, rad * 0.3f), rgb(0xffffff));
    }
    void opponentChip(int r, int c) {
        const float cx = x(c), cy = y(r), rad = pitch_ * 0.34f;
        image_.fill(circle(cx, cy, rad), rgb(0x0b1a40));
        image_.fill(circle(cx, cy, rad * 0.82f), rgb(0x2f56b0));
    }
    // A ring that marks one cell (the shared or the last chip).
    void ring(int r, int c, int colour = 0xe53935) {
        image_.stroke(circle(x(c), y(r), pitch_ * 0.47f), pitch_ * 0.1f, rgb(colour));
    }
    // A red cross over a spot.
    void cross(float cx, float cy, float half) {
        const float t = m_ * 0.035f;
        image_.fill(segment(cx - half, cy - half, cx + half, cy + half, t * 1.5f), rgb(0xffffff));
        image_.fill(segment(cx - half, cy + half, cx + half, cy - half, t * 1.5f), rgb(0xffffff));
        image_.fill(segment(cx - half, cy - half, cx + half, cy + half, t), rgb(0xd32f2f));
        image_.fill(segment(cx - half, cy + half, cx + half, cy - half, t), rgb(0xd32f2f));
    }
    // A small card with a label ("J", "J1", "J2") at a spot.
    void card(float cx, float cy, std::string_view label, float scale = 1) {
        const float hw = m_ * 0.09f * scale, hh = m_ * 0.12f * scale;
        image_.fill(roundedRect(cx, cy, hw + 2, hh + 2, m_ * 0.02f), rgb(0x1a1a1a));
        image_.fill(roundedRect(cx, cy, hw, hh, m_ * 0.02f), rgb(0xffffff));
        fonts_.paint(image_, label, cx, cy, hh * 0.9f, rgb(0x8e0000), true, hw * 1.8f);
    }
    // A round badge with a number or a word, for counts.
    void badge(float cx, float cy, std::string_view text) {
        const float r = m_ * 0.085f;
        image_.fill(circle(cx, cy, r + 3), rgb(0x3a2a00));
        image_.fill(circle(cx, cy, r), rgb(0xffd54a));
        fonts_.paint(image_, text, cx, cy, r * 1.2f, rgb(0x3a2a00), true, r * 1.7f);
    }
    void arrow(float x0, float y0, float x1, float y1) {
        const float t = m_ * 0.03f;
        const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
        const float ux = dx / len, uy = dy / len, head = m_ * 0.06f;
        const float bx = x1 - ux * head, by = y1 - uy * head;
        image_.fill(segment(x0, y0, bx, by, t), rgb(0xffffff));
        image_.fill(polygon({x1, y1, bx - uy * head * 0.6f, by + ux * head * 0.6f,
                             bx + uy * head * 0.6f, by - ux * head * 0.6f}),
                    rgb(0xffffff));
    }

  private:
    Image& image_;
    FontSet& fonts_;
    int cells_;
    float m_ = 0, pitch_ = 0, x0_ = 0, y0_ = 0;
};

void rowOfFive(Sketch& s, int r, int c0) {
    s.line(static_cast<float>(r), static_cast<float>(c0), static_cast<float>(r),
           static_cast<float>(c0 + 4));
    for (int c = c0; c < c0 + 5; ++c) s.humanChip(r, c);
}

// "No Jack": the Jack card crossed out, centred at column CX, row CY of the sketch.
void noJack(Sketch& s, float cx, float cy) {
    const float x = s.x(cx), y = s.y(cy);
    s.card(x, y, "J", 1.3f);
    s.cross(x, y, s.size() * 0.14f);
}

// One line of five anywhere.
void level1(Image& image, FontSet& fonts) {
    Sketch s(image, fonts);
    rowOfFive(s, 2, 0);
    s.badge(s.x(5), s.y(4.5f), "5");
}

// A line that starts from a corner: the corner (its star left in sight) and the next three
// cells.
void level2(Image& image, FontSet& fonts) {
    Sketch s(image, fonts);
    s.line(0, 0, 3, 3);
    s.corner(0, 0);
    s.ring(0, 0);
    for (int k = 1; k < 4; ++k) s.humanChip(k, k);
}

// A line with no Jack in it: the Jack card crossed out.
void level3(Image& image, FontSet& fonts) {
    Sketch s(image, fonts);
    rowOfFive(s, 1, 0);
    noJack(s, 3, 4);
}

// Two lines anywhere.
void level4(Image& image, FontSet& fonts) {
    Sketch s(image, fonts);
    rowOfFive(s, 0, 0);
    s.line(1, 5, 5, 5);
    for (int r = 1; r < 6; ++r) s.humanChip(r, 5);
    s.badge(s.x(1.5f), s.y(3.5f), "2");
}

// Two lines, each from its own corner.
void level5(Image& image, FontSet& fonts) {
    Sketch s(image, fonts);
    s.line(0, 0, 0, 3);
    s.line(5, 5, 5, 2);
    s.corner(0, 0);
    s.corner(5, 5);
    for (int c = 1; c < 4; ++c) s.humanChip(0, c);
    for (int c = 2; c < 5; ++c) s.humanChip(5, c);
    s.ring(0, 0);
    s.ring(5, 5);
}

// Two lines and no Jack.
void level6(Image& image, FontSet& fonts) {
    Sketch s(image, fonts);
    rowOfFive(s, 0, 0);
    rowOfFive(s, 2, 1);
    noJack(s, 2.5f, 4.4f);
}

// Two lines that share one cell.
void level8(Image& image, FontSet& fonts) {
    Sketch s(image, fonts);
    s.line(2, 0, 2, 4);
    s.line(0, 2, 4, 2);
    for (int c = 0; c < 5; ++c) s.humanChip(2, c);
    for (int r = 0; r < 5; ++r) {
        if (r != 2) s.humanChip(r, 2);
    }
    s.ring(2, 2);
}

// A one-eyed Jack takes the opponent's chip, a two-eyed Jack puts the human's chip on that
// same cell, and a line follows.
void level9(Image& image, FontSet& fonts) {
    Sketch s(image, fonts);
    s.line(4, 0, 4, 4);
    for (int c = 0; c < 5; ++c) s.humanChip(4, c);
    s.ring(4, 2);
    // The one-eyed Jack takes the opponent's chip off that cell...
    s.card(s.x(0.7f), s.y(0.9f), "J1");
    s.opponentChip(2, 0);
    s.cross(s.x(0), s.y(2), s.pitch() * 0.32f);
    s.arrow(s.x(1.3f), s.y(1.5f), s.x(2) - s.pitch() * 0.4f, s.y(4) - s.pitch() * 0.5f);
    // ...and the two-eyed Jack puts the human's chip on the same cell.
    s.card(s.x(4.3f), s.y(0.9f), "J2");
    s.arrow(s.x(3.7f), s.y(1.5f), s.x(2) + s.pitch() * 0.4f, s.y(4) - s.pitch() * 0.5f);
}

// The last chip joins two lines at once.
void level11(Image& image, FontSet& fonts) {
    Sketch s(image, fonts);
    s.line(2, 0, 2, 4);
    s.line(0, 0, 4, 4);
    for (int c = 0; c < 5; ++c) {
        if (c != 2) s.humanChip(2, c);
    }
    for (int k = 0; k < 5; ++k) {
        if (k != 2) s.humanChip(k, k);
    }
    s.humanChip(2, 2);
    s.ring(2, 2, 0xffffff);
    s.card(s.x(4.5f), s.y(0.4f), "LAST", 1.2f);
    s.arrow(s.x(4.5f) - s.pitch() * 0.3f, s.y(0.4f) + s.pitch() * 0.6f, s.x(2) + s.pitch() * 0.5f,
            s.y(2) - s.pitch() * 0.5f);
}

// The mark of a goal without a sketch: a target.
void levelGoal(Image& image, FontSet&) {
    const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    const float m = std::min(w, h), cx = w / 2, cy = h / 2;
    const std::array<int, 5> rings{0xb71c1c, 0xffffff, 0xd32f2f, 0xffffff, 0xb71c1c};
    for (std::size_t k = 0; k < rings.size(); ++k) {
        image.fill(circle(cx, cy, m * (0.42f - 0.08f * static_cast<float>(k))), rgb(rings[k]));
    }
    image.fill(segment(cx + m * 0.38f, cy - m * 0.38f, cx + m * 0.02f, cy - m * 0.02f, m * 0.03f),
               rgb(0x3a2a00));
    image.fill(polygon({cx + m * 0.38f, cy - m * 0.38f, cx + m * 0.46f, cy - m * 0.44f,
                        cx + m * 0.44f, cy - m * 0.30f}),
               rgb(0x3a2a00));
}

void levelStar(Image& image, FontSet&) {
    const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    const float m = std::min(w, h), cx = w / 2, cy = h * 0.53f;
    image.fill(star(cx, cy, m * 0.48f, m * 0.22f, 5), rgb(0x8a5a00));
    image.fill(star(cx, cy, m * 0.42f, m * 0.19f, 5), [&](float, float y) {
        return mix(rgb(0xfff2a0), rgb(0xf2b705), std::clamp(y / h, 0.0f, 1.0f));
    });
}

struct LevelPainter {
    std::string_view name;
    void (*paint)(Image&, FontSet&);
};

constexpr std::array<LevelPainter, 11> kLevelPictures{{
    {"level1Display", level1},
    {"level2Display", level2},
    {"level3Display", level3},
    {"level4Display", level4},
    {"level5Display", level5},
    {"level6Display", level6},
    {"level8Display", level8},
    {"level9Display", level9},
    {"level11Display", level11},
    {"levelGoal", levelGoal},
    {"levelStar", levelStar},
}};

}  // namespace

bool isLevelPictureName(std::string_view name) {
    return std::any_of(kLevelPictures.begin(), kLevelPictures.end(),
                       [&](const LevelPainter& p) { return p.name == name; });
}

void paintLevelPicture(std::string_view name, Image& image, FontSet& fonts) {
    for (const LevelPainter& painter : kLevelPictures) {
        if (painter.name == name) return painter.paint(image, fonts);
    }
}

}  // namespace jl::sdl
