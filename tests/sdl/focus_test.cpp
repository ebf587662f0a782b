// Keyboard focus on the game's own screens: which controls a key reaches, their order, the
// arrows' neighbours, and the focus that a tap or a new screen leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "game/Board.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"
#include "sdl/KeyboardFocus.h"

namespace jl::sdl::test {
namespace {

class Focus : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(window_.ready()) << window_.error();
        registerScreens(host_);
    }
    void open(const std::string& screen) {
        host_.open(screen);
        draw();
    }
    void draw() {
        host_.frame(1.0f / 60);
        window_.draw(*host_.scene());
    }
    Scene& scene() { return *host_.scene(); }
    const std::vector<HitBox>& hits() { return window_.renderer().hits(); }
    const PixelRect& screen() { return window_.renderer().mapping().viewport(); }
    std::vector<FocusStop> stops() { return focusStops(scene(), hits(), screen()); }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const FocusStop& s : stops()) out.push_back(scene().get(s.id)->name);
        return out;
    }
    ObjectId id(const std::string& name) { return scene().findActive(name).id(); }
    std::string nameOf(ObjectId object) {
        return object.isNone() ? "(none)" : scene().get(object)->name;
    }
    std::string cell(int row, int column) { return std::to_string(idNoOf(row * 10 + column)); }

    TestWindow window_{540, 960};
    HeadlessPlatform platform_;
    ScreenHost host_{platform_.services};
};

TEST_F(Focus, MatchPutsTheInterfaceFirstThenTheBoardRowByRowThenTheHand) {
    open("MainGame");
    std::vector<std::string> order = names();
    auto at = [&](const std::string& name) {
        auto found = std::find(order.begin(), order.end(), name);
        EXPECT_NE(found, order.end()) << name << " is not a stop";
        return found - order.begin();
    };
    // The board cells in reading order, then the hand from the left.
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column + 1 < 10; ++column) {
            EXPECT_LT(at(cell(row, column)), at(cell(row, column + 1))) << row << "," << column;
        }
        if (row + 1 < 10) {
            EXPECT_LT(at(cell(row, 9)), at(cell(row + 1, 0))) << row;
        }
    }
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string card = "card" + std::to_string(slot);
        EXPECT_GT(at(card), at(cell(9, 9))) << card;
        if (slot > 1) {
            EXPECT_GT(at(card), at("card" + std::to_string(slot - 1)));
        }
    }
    // The interface on the canvas comes before the board.
    const SceneObject* first = scene().get(stops().front().id);
    EXPECT_EQ(first->space, Space::Canvas) << first->name;
}

TEST_F(Focus, ArrowsGoToTheNeighbourOnTheBoard) {
    open("MainGame");
    const std::vector<FocusStop> all = stops();
    struct Case {
        int row, column;
        FocusMove move;
        std::string to;
    } cases[] = {
        {4, 4, FocusMove::Right, cell(4, 5)}, {4, 4, FocusMove::Left, cell(4, 3)},
        {4, 4, FocusMove::Up, cell(3, 4)},    {4, 4, FocusMove::Down, cell(5, 4)},
        {0, 9, FocusMove::Right, cell(0, 9)},  // nothing further right: it stays
        {4, 9, FocusMove::Next, cell(5, 0)},  {5, 0, FocusMove::Previous, cell(4, 9)},
    };
    for (const Case& c : cases) {
        ObjectId to = moveFocus(all, id(cell(c.row, c.column)), c.move);
        EXPECT_EQ(nameOf(to), c.to)
            << c.row << "," << c.column << " move " << static_cast<int>(c.move);
    }
    // From the bottom row, down reaches the hand.
    EXPECT_EQ(nameOf(moveFocus(all, id(cell(9, 4)), FocusMove::Down)).rfind("card", 0), 0u);
}

