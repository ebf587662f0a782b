// The drawn pictures: every asset path of the game has its own picture, chip designs differ
// without colour, card faces carry their suit's ink, unknown paths show the placeholder once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "SdlTestSupport.h"
#include "sdl/Art.h"
#include "sdl/AssetCache.h"
#include "sdl/PaintingCrew.h"
#include "sdl/PngWriter.h"

namespace jl::sdl::test {
namespace {

// Paints the game's pictures into memory and measures their pixels, so that blank, confusable or
// wrongly inked art fails without anyone looking at it. The Art fixture loads the fonts and
// painted() turns an asset path into an Image; greyDifference, markMask and faceSeen then reduce
// images to numbers that the tests compare pair by pair against thresholds. The later tests put a
// hidden window's renderer behind an AssetCache to check the placeholder and the reuse of
// textures, and compare FontSet with SDL_ttf used directly. Adding a chip design here brings it
// into the path list and the chip comparisons.
const std::array<std::string, 9> kChipDesigns{"greenCoin",       "blueCoin",    "yellowCoin",
                                              "redCoin",         "pinkCoin",    "turquoiseCoin",
                                              "lightPurpleCoin", "diamondGold", "diamondBlueCoin"};

// Ranks leave out j, because the jacks are not per suit: they are the three special paths added
// after the loops. An asset added to the game needs an entry here and a new count in the gallery
// test.
std::vector<std::string> allAssetPaths() {
    std::vector<std::string> paths;
    for (char suit : std::string("dhfb")) {
        for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "q", "k", "a"}) {
            paths.push_back(std::string("Cards/") + suit + rank);
        }
    }
    for (const char* special : {"Cards/j", "Cards/j1", "Cards/j2"}) paths.emplace_back(special);
    for (const std::string& design : kChipDesigns) {
        paths.push_back("Coins/" + design);
        paths.push_back("Coins/" + design + "_seq");
    }
    for (int i = 1; i <= 16; ++i) paths.push_back("Extra/seq_icon" + std::to_string(i));
    for (const char* extra : {"coins500",     "coins1000",      "youWon",      "youLost",
                              "board",        "panel",          "button",      "exit",
                              "close",        "replay",         "turnMarker",  "bar",
                              "barBack",      "arrow",          "cardBorder",  "cardBack",
                              "pile",         "overlay",        "glow",        "spark",
                              "trophy",       "sequenceBanner", "wifiOff",     "background",
                              "headerBar",    "back",           "coinPill",    "coinIcon",
                              "chipCover",    "lock",           "green_tick",  "storeUnlocked",
                              "adButton",     "maskDouble",     "nextArrow",   "avatarFrame",
                              "inputField",   "star",           "levelLocked", "levelCompleted",
                              "levelUnlocked"}) {
        paths.push_back(std::string("Extra/") + extra);
    }
    return paths;
}

class Art : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no picture is
    // painted without fonts.
    void SetUp() override {
        useDummyDrivers();
        auto error = fonts_.load();
        ASSERT_FALSE(error) << *error;
    }
    // A path that cannot be painted is recorded as a failure, but the image still comes back, so
    // the calling test runs on and can report further paths.
    Image painted(const std::string& path, int w, int h) {
        Image image(w, h);
        EXPECT_TRUE(paintAsset(path, image, fonts_)) << path;
        return image;
    }
    FontSet fonts_;
};

// Mean absolute difference of two same-sized images in grey, 0..255.
float greyDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            Rgba p = a.at(x, y), q = b.at(x, y);
            // Weighting by alpha makes a fully transparent pixel count as black whatever colour it
            // holds. An opaque white pixel against a transparent one adds 255, so two images that
            // differ like that in half their pixels score 127.5. The second image is read at the
            // first one's coordinates, hence the need for equal sizes.
            sum += std::abs(luminance(p) * p.a - luminance(q) * q.a) * 255;
        }
    }
    return static_cast<float>(sum / (a.width() * a.height()));
}

