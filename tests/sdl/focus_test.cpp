// Keyboard focus on the game's own screens: which controls a key reaches, their order, the
// arrows' neighbours, and the focus that a tap or a new screen leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "game/CardsDatabase.h"
#include "game/PlayerScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "rules/Geometry.h"
#include "screens/Screens.h"
#include "sdl/FocusRing.h"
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
    std::string cellAt(int index) { return std::to_string(idNoOf(index)); }
    // The human holds only the card of catalogue index `record` and taps it: its free cells
    // light up. The board cells that show that card, in index order.
    std::vector<int> selectOnly(int record) {
        auto& script = *host_.findComponent<PlayerScript>();
        script.setupHand("player1", {record, kNone, kNone, kNone, kNone});
        host_.tapByName("card1");
        draw();
        std::vector<int> cells;
        const auto& cards = host_.findComponent<CardsDatabase>()->cardsList;
        for (int i = 0; i < kBoardCells; ++i) {
            if (cards[i].cardName == cards[record].cardName) cells.push_back(i);
        }
        return cells;
    }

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

// With a card selected, the arrows on the board go from one cell it takes to the next, however
// far apart; from the hand they reach the lit cells; no arrow stops on a cell the card cannot
// take.
TEST_F(Focus, ArrowsJumpBetweenTheCellsTheSelectedCardTakes) {
    open("MainGame");
    const std::vector<int> twins = selectOnly(12);  // a card shown on two cells of the board
    ASSERT_EQ(twins.size(), 2u);
    const std::vector<FocusStop> all = stops();
    int lit = 0;
    for (const FocusStop& s : all) lit += s.lit;
    ASSERT_EQ(lit, 2) << "the selected card's cells are lit";
    const int a = twins[0], b = twins[1];
    const FocusMove towardB = b / 10 > a / 10 ? FocusMove::Down : FocusMove::Right;
    const FocusMove towardA = b / 10 > a / 10 ? FocusMove::Up : FocusMove::Left;
    EXPECT_EQ(nameOf(moveFocus(all, id(cellAt(a)), towardB)), cellAt(b));
    EXPECT_EQ(nameOf(moveFocus(all, id(cellAt(b)), towardA)), cellAt(a));
    const std::string fromHand = nameOf(moveFocus(all, id("card1"), FocusMove::Up));
    EXPECT_TRUE(fromHand == cellAt(a) || fromHand == cellAt(b)) << fromHand;
    for (int from : twins) {
        for (FocusMove move : {FocusMove::Left, FocusMove::Right, FocusMove::Up, FocusMove::Down}) {
            ObjectId to = moveFocus(all, id(cellAt(from)), move);
            auto stop = std::find_if(all.begin(), all.end(),
                                     [&](const FocusStop& s) { return s.id == to; });
            ASSERT_NE(stop, all.end());
            EXPECT_TRUE(!stop->cell || stop->lit)
                << cellAt(from) << " move " << static_cast<int>(move) << " to " << nameOf(to);
        }
    }
}

// A panel that opens over the focused cell takes the focus to its own first control, so the
// ring is never left behind it; when the panel closes the focus goes back to the cell. A card
// hidden for a moment keeps the focus (and shows no ring meanwhile).
TEST_F(Focus, APanelTakesTheFocusAndGivesItBackWhenItCloses) {
    open("MainGame");
    KeyboardFocus focus;
    ASSERT_TRUE(focus.focusNamed(scene(), hits(), screen(), cell(4, 4)));
    scene().find("quitGame").show();
    for (int i = 0; i < 40; ++i) host_.frame(1.0f / 60);
    draw();
    focus.follow(scene(), hits(), screen());
    EXPECT_EQ(nameOf(focus.focused(scene())), "quitCancel");
    auto ring = focus.ring(scene(), hits());
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->x, window_.renderer().hitBoxOf(id("quitCancel"))->rect.x);

    scene().find("quitGame").hide();
    draw();
    focus.follow(scene(), hits(), screen());
    EXPECT_EQ(nameOf(focus.focused(scene())), cell(4, 4));

    ASSERT_TRUE(focus.focusNamed(scene(), hits(), screen(), "card2"));
    scene().find("card2").hide();
    draw();
    focus.follow(scene(), hits(), screen());
    EXPECT_FALSE(focus.ring(scene(), hits()));
    scene().find("card2").show();
    draw();
    focus.follow(scene(), hits(), screen());
    EXPECT_EQ(nameOf(focus.focused(scene())), "card2");
}

