// The match's marks as the window draws them, at phone sizes: the last move's ring in the
// mover's colour, the lights of a selected Jack, and the chip legend on the panels.
#include <gtest/gtest.h>

#include <string>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "game/PlayerScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"
#include "sdl/Art.h"

namespace jl::sdl::test {
namespace {

// Cells count row by row from the top left, ten to a row and 10 units wide, with y pointing up:
// index 34 is row 3, column 4, so its centre is (-5, 15).
Vec3 markCellCentre(int index) {
    return {-45.0f + 10.0f * (index % 10), 45.0f - 10.0f * (index / 10), 0};
}

// Channels run from 0 to 1 and the cast truncates, so callers compare the result with a tolerance.
Pixel pixelOf(Rgba c) {
    return {static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)};
}

// White paper passes the red and green limits too; only the low blue tells a lit cell from it.
bool yellow(Pixel p) {
    return p.r > 200 && p.g > 190 && p.b < 80;
}

struct MarksSizeCase {
    int width, height;
};

class MarksRender : public ::testing::TestWithParam<MarksSizeCase> {
  protected:
    // The device gets the window's own size, so layout and drawing agree. The screens must be
    // registered before MainGame opens, and the match component is looked up only after that.
    void SetUp() override {
        window_ = std::make_unique<TestWindow>(GetParam().width, GetParam().height);
        ASSERT_TRUE(window_->ready()) << window_->error();
        sizeDevice(platform_.device, GetParam().width, GetParam().height);
        registerScreens(host_);
        host_.open("MainGame");
        match_ = host_.findComponent<PlayerScript>();
        ASSERT_NE(match_, nullptr);
        match_->setupChip(22, "player2", "R");
        match_->setupChip(55, "player2", "R");
        match_->setupChip(44, "player1", "R");
        // d6 (cells 1 and 34), j2, j1, ha, da
        match_->setupHand("player1", {1, 104, 100, 12, 8});
    }
    void draw() {
        host_.frame(1.0f / 60);
        window_->draw(*host_.scene());
    }

    // host_ is built from platform_.services, so platform_ has to stay declared before it. match_
    // is a plain pointer into the opened screen and owns nothing.
    HeadlessPlatform platform_;
    ScreenHost host_{platform_.services};
    std::unique_ptr<TestWindow> window_;
    PlayerScript* match_ = nullptr;
};

// A tap on the card and then on its cell makes the move; idNoOf turns the board index into the
// number that names the cell's object.
TEST_P(MarksRender, TheLastMoveIsRingedInTheMoversColour) {
    ASSERT_TRUE(host_.tapByName("card1"));
    ASSERT_TRUE(host_.tapByName(std::to_string(idNoOf(1))));
    draw();
    const Pixel mine = pixelOf(chipColour(match_->coin1.imageName()));
    // The ring's band runs along the cell's edge, left of the chip.
    for (int index : {1, 44}) {
        // The sample is 4.6 units left of the centre, 0.4 inside the cell's edge. Cell 44 holds a
        // chip of the same player but not the last move, so it must not match.
        Vec3 c = markCellCentre(index);
        Pixel band = window_->atWorld({c.x - 4.6f, c.y + 2.5f, 0});
        EXPECT_EQ(near(band, mine, 50), index == 1) << index << " " << band << " vs " << mine;
    }
}

TEST_P(MarksRender, ASelectedTwoEyedJackLightsEveryFreeCell) {
    ASSERT_TRUE(host_.tapByName("card2"));
    draw();
    auto paper = [&](int index) {
        Vec3 c = markCellCentre(index);
        return window_->atWorld({c.x - 3.8f, c.y - 0.15f, 0});
    };
    for (int index : {1, 2, 35, 98})
        EXPECT_TRUE(yellow(paper(index))) << index << " " << paper(index);
    // Every lit cell is also ringed, and on the dark corner cells the ring is what shows.
    for (int index : {0, 9, 1, 98}) {
        // Half a cell is 5 units, so this reads the middle of the cell's top edge.
        Vec3 c = markCellCentre(index);
        Pixel ring = window_->atWorld({c.x, c.y + 5.0f, 0});
        EXPECT_TRUE(yellow(ring)) << index << " " << ring;
    }
    // Taken cells stay unlit, whoever owns the chip; blue above 200 rules out yellow, which needs
    // it below 80.
    for (int index : {22, 44}) {
        Pixel p = paper(index);
        EXPECT_GT(p.b, 200) << index << " " << p;
    }
}

TEST_P(MarksRender, ASelectedOneEyedJackMarksTheOpponentsChips) {
    ASSERT_TRUE(host_.tapByName("card3"));
    draw();
    // The target ring around the chip, above and below it.
    for (int index : {22, 55, 44}) {
        // The chip lies off the cell's centre, so the ring is sought from the chip's own centre.
        // Cells 22 and 55 are player2's and must be marked; 44 is player1's own and must not.
        Vec3 chip = markCellCentre(index) + Vec3{-0.8f, -1.8f, 0};
        Pixel above = window_->atWorld({chip.x, chip.y + 3.84f, 0});
        EXPECT_EQ(yellow(above), index != 44) << index << " " << above;
    }
}

TEST_P(MarksRender, EachPanelShowsItsPlayersChip) {
    draw();
    for (const char* name : {"p1Legend", "p2Legend"}) {
        ObjectHandle legend = host_.scene()->find(name);
        ASSERT_TRUE(legend.isActiveInHierarchy()) << name;
        Vec3 at = legend.position();
        float radius = legend.get()->width * 0.46f;
        Rgba base = chipColour(legend.imageName());
        Pixel seen = window_->atWorld({at.x - radius * 0.6f, at.y, 0});
        Pixel want = pixelOf(mix(shade(base, 1.25f), base, 0.5f));
        EXPECT_TRUE(near(seen, want, 40)) << name << " " << seen << " vs " << want;
    }
    // The loop compares each legend with the colour of its own image, so it would pass even if
    // both panels showed the same chip.
    EXPECT_NE(host_.scene()->find("p1Legend").image(), host_.scene()->find("p2Legend").image());
}

// The first two sizes are exactly 9:16; 390x844 is taller.
INSTANTIATE_TEST_SUITE_P(Sizes, MarksRender,
                         ::testing::Values(MarksSizeCase{540, 960}, MarksSizeCase{1080, 1920},
                                           MarksSizeCase{390, 844}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace jl::sdl::test