TEST_F(Art, EveryAssetPathOfTheGameHasAPictureAndAGalleryIsWritten) {
    std::vector<std::string> paths = allAssetPaths();
    // 4 suits of 12 ranks, 3 jacks, 9 chip designs plain and as _seq, 16 icons and 41 other
    // pictures: 126 paths.
    EXPECT_EQ(paths.size(), 48u + 3 + 18 + 16 + 41);
    const int cell = 120;
    const int columns = 10;
    // Rounds up so that a part-filled last row gets its space: (126 + 9) / 10 = 13 rows.
    int rows = static_cast<int>(paths.size() + columns - 1) / columns;
    // A cell is 120 wide and 180 high, which makes the gallery 1200 by 2340.
    Image gallery(columns * cell, rows * cell * 3 / 2, rgb(0x1d5e3a));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_TRUE(isKnownAsset(paths[i])) << paths[i];
        bool tall = paths[i].starts_with("Cards/");
        // Cards are painted 110 by 168 and the rest 110 by 110, so both fit a cell with the 5
        // pixel margin used below.
        Image image = painted(paths[i], cell - 10, tall ? cell * 7 / 5 : cell - 10);
        // Nothing is left blank.
        int visible = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) visible += image.at(x, y).a > 0.1f;
        }
        // More than a fiftieth of the pixels must show: 242 of the 12100 in a square picture.
        EXPECT_GT(visible, image.width() * image.height() / 50) << paths[i];
        // Path 13 goes to column 3 of row 1, at x = 3 * 120 + 5 = 365 and y = 120 * 3 / 2 + 5 =
        // 185.
        gallery.draw(image, static_cast<int>(i % columns) * cell + 5,
                     static_cast<int>(i / columns) * cell * 3 / 2 + 5);
    }
    writePng(std::string(JACKLINE_SDL_TEST_OUTPUT) + "/gallery.png", gallery.packed(),
             gallery.width(), gallery.height());
}

TEST_F(Art, NamesOutsideTheGamesListAreUnknown) {
    // Near misses of the real names: a suit, rank, design or icon number just outside its set, a
    // number with a leading zero, a suffix without a design, a name without its folder.
    for (const char* path : {"Cards/j3", "Cards/x5", "Cards/d1", "Cards/d11", "Coins/purpleCoin",
                             "Coins/_seq", "Extra/seq_icon0", "Extra/seq_icon17",
                             "Extra/seq_icon01", "Extra/nothing", "board", ""}) {
        EXPECT_FALSE(isKnownAsset(path)) << path;
    }
}

// Which pixels of the chip's middle stand out from its face: the mark, whatever its colour.
std::vector<bool> markMask(const Image& chip) {
    float c = chip.width() / 2.0f, r = chip.width() * 0.46f;
    // The face colour is sampled left of the middle, outside the circle searched below. On a 64
    // pixel chip r is 29.44, so the sample is at x = 13 and the circle reaches 16.2 pixels from
    // the centre.
    Rgba face = chip.at(static_cast<int>(c - 0.62f * r), static_cast<int>(c));
    std::vector<bool> mask;
    for (int y = 0; y < chip.height(); ++y) {
        for (int x = 0; x < chip.width(); ++x) {
            // Pixels outside the circle get no entry at all. Chips of equal size therefore give
            // masks of equal length, in which one index means the same pixel.
            if (std::hypot(x + 0.5f - c, y + 0.5f - c) > 0.55f * r) continue;
            // Lighter and darker both count, but a mark that differs from the face in hue alone
            // does not.
            mask.push_back(std::abs(luminance(chip.at(x, y)) - luminance(face)) > 0.2f);
        }
    }
    return mask;
}

TEST_F(Art, ChipDesignsHaveMarksOfTheirOwnAndSequenceChipsStandOutInGrey) {
    std::vector<std::vector<bool>> marks;
    for (const std::string& design : kChipDesigns)
        marks.push_back(markMask(painted("Coins/" + design, 64, 64)));
    for (std::size_t i = 0; i < marks.size(); ++i) {
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            std::size_t differ = 0;
            for (std::size_t k = 0; k < marks[i].size(); ++k) differ += marks[i][k] != marks[j][k];
            // At 64 pixels the circle holds roughly 820 pixels, so two marks must disagree in more
            // than about 100 of them.
            EXPECT_GT(differ, marks[i].size() / 8)
                << kChipDesigns[i] << " and " << kChipDesigns[j] << " share a mark";
        }
    }
    for (const std::string& design : kChipDesigns) {
        EXPECT_GT(greyDifference(painted("Coins/" + design, 48, 48),
                                 painted("Coins/" + design + "_seq", 48, 48)),
                  10.0f)
            << design;
    }
}

// ---- Chips as a player without colour, or with a red-green deficiency, sees them ----

