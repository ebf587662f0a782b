// Drawing rules on small scenes: draw order, the dark sheet, tints, fill amounts, animations.
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/Scene.h"

namespace jl::sdl::test {
namespace {

SceneObject picture(std::string name, Space space, Vec3 at, float w, float h, std::string image) {
    SceneObject o;
    o.name = std::move(name);
    o.space = space;
    o.position = at;
    o.width = w;
    o.height = h;
    o.image = std::move(image);
    return o;
}

class SceneRender : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(window_.ready()) << window_.error(); }
    TestWindow window_{540, 960};
    Scene scene_;
};

TEST_F(SceneRender, TheDarkSheetHalvesWhatIsBehindItInBothSpaces) {
    // A white card face under a world sheet, then under a canvas sheet.
    scene_.add(picture("card", Space::World, {0, 0, 0}, 60, 80, "Extra/cardBack"));
    window_.draw(scene_);
    Pixel before = window_.atWorld({0, 36});  // the white rim of the card back
    ObjectHandle sheet =
        scene_.add(picture("sheet", Space::World, {0, 0, 0}, 108, 192, "Extra/overlay"));
    window_.draw(scene_);
    Pixel world = window_.atWorld({0, 36});
    sheet.hide();
    SceneObject canvasSheet =
        picture("canvasSheet", Space::Canvas, {540, 960, 0}, 1080, 1920, "Extra/overlay");
    scene_.add(canvasSheet);
    window_.draw(scene_);
    Pixel canvas = window_.atWorld({0, 36});
    EXPECT_GT(before.r, 240) << before;
    EXPECT_NEAR(world.r, before.r / 2, 6) << world;
    EXPECT_NEAR(canvas.r, before.r / 2, 6) << canvas;
}

TEST_F(SceneRender, AFillShowsOnlyTheLeftPartAndATintColoursThePicture) {
    SceneObject bar = picture("bar", Space::World, {0, 0, 0}, 60, 6, "Extra/bar");
    bar.fill = 0.5f;
    scene_.add(bar);
    SceneObject cell = picture("cell", Space::World, {0, -40, 0}, 20, 20, "Cards/d7");
    cell.tint = {1, 0.92156863f, 0.015686275f, 1};
    scene_.add(cell);
    window_.draw(scene_);
    Pixel left = window_.atWorld({-15, 0}), right = window_.atWorld({15, 0});
    EXPECT_GT(left.g, left.r + 40) << left;              // the green bar
    EXPECT_TRUE(near(right, {13, 59, 33}, 3)) << right;  // the bare table
    Pixel paper = window_.atWorld({-8.5f, -40});
    EXPECT_GT(paper.r, 220) << paper;
    EXPECT_LT(paper.b, 30) << paper;  // white paper tinted yellow
}

TEST_F(SceneRender, ALabelTooLongForItsButtonShrinksOntoOneLineInsideIt) {
    SceneObject label;
    label.name = "button";
    label.space = Space::Canvas;
    label.position = {540, 960, 0};
    label.width = 330;
    label.height = 130;
    label.text = "PLAY AGAIN AND AGAIN";
    label.fontSize = 50;
    label.textColor = kWhite;
    scene_.add(label);
    window_.draw(scene_);
    // 540 x 960 is half the reference: the box spans x 187..352, y 447..512.
    int inside = 0, outside = 0;
    for (int y = 380; y < 580; ++y) {
        for (int x = 150; x < 390; ++x) {
            Pixel p = window_.at(static_cast<float>(x), static_cast<float>(y));
            bool white = p.r > 200 && p.g > 200 && p.b > 200;
            bool inBox = x >= 187 && x < 353 && y >= 447 && y < 513;
            (inBox ? inside : outside) += white;
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(SceneRender, ASheetOverTheWholeViewHidesWhatIsUnderItUntilItGoes) {
    // A card with a label under the table's gradient laid over the whole canvas (the welcome
    // over the menu): nothing of the card is painted, and when the sheet goes it is drawn.
    SceneObject card = picture("card", Space::Canvas, {540, 960, 0}, 260, 360, "Cards/d7");
    card.text = "UNDER";
    card.fontSize = 60;
    ObjectHandle under = scene_.add(card);
    ObjectHandle sheet =
        scene_.add(picture("sheet", Space::Canvas, {540, 960, 0}, 1080, 1920, "Extra/background"));
    window_.draw(scene_);
    const std::vector<std::uint32_t> covered = window_.pixels();
    EXPECT_EQ(window_.renderer().assets().textureCount(), 0u);
    EXPECT_EQ(window_.renderer().texts().size(), 0u);

    sheet.hide();
    window_.draw(scene_);
    EXPECT_GT(window_.at(270 - 40, 480 - 60).r, 220);  // the card's white paper
    // Then the card moves: only where it was and where it is are drawn again.
    under.moveTo({700, 1200, 0});
    window_.draw(scene_);
    const std::vector<std::uint32_t> moved = window_.pixels();
    window_.renderer().setPartialRedraw(false);
    window_.draw(scene_);
    EXPECT_EQ(moved, window_.pixels());

    window_.renderer().setPartialRedraw(true);
    under.moveTo({540, 960, 0});
    sheet.show();
    window_.draw(scene_);
    EXPECT_EQ(covered, window_.pixels());
}

TEST_F(SceneRender, APictureOutsideTheViewIsPaintedOnlyOnceItShows) {
    // A card waiting above the view, as a panel does before it slides in.
    ObjectHandle card =
        scene_.add(picture("card", Space::Canvas, {540, -200, 0}, 260, 360, "Cards/d7"));
    window_.draw(scene_);
    EXPECT_EQ(window_.renderer().assets().textureCount(), 0u);
    card.moveTo({540, 100, 0});  // its lower half shows
    window_.draw(scene_);
    EXPECT_EQ(window_.renderer().assets().textureCount(), 1u);
    const std::vector<std::uint32_t> partial = window_.pixels();
    window_.renderer().setPartialRedraw(false);
    window_.draw(scene_);
    EXPECT_EQ(partial, window_.pixels());
    EXPECT_GT(window_.at(270 - 40, 100).r, 220);  // the card's white paper
}

}  // namespace
}  // namespace jl::sdl::test
