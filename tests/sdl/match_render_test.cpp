// The match screen as the window draws it: a known position (chips on some cells, a chosen
// hand, the first hand card selected) checked pixel by pixel at phone, tall phone and tablet
// sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "game/PlayerScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"
#include "sdl/Art.h"
#include "sdl/PngWriter.h"

namespace jl::sdl::test {
namespace {

// Cell (row, column) of catalogue index i is centred at (-45 + 10 c, 45 - 10 r).
Vec3 cellCentre(int index) {
    return {-45.0f + 10.0f * (index % 10), 45.0f - 10.0f * (index / 10), 0};
}

struct SizeCase {
    int width, height;
};

class MatchRender : public ::testing::TestWithParam<SizeCase> {
  protected:
    void SetUp() override {
        window_ = std::make_unique<TestWindow>(GetParam().width, GetParam().height);
        ASSERT_TRUE(window_->ready()) << window_->error();
        sizeDevice(platform_.device, GetParam().width, GetParam().height);
        registerScreens(host_);
        host_.open("MainGame");
        match_ = host_.findComponent<PlayerScript>();
        ASSERT_NE(match_, nullptr);
        // player2 holds three cells, one of them in a finished line; the human holds one.
        match_->setupChip(22, "player2", "R");
        match_->setupChip(55, "player2", "R");
        match_->setupChip(66, "player2", "S");
        match_->setupChip(44, "player1", "R");
        // d6 (index 1, twin at 34), ha, b6, d10, da
        match_->setupHand("player1", {1, 12, 23, 5, 8});
        ASSERT_TRUE(host_.tapByName("card1"));
        host_.frame(1.0f / 60);
        window_->draw(*host_.scene());
        std::string name = "match_" + std::to_string(GetParam().width) + "x" +
                           std::to_string(GetParam().height) + ".png";
        writePng(std::string(JACKLINE_SDL_TEST_OUTPUT) + "/" + name, window_->pixels(),
                 GetParam().width, GetParam().height);
    }

    float unitPixels() const { return window_->renderer().mapping().world().scale; }