struct Lab {
    // l runs from 0 for black to 100 for white. a and b are zero for the two sights without
    // colour, so distance() then comes down to the difference in l.
    float l, a, b;
};

// Undoes the sRGB encoding of a channel in 0..1, with a straight piece near black: 0.5 becomes
// about 0.214.
float linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// CIELAB (D65) of a colour given in linear RGB.
Lab labOfLinear(float r, float g, float b) {
    // Dividing by the white point makes x, y and z about 1 for white, which therefore comes out as
    // l = 100 with a and b near 0. The white point's y is 1 already.
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    // The straight piece replaces the cube root close to zero, where the root is too steep. Black
    // gives f = 16/116 and so l = 0.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// How a picture is seen. A greyscale screen (a phone's greyscale mode, a greyscale screenshot)
// shows the luma of the encoded colour, in 0..100; an eye without colour sees its lightness; a
// dichromat sees the colour of the full-severity simulations of Machado, Oliveira and
// Fernandes (in linear RGB).
enum class Sight { GreyScreen, Lightness, Deuteranopia, Protanopia };

const char* sightName(Sight sight) {
    switch (sight) {
        case Sight::GreyScreen:
            return "on a greyscale screen";
        case Sight::Lightness:
            return "in lightness";
        case Sight::Deuteranopia:
            return "to deuteranopia";
        case Sight::Protanopia:
            return "to protanopia";
    }
    return "";
}

Lab seen(Rgba c, Sight sight) {
    // Uses the encoded channels, before linear(), which is what sets this sight apart from
    // Lightness: a grey of 0.5 is 50 here but about 53.4 there.
    if (sight == Sight::GreyScreen)
        return {100 * (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b), 0, 0};
    float r = linear(c.r), g = linear(c.g), b = linear(c.b);
    using M = std::array<float, 9>;
    // Three rows of three weights, one row for each output channel. Each row adds up to about 1,
    // so greys pass through unchanged.
    static constexpr M kDeutan{0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f,
                               0.047413f, -0.01182f, 0.04294f,   0.968881f};
    static constexpr M kProtan{0.152286f, 1.052583f,  -0.204868f, 0.114503f, 0.786281f,
                               0.099216f, -0.003882f, -0.048116f, 1.051998f};
    if (sight == Sight::Deuteranopia || sight == Sight::Protanopia) {
        const M& m = sight == Sight::Deuteranopia ? kDeutan : kProtan;
        // Negative weights can push a result out of range: pure blue gives a red of -0.228 under
        // kDeutan, which is clamped to 0. The results go into new variables because the three rows
        // must read the same original r, g and b.
        const float r2 = std::clamp(m[0] * r + m[1] * g + m[2] * b, 0.0f, 1.0f);
        const float g2 = std::clamp(m[3] * r + m[4] * g + m[5] * b, 0.0f, 1.0f);
        const float b2 = std::clamp(m[6] * r + m[7] * g + m[8] * b, 0.0f, 1.0f);
        r = r2, g = g2, b = b2;
    }
    Lab lab = labOfLinear(r, g, b);
    if (sight == Sight::Lightness) lab.a = lab.b = 0;
    return lab;
}

// The mean look of a chip's face, the ring between its mark and its rim, away from the badge
// of a sequence chip (the same on every design): on the board, the face is what tells one
// player's chips from another's at a glance.
Lab faceSeen(const Image& chip, bool sequence, Sight sight) {
    // The radius is smaller for a sequence chip so that the ring falls on its face as well: at 64
    // pixels it spans about 17.7 to 23.6 from the centre on a plain chip and 16.5 to 22.0 on a
    // sequence chip.
    const float c = chip.width() / 2.0f, r = chip.width() * (sequence ? 0.43f : 0.46f);
    Lab sum{0, 0, 0};
    int n = 0;
    for (int y = 0; y < chip.height(); ++y) {
        for (int x = 0; x < chip.width(); ++x) {
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            // The last condition leaves out the top right quarter. Plain chips skip it too, so
            // both kinds are averaged over the same three quarters.
            if (d < 0.6f * r || d > 0.8f * r || (x + 0.5f > c && y + 0.5f < c)) continue;
            const Lab lab = seen(chip.at(x, y), sight);
            sum = {sum.l + lab.l, sum.a + lab.a, sum.b + lab.b};
            ++n;
        }
    }
    return {sum.l / n, sum.a / n, sum.b / n};
}

// Straight-line distance in CIELAB, the plain form of colour difference.
float distance(Lab p, Lab q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

TEST_F(Art, ChipFacesAreToldApartInGreyAndByRedGreenBlindPlayers) {
    // Every two players' chips, plain or of a sequence: their faces differ without colour by a
    // step a glance at a phone's board sees (a tenth of the way from black to white), and at
    // least as much through a dichromat's eye (CIELAB distance).
    constexpr float kStep = 9.0f;
    // The order matters below: design k sits at index 2k and its sequence chip at 2k + 1, so i / 2
    // names the design and i % 2 == 1 tells faceSeen which radius to use.
    std::vector<std::pair<std::string, Image>> chips;
    for (const std::string& design : kChipDesigns) {
        chips.emplace_back(design, painted("Coins/" + design, 64, 64));
        chips.emplace_back(design + "_seq", painted("Coins/" + design + "_seq", 64, 64));
    }
    for (Sight sight :
         {Sight::GreyScreen, Sight::Lightness, Sight::Deuteranopia, Sight::Protanopia}) {
        // 18 chips make 153 pairs; without the 9 pairs of one design, 144 are checked for each
        // sight.
        for (std::size_t i = 0; i < chips.size(); ++i) {
            for (std::size_t j = i + 1; j < chips.size(); ++j) {
                if (i / 2 == j / 2) continue;  // one design, one player
                const float apart = distance(faceSeen(chips[i].second, i % 2 == 1, sight),
                                             faceSeen(chips[j].second, j % 2 == 1, sight));
                EXPECT_GE(apart, kStep)
                    << chips[i].first << " and " << chips[j].first << " " << sightName(sight);
            }
        }
    }
}

TEST_F(Art, CardFacesAreAllDifferentAndCarryTheirSuitsInk) {
    std::vector<std::pair<std::string, Image>> faces;
    for (char suit : std::string("dhfb")) {
        for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "q", "k", "a"}) {
            std::string name = std::string(1, suit) + rank;
            Image face = painted("Cards/" + name, 50, 50);  // a board cell on a phone
            int red = 0, black = 0;
            for (int y = 0; y < 50; ++y) {
                for (int x = 0; x < 50; ++x) {
                    Rgba p = face.at(x, y);
                    // The two tests cannot both hold for a pixel, and blends at the edges of the
                    // ink mostly meet neither, so the counts are of solid ink.
                    red += p.r > 0.6f && p.g < 0.35f && p.b < 0.35f;
                    black += p.r < 0.25f && p.g < 0.25f && p.b < 0.25f;
                }
            }
            bool isRed = suit == 'd' || suit == 'h';
            // Out of 2500 pixels, more than 150 must be in the suit's own ink and fewer than 40 in
            // the other. Suits d and h are red, f and b black.
            EXPECT_GT(isRed ? red : black, 150) << name;
            EXPECT_LT(isRed ? black : red, 40) << name;
            faces.emplace_back(name, std::move(face));
        }
    }
    // The jacks belong to no suit, so they skip the ink check and join the comparison of pairs.
    for (const char* special : {"j", "j1", "j2"})
        faces.emplace_back(special, painted(std::string("Cards/") + special, 50, 50));
    for (std::size_t i = 0; i < faces.size(); ++i) {
        for (std::size_t j = i + 1; j < faces.size(); ++j) {
            // A mean of 2 over 2500 pixels is a sum of 5000, about what 20 pixels turning from
            // black to white would give.
            EXPECT_GT(greyDifference(faces[i].second, faces[j].second), 2.0f)
                << faces[i].first << " " << faces[j].first;
        }
    }
}