// The new chip's flourish covers the store and has no control of its own: while it plays no
// ring shows (none is left on the design under it), and afterwards the focus is back.
TEST_F(Focus, UnderACoverWithoutControlsNoRingShowsUntilItGoes) {
    platform_.store->setInt("Seq Level", 5);
    platform_.store->setInt("Seq Playercoins", 5000);
    open("Store");
    KeyboardFocus focus;
    ASSERT_TRUE(focus.focusNamed(scene(), hits(), screen(), "Chip3"));
    host_.tapByName("Chip3");
    for (int i = 0; i < 30; ++i) host_.frame(1.0f / 60);  // the flourish has grown
    draw();
    ASSERT_TRUE(scene().find("chipSelectionAnim").isActiveInHierarchy());
    focus.follow(scene(), hits(), screen());
    EXPECT_FALSE(focus.ring(scene(), hits()));
    for (int i = 0; i < 200; ++i) host_.frame(1.0f / 60);
    draw();
    focus.follow(scene(), hits(), screen());
    EXPECT_EQ(nameOf(focus.focused(scene())), "Chip3");
    EXPECT_TRUE(focus.ring(scene(), hits()));
}

// The ring reads on what it lies on: on a lit (yellow) cell, on a white card and on a button
// of the interface, at phone and at full size. Of its two bands one always has at least the
// contrast asked of a focus mark (3 to 1 in relative luminance, so in greyscale too) with the
// picture there, and neither is the yellow of the game's own marks.
TEST(FocusRingLook, OneBandStandsOutOnLitCellsWhiteCardsAndButtons) {
    auto luminance = [](Pixel p) {
        auto linear = [](int c) {
            const double v = c / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
    };
    auto contrast = [&](Pixel a, Pixel b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    for (auto [width, height] :
         {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{540, 1170}}) {
        // Plain names: the pixel reader below captures them, which a structured binding of this
        // C++ may not be.
        const int w = width, h = height;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        TestWindow window(w, h);
        ASSERT_TRUE(window.ready()) << window.error();
        HeadlessPlatform platform;
        sizeDevice(platform.device, w, h);
        ScreenHost host(platform.services);
        registerScreens(host);
        host.open("MainGame");
        host.frame(1.0f / 60);
        auto& script = *host.findComponent<PlayerScript>();
        script.setupHand("player1", {12, 3, 25, 40, 60});
        host.tapByName("card1");
        window.draw(*host.scene());
        const auto& cards = host.findComponent<CardsDatabase>()->cardsList;
        int lit = -1, plain = -1;
        for (int i = 0; i < kBoardCells; ++i) {
            if (cards[i].cardName == cards[12].cardName) lit = i;
            if (plain < 0 && i % 10 > 0 && i % 10 < 9 && cards[i].cardName != cards[12].cardName)
                plain = i;
        }
        ASSERT_GE(lit, 0);
        const int t = focusRingThickness(static_cast<float>(h));
        for (const std::string& target :
             {std::to_string(idNoOf(lit)), std::to_string(idNoOf(plain)), std::string("card3"),
              std::string("exitGame")}) {
            SCOPED_TRACE(target);
            const HitBox* box = window.renderer().hitBoxOf(host.scene()->findActive(target).id());
            ASSERT_NE(box, nullptr);
            const PixelRect r = box->rect;
            // Halfway down the left edge: the light band just outside it, the dark one inside.
            const float y = r.y + r.h / 2, outerX = r.x - t / 2.0f, innerX = r.x + t / 2.0f;
            const Pixel underOuter = window.at(outerX, y), underInner = window.at(innerX, y);
            window.renderer().redrawAll();
            window.renderer().draw(*host.scene(), {});
            drawFocusRing(window.display().renderer(), r, t);
            const std::vector<std::uint32_t> pixels = window.display().readPixels();
            window.display().present();
            auto at = [&](float x) {
                const std::uint32_t p =
                    pixels.at(static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x));
                return Pixel{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                             static_cast<int>(p & 0xff)};
            };
            const Pixel outer = at(outerX), inner = at(innerX);
            const double standsOut =
                std::max(contrast(outer, underOuter), contrast(inner, underInner));
            EXPECT_GE(standsOut, 3.0) << "outer " << outer << " on " << underOuter << ", inner "
                                      << inner << " on " << underInner;
            const Pixel markYellow{255, 235, 4};
            EXPECT_FALSE(near(outer, markYellow, 80)) << outer;
            EXPECT_FALSE(near(inner, markYellow, 80)) << inner;
            window.draw(*host.scene());
        }
    }
}

}  // namespace
}  // namespace jl::sdl::test