TEST_F(Focus, APanelOverABlockerIsAllThatIsReachableAndTabCyclesIt) {
    open("MainGame");
    scene().find("quitGame").show();
    for (int i = 0; i < 40; ++i) host_.frame(1.0f / 60);  // past its slide
    draw();
    // The close cross sits above the two buttons; the blocker and the board below are gone.
    const std::vector<std::string> expected{"quitCancel", "quitYes", "quitNo"};
    ASSERT_EQ(names(), expected);
    const std::vector<FocusStop> all = stops();
    ObjectId at{};
    std::vector<std::string> forward, backward;
    for (int i = 0; i < 4; ++i) forward.push_back(nameOf(at = moveFocus(all, at, FocusMove::Next)));
    for (int i = 0; i < 3; ++i)
        backward.push_back(nameOf(at = moveFocus(all, at, FocusMove::Previous)));
    EXPECT_EQ(forward, (std::vector<std::string>{"quitCancel", "quitYes", "quitNo", "quitCancel"}));
    EXPECT_EQ(backward, (std::vector<std::string>{"quitNo", "quitYes", "quitCancel"}));

    // A hand slot's number key does not reach under the panel.
    KeyboardFocus focus;
    EXPECT_FALSE(focus.focusNamed(scene(), hits(), screen(), "card1"));
    EXPECT_FALSE(focus.ring(scene(), hits()));
}

TEST_F(Focus, TheMenuSkipsTheHeaderBarAndWhatLiesOffScreen) {
    open("MainMenu");
    // Put away what greets a new player, so the menu itself is on top.
    for (const char* sheet : {"startSheet", "dailyBlocker", "rateBlocker", "continueBlocker"})
        scene().find(sheet).parent().hide();
    draw();
    std::vector<std::string> order = names();
    ASSERT_NE(std::find(order.begin(), order.end(), "singlePlayer"), order.end())
        << ::testing::PrintToString(order);
    for (const char* absent : {"menuHeader", "sound", "singleBlocker"})
        EXPECT_EQ(std::find(order.begin(), order.end(), absent), order.end()) << absent;
    auto at = [&](const std::string& name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    EXPECT_LT(at("setting"), at("singlePlayer"));
    EXPECT_LT(at("singlePlayer"), at("multiPlayer"));
    EXPECT_LT(at("multiPlayer"), at("storeButton"));
    EXPECT_LT(at("storeButton"), at("stats"));
}

TEST_F(Focus, TheRingShowsAfterAKeyHidesOnATapAndANewScreenStartsWithoutFocus) {
    open("MainGame");
    KeyboardFocus focus;
    EXPECT_FALSE(focus.ring(scene(), hits()));
    // Enter with nothing focused shows the focus and taps nothing.
    EXPECT_FALSE(focus.activate(scene(), hits(), screen()));
    ASSERT_TRUE(focus.ring(scene(), hits()));
    ObjectId first = stops().front().id;
    EXPECT_EQ(focus.focused(scene()), first);
    // The next Enter taps it.
    EXPECT_EQ(focus.activate(scene(), hits(), screen()), std::optional<ObjectId>(first));

    ASSERT_TRUE(focus.focusNamed(scene(), hits(), screen(), "card3"));
    auto ring = focus.ring(scene(), hits());
    ASSERT_TRUE(ring);
    const HitBox* card = window_.renderer().hitBoxOf(id("card3"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(ring->x, card->rect.x);
    EXPECT_EQ(ring->y, card->rect.y);

    // A pointer tap hides the ring; the focus stays where it was for the next key.
    focus.hideRing();
    EXPECT_FALSE(focus.ring(scene(), hits()));
    EXPECT_EQ(nameOf(focus.focused(scene())), "card3");
    EXPECT_FALSE(focus.activate(scene(), hits(), screen()));  // shows it again, no tap
    EXPECT_TRUE(focus.ring(scene(), hits()));

    open("MainGame");
    EXPECT_TRUE(focus.focused(scene()).isNone());
    EXPECT_FALSE(focus.ring(scene(), hits()));
}

}  // namespace
}  // namespace jl::sdl::test