TEST_F(Art, TheTwoJacksAndTheAvatarsAreToldApart) {
    EXPECT_GT(greyDifference(painted("Cards/j1", 90, 126), painted("Cards/j2", 90, 126)), 8.0f);
    std::vector<Image> avatars;
    for (int i = 1; i <= 16; ++i)
        avatars.push_back(painted("Extra/seq_icon" + std::to_string(i), 64, 64));
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        for (std::size_t j = i + 1; j < avatars.size(); ++j) {
            // The index starts at 0 and the icon names at 1, hence the + 1 in the message.
            EXPECT_GT(greyDifference(avatars[i], avatars[j]), 4.0f)
                << "avatars " << i + 1 << " and " << j + 1;
        }
    }
}

TEST_F(Art, AnUnknownPathDrawsTheMagentaCheckerAndLogsOnce) {
    TestWindow window(540, 960);
    ASSERT_TRUE(window.ready()) << window.error();
    // Declared after the window and so destroyed before it, while the renderer that the cache's
    // textures belong to still exists.
    AssetCache cache(window.display().renderer(), window.fonts(), window.log());
    SDL_Texture* first = cache.get("Extra/missingPicture", 40, 40);
    ASSERT_NE(first, nullptr);
    cache.get("Extra/missingPicture", 40, 40);
    // Asking at another size must not log again: the one line is per path, not per picture.
    cache.get("Extra/missingPicture", 60, 60);
    ASSERT_EQ(window.log().lines.size(), 1u);
    EXPECT_NE(window.log().lines[0].find("Extra/missingPicture"), std::string::npos);
    // Drawn, it is magenta and black.
    SDL_Renderer* renderer = window.display().renderer();
    // The green ground would show through wherever the placeholder left a gap; the last check
    // looks for it.
    SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect target{0, 0, 40, 40};
    SDL_RenderCopy(renderer, first, nullptr, &target);
    std::vector<std::uint32_t> pixels = window.display().readPixels();
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 40; ++y) {
        // A row in the window's pixels is 540 long, not 40, and the mask drops the top byte so
        // that colours compare as plain RGB.
        for (int x = 0; x < 40; ++x)
            colours.insert(pixels[static_cast<std::size_t>(y) * 540 + x] & 0xffffff);
    }
    EXPECT_TRUE(colours.count(0xff00ff));
    // The dark squares are a near-black grey, so looking for 0x000000 would fail.
    EXPECT_TRUE(colours.count(0x101010));
    EXPECT_FALSE(colours.count(0x00ff00));
}