    HeadlessPlatform platform_;
    ScreenHost host_{platform_.services};
    std::unique_ptr<TestWindow> window_;
    PlayerScript* match_ = nullptr;
};

TEST_P(MatchRender, ChipsLieOnTheirCellsInTheirDesignColour) {
    for (int index : {22, 55, 66, 44}) {
        ObjectHandle chip = host_.scene()->find("coin_" + std::to_string(index));
        ASSERT_TRUE(chip) << index;
        Vec3 at = chip.position();
        EXPECT_LT(std::abs(at.x - (cellCentre(index).x - 0.8f)), 0.01f);
        // Left of the mark, inside the chip's face: the design's colour, half way down its shading.
        float radius = 7.5f * 0.46f * (chip.image().ends_with("_seq") ? 0.43f / 0.46f : 1.0f);
        Pixel seen = window_->atWorld({at.x - radius * 0.6f, at.y, 0});
        Rgba base = chipColour(chip.imageName());
        Rgba expected = mix(shade(base, 1.25f), base, 0.5f);
        Pixel want{static_cast<int>(expected.r * 255), static_cast<int>(expected.g * 255),
                   static_cast<int>(expected.b * 255)};
        EXPECT_TRUE(near(seen, want, 40))
            << "chip on " << index << " " << chip.image() << ": " << seen << " vs " << want;
    }
    EXPECT_TRUE(host_.scene()->find("coin_66").image().ends_with("_seq"));
}

TEST_P(MatchRender, FreeCellsOfTheSelectedCardGlowYellowAndOthersStayWhite) {
    // d6 lies on cells 1 and 34, both free; a plain cell such as 2 (d7) keeps its white paper.
    auto paper = [&](int index) {
        Vec3 c = cellCentre(index);
        return window_->atWorld({c.x - 3.8f, c.y - 0.15f, 0});
    };
    for (int index : {1, 34}) {
        Pixel p = paper(index);
        EXPECT_GT(p.r, 200) << index << " " << p;
        EXPECT_GT(p.g, 190) << index << " " << p;
        EXPECT_LT(p.b, 70) << index << " " << p;
    }
    for (int index : {2, 35, 98}) {
        Pixel p = paper(index);
        EXPECT_GT(p.b, 200) << index << " " << p;
        EXPECT_GT(p.r, 200) << index << " " << p;
    }
}

TEST_P(MatchRender, TheHandShowsReadableCardFaces) {
    // Each hand card is a white face with a good share of ink (the rank and the suit).
    for (int k = 1; k <= 5; ++k) {
        ObjectHandle card = host_.scene()->find("card" + std::to_string(k));
        ASSERT_TRUE(card.isActiveInHierarchy()) << k;
        EXPECT_TRUE(card.image().starts_with("Cards/")) << card.image();
        SpaceMap map = window_->renderer().mapping().world();
        const SceneObject& o = *card.get();
        float x0 = map.toPixelX(o.position.x - o.width / 2 * 0.8f),
              x1 = map.toPixelX(o.position.x + o.width / 2 * 0.8f);
        float y0 = map.toPixelY(o.position.y + o.height / 2 * 0.8f),
              y1 = map.toPixelY(o.position.y - o.height / 2 * 0.8f);
        int ink = 0, paper = 0, total = 0;
        for (float y = y0; y < y1; y += 1) {
            for (float x = x0; x < x1; x += 1) {
                Pixel p = window_->at(x, y);
                bool red = p.r > 150 && p.g < 90 && p.b < 90,
                     black = p.r < 70 && p.g < 70 && p.b < 70;
                ink += red || black;
                paper += p.r > 235 && p.g > 235 && p.b > 225;
                ++total;
            }
        }
        EXPECT_GT(ink, total / 12) << "card" << k << " " << card.image();
        EXPECT_GT(paper, total / 3) << "card" << k << " " << card.image();
    }
}

TEST_P(MatchRender, TheBoardSitsInsideTheViewport) {
    const PixelRect& v = window_->renderer().mapping().viewport();
    // A phone taller than 9:16 gets the whole of its screen; other shapes a 9:16 column.
    if (GetParam().height * 9 > GetParam().width * 16) {
        EXPECT_EQ(v.x, 0);
        EXPECT_EQ(v.y, 0);
        EXPECT_EQ(v.w, GetParam().width);
        EXPECT_EQ(v.h, GetParam().height);
    } else {
        EXPECT_NEAR(v.w / v.h, 9.0f / 16.0f, 0.01f);
    }
    EXPECT_LE(v.x + v.w, GetParam().width);
    EXPECT_LE(v.y + v.h, GetParam().height);
    SpaceMap map = window_->renderer().mapping().world();
    // The board spans -50..50 units: every corner is inside the viewport.
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            EXPECT_TRUE(v.contains(map.toPixelX(50 * sx), map.toPixelY(50 * sy)));
        }
    }
    // The corner cells show the gold star of the corner card.
    for (int index : {0, 9, 90, 99}) {
        Pixel p = window_->atWorld(cellCentre(index));
        EXPECT_GT(p.r, 190) << index << " " << p;
        EXPECT_GT(p.g, 140) << index << " " << p;
        EXPECT_LT(p.b, 110) << index << " " << p;
    }
    // A tablet's wider screen shows the table's cloth beside the viewport too: the bar at the
    // window's edge has the colour of the cloth just inside the viewport, not black.
    if (v.x >= 2) {
        Pixel bar = window_->at(1, GetParam().height / 2.0f);
        Pixel inside = window_->at(v.x + 2, GetParam().height / 2.0f);
        EXPECT_TRUE(near(bar, inside, 3)) << bar << " beside " << inside;
        EXPECT_FALSE(near(bar, {0, 0, 0}, 10)) << bar;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchRender,
                         ::testing::Values(SizeCase{540, 960}, SizeCase{1080, 1920},
                                           SizeCase{1536, 2048}, SizeCase{540, 1170}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace jl::sdl::test