TEST_F(Art, ThePictureOfAPathIsPaintedOncePerSize) {
    TestWindow window(540, 960);
    ASSERT_TRUE(window.ready()) << window.error();
    AssetCache cache(window.display().renderer(), window.fonts(), window.log());
    SDL_Texture* a = cache.get("Cards/d6", 48, 48);
    EXPECT_EQ(cache.get("Cards/d6", 48, 48), a);
    EXPECT_NE(cache.get("Cards/d6", 80, 110), a);
    EXPECT_EQ(cache.textureCount(), 2u);
    // A path drawn at ever new sizes stops making pictures and reuses the nearest.
    for (int size = 20; size < 60; ++size) cache.get("Coins/redCoin", size, size);
    // The two pictures of Cards/d6 stay, and forty sizes of the chip may add at most six more
    // textures.
    EXPECT_LE(cache.textureCount(), 2u + 6u);
    // Falling back to a picture of another size is normal for a known path and must not be logged.
    EXPECT_TRUE(window.log().lines.empty());
}

// The middle a copy lays without blending holds opaque pixels only, and reaches every side
// that is opaque up to the smoothed edge; a picture with a see-through middle, or one too small
// to be worth the cuts, has none.
TEST(OpaqueMiddle, IsTheOpaqueRectangleAroundTheCentre) {
    constexpr int w = 20, h = 16;
    auto picture = [](auto see) {
        std::vector<std::uint32_t> words(w * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) words[y * w + x] = see(x, y) ? 0x80ffffffu : 0xff102030u;
        return words;
    };
    struct Case {
        const char* what;
        std::function<bool(int, int)> seeThrough;
        OpaqueRect middle;
    };
    const Case cases[] = {
        {"a smoothed edge all round",
         [](int x, int y) { return x == 0 || y == 0 || x == w - 1 || y == h - 1; },
         {1, 1, w - 1, h - 1}},
        {"rounded corners",
         [](int x, int y) { return (x < 3 || x >= w - 3) && (y < 3 || y >= h - 3); },
         {0, 0, w, h}},
        {"a see-through centre", [](int x, int y) { return x == w / 2 && y == h / 2; }, {}},
        {"opaque only in a thin band", [](int, int y) { return y < 5 || y >= 10; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint32_t> words = picture(c.seeThrough);
        const OpaqueRect found = findOpaqueRect(words.data(), w, w, h);
        if (c.middle.empty()) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        // Rounded corners leave the rows through the corners out or the columns: either way,
        // every pixel found is opaque and the centre's row reaches the sides it can.
        for (int y = found.y0; y < found.y1; ++y)
            for (int x = found.x0; x < found.x1; ++x)
                ASSERT_FALSE(c.seeThrough(x, y)) << x << "," << y;
        EXPECT_EQ(found.x0, c.middle.x0);
        EXPECT_EQ(found.x1, c.middle.x1);
        EXPECT_GE(found.y1 - found.y0, 8);
    }
}

// Every job of a batch runs once, whatever the number of helpers, and the batch is over when
// run returns; the crew takes batch after batch.
TEST(PaintingCrew, RunsEveryJobOnceAndReturnsWhenAllAreDone) {
    for (std::size_t helpers : {0u, 1u, 3u}) {
        SCOPED_TRACE(helpers);
        PaintingCrew crew(helpers);
        for (std::size_t count : {0u, 1u, 57u}) {
            std::vector<std::atomic<int>> runs(count);
            std::atomic<bool> firstDone{false};
            crew.run(
                count, [&](std::size_t i) { runs[i].fetch_add(1); }, [&] { firstDone = true; });
            EXPECT_TRUE(firstDone);
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << i;
        }
    }
}

TEST(Fonts, AMissingFontIsAMessageNamingThePackage) {
    FontSet fonts;
    // Searching a folder that does not exist makes the load fail even on a machine where the fonts
    // are installed.
    auto error = fonts.load({"/nonexistent/fonts"});
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("DejaVuSans"), std::string::npos);
    EXPECT_NE(error->find("fonts-dejavu-core"), std::string::npos);
    EXPECT_NE(error->find("/nonexistent/fonts"), std::string::npos);
    EXPECT_FALSE(fonts.loaded());
    EXPECT_EQ(fonts.renderSurface("A", 20, true), nullptr);  // and nothing crashes afterwards
}

// The fonts are opened once per face and resized: a text rendered after other sizes comes out
// as from a face opened at its own size.
TEST(Fonts, ATextAfterOtherSizesIsRenderedAsByAFaceOpenedAtItsSize) {
    FontSet fonts;
    ASSERT_FALSE(fonts.load());
    auto path = findFontFile("DejaVuSans-Bold.ttf", defaultFontFolders());
    ASSERT_TRUE(path);
    // The sizes go up and then down, so the shared face is resized in both directions.
    for (int size : {20, 61, 9}) {
        SCOPED_TRACE(size);
        TTF_Font* own = TTF_OpenFont(path->c_str(), size);
        ASSERT_NE(own, nullptr);
        // Hinting shifts glyph edges and widths, so the reference face needs the same setting as
        // the FontSet for its pixels to match.
        TTF_SetFontHinting(own, TTF_HINTING_LIGHT);
        SDL_Surface* expected = TTF_RenderUTF8_Blended(own, "Jackline 10", {255, 255, 255, 255});
        ASSERT_NE(expected, nullptr);
        // The comparison below takes the top byte of each pixel as alpha, which holds for this
        // format.
        ASSERT_EQ(expected->format->format, SDL_PIXELFORMAT_ARGB8888);
        // For size 20 this measures at 43, which leaves the shared face at the wrong size unless
        // renderMask sets it again.
        fonts.measure("WELCOME", size * 2 + 3, true);  // another size in between
        TextMask mask = fonts.renderMask("Jackline 10", size, true);
        ASSERT_EQ(mask.width, expected->w);
        ASSERT_EQ(mask.height, expected->h);
        std::size_t different = 0;
        for (int y = 0; y < expected->h; ++y) {
            // Rows of an SDL surface are pitch bytes apart, which can be more than four times the
            // width, while the mask's rows follow each other without a gap.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch);
            // Blended text keeps the glyph coverage in the alpha channel, so that byte must equal
            // the mask's value exactly.
            for (int x = 0; x < expected->w; ++x)
                different +=
                    mask.coverage[static_cast<std::size_t>(y) * mask.width + x] != (row[x] >> 24);
        }
        EXPECT_EQ(different, 0u);
        // Layout relies on measure, so it has to agree with the size that is really rendered.
        EXPECT_EQ(fonts.measure("Jackline 10", size, true),
                  std::make_pair(expected->w, expected->h));
        SDL_FreeSurface(expected);
        TTF_CloseFont(own);
    }
}

}  // namespace
}  // namespace jl::sdl::test
