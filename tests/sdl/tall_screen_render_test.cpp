// The match screens drawn on phones taller than 9:16, with and without a notch and a home bar:
// the camera shows the taller world, the world fills the window, the exit control, the goal line,
// the opponents' panels, the board and the hand stand apart inside the safe band, the dark sheet
// behind a panel covers the whole window, and taps on a hand card and on a lit cell make the move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "game/CardsDatabase.h"
#include "game/PlayerScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "rules/Geometry.h"
#include "screens/Screens.h"
#include "sdl/PngWriter.h"
#include "sdl/PointerInput.h"
#include "state/StoredKeys.h"

namespace jl::sdl::test {
namespace {

struct TallCase {
    const char* name;
    int width, height;
    float topInset, bottomInset;  // pixels
    const char* screen;
};

std::string tallNameOf(const testing::TestParamInfo<TallCase>& info) {
    return std::string(info.param.screen) + "_" + info.param.name;
}

void PrintTo(const TallCase& c, std::ostream* out) {
    *out << c.screen << " at " << c.width << "x" << c.height;
}

bool rectsOverlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A match screen opened on the phone, against both opponents, its deal over.
class TallPhone {
  public:
    explicit TallPhone(const TallCase& c) : window(c.width, c.height) {
        platform.device.width = c.width;
        platform.device.height = c.height;
        platform.device.safe = {0, c.bottomInset, static_cast<float>(c.width),
                                c.height - c.topInset - c.bottomInset};
        platform.store->setString(keys::kSingleOpponent, "3");
        registerScreens(host);
        host.open(c.screen);
        for (int i = 0; i < 180; ++i) host.frame(1.0f / 60);
    }
    bool ready() const { return window.ready(); }
    Scene& scene() { return *host.scene(); }
    // Draws the whole frame, every panel where its slide ends, and lists where everything landed.
    void look() {
        scene().forEachInOrder([&](ObjectId id, const SceneObject& o) {
            if (o.space == Space::Canvas && !o.playingAnimation.empty())
                scene().handle(id).stopAnimation();
        });
        window.renderer().setPartialRedraw(false);
        window.draw(scene());
    }
    const PixelRect* boxOf(const std::string& name) {
        ObjectHandle handle = scene().findActive(name);
        for (const DrawnItem& item : window.renderer().drawn()) {
            if (handle && item.id == handle.id()) return &item.box;
        }
        return nullptr;
    }
    void tapAt(const PixelRect& r) {
        input.press(r.x + r.w / 2, r.y + r.h / 2);
        input.release(r.x + r.w / 2, r.y + r.h / 2);
    }

    HeadlessPlatform platform;
    ScreenHost host{platform.services};
    TestWindow window;
    PointerInput input{host, window.renderer()};
};

class TallRender : public ::testing::TestWithParam<TallCase> {};

TEST_P(TallRender, TheScreenIsFilledAndItsEdgesKeepApartInsideTheSafeBand) {
    const TallCase& c = GetParam();
    TallPhone phone(c);
    ASSERT_TRUE(phone.ready()) << phone.window.error();
    // What the screen shows once it is played: the pile, a level's goal, the tutorial's hint.
    for (const char* shown : {"centerCards", "levelGoalBar", "demoHandMain"}) {
        if (ObjectHandle o = phone.scene().find(shown)) o.show();
    }
    for (const char* covering : {"tutorialScreen", "introDetail", "levelStart"}) {
        if (ObjectHandle o = phone.scene().find(covering)) o.hide();
    }
    phone.look();
    writePng(std::string(JACKLINE_SDL_TEST_OUTPUT) + "/tall_" + tallNameOf({GetParam(), 0}) + ".png",
             phone.window.pixels(), c.width, c.height);
    const PixelRect& v = phone.window.renderer().mapping().viewport();
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.h, c.height);
    EXPECT_EQ(v.w, c.width);

    std::vector<std::pair<std::string, PixelRect>> edges;
    for (const char* name : {"exitGame", "levelGoalBar", "p2Main", "p3Main", "centerCards",
                             "demoStepPanel", "Board", "handPanel"}) {
        if (const PixelRect* box = phone.boxOf(name)) edges.emplace_back(name, *box);
    }
    ASSERT_GE(edges.size(), 5u);
    const float safeTop = c.topInset, safeBottom = c.height - c.bottomInset;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto& [name, box] = edges[i];
        EXPECT_GE(box.y, safeTop - 0.5f) << name << " reaches into the top inset";
        EXPECT_LE(box.y + box.h, safeBottom + 0.5f) << name << " reaches into the bottom inset";
        for (std::size_t j = i + 1; j < edges.size(); ++j)
            EXPECT_FALSE(rectsOverlap(box, edges[j].second)) << name << " on " << edges[j].first;
    }
    // The hand is near the bottom safe edge and the opponent's panel near the top one.
    const PixelRect* hand = phone.boxOf("handPanel");
    const PixelRect* opponent = phone.boxOf("p2Main");
    ASSERT_TRUE(hand && opponent);
    const float unit = static_cast<float>(c.width) / 108;
    EXPECT_NEAR(safeBottom - (hand->y + hand->h), 4 * unit, 1.5f);
    EXPECT_NEAR(opponent->y - safeTop, 13.5f * unit, 1.5f);

    // The quit dialog's sheet darkens the whole window, its panel stays in the middle.
    phone.scene().find("quitGame").show();
    phone.look();
    const PixelRect* sheet = phone.boxOf("quitBlocker");
    ASSERT_NE(sheet, nullptr);
    EXPECT_LE(sheet->y, 0.5f);
    EXPECT_GE(sheet->y + sheet->h, c.height - 0.5f);
    const PixelRect* panel = phone.boxOf("quitPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->y, safeTop);
    EXPECT_LT(panel->y + panel->h, safeBottom);
    for (float y : {1.0f, c.height - 2.0f}) {
        const Pixel corner = phone.window.at(2, y);
        EXPECT_LT(corner.r + corner.g + corner.b, 150) << "not dark at " << y << ": " << corner;
    }
}

TEST(TallTaps, TapsOnAHandCardAndALitCellMakeTheMove) {
    for (const TallCase& c : {TallCase{"540x1170", 540, 1170, 0, 0, "MainGame"},
                              TallCase{"390x844_notched", 390, 844, 47, 34, "MainGame"}}) {
        SCOPED_TRACE(c.name);
        TallPhone phone(c);
        ASSERT_TRUE(phone.ready()) << phone.window.error();
        PlayerScript& match = *phone.host.findComponent<PlayerScript>();
        match.setupHand("player1", {12, 3, 25, 40, 60});
        phone.look();
        const PixelRect* card = phone.boxOf("card1");
        ASSERT_NE(card, nullptr);
        phone.tapAt(*card);
        phone.host.frame(1.0f / 60);
        phone.look();
        const auto& cards = phone.host.findComponent<CardsDatabase>()->cardsList;
        int lit = -1;
        for (int i = 0; i < kBoardCells; ++i) {
            if (cards[i].cardName == cards[12].cardName) lit = i;
        }
        ASSERT_GE(lit, 0);
        const PixelRect* cell = phone.boxOf(std::to_string(idNoOf(lit)));
        ASSERT_NE(cell, nullptr);
        phone.tapAt(*cell);
        EXPECT_EQ(phone.host.findComponent<PlayerScript>()->state.recordOwner(lit),
                  rules::Player::One);
        EXPECT_TRUE(phone.scene().find("coin_" + std::to_string(lit)));
    }
}

// The camera: a 9:16 view keeps the world's origin in the middle of its column, whichever way
// the column's size was rounded; a taller view fills the window from its top to its bottom.
TEST(ViewMapping, AColumnKeepsItsMiddleAndATallViewFillsTheWindow) {
    for (auto [w, h] : {std::pair{1170, 540}, std::pair{540, 960}, std::pair{701, 960}}) {
        const ViewMapping column = ViewMapping::fit(w, h);
        const PixelRect& v = column.viewport();
        EXPECT_FLOAT_EQ(column.world().toPixelY(0), v.y + v.h / 2) << w << "x" << h;
        EXPECT_FLOAT_EQ(column.world().toPixelX(0), v.x + v.w / 2) << w << "x" << h;
    }
    // 540 pixels across are 108 units: 1170 down are 234, here 14 more above the origin.
    const ViewMapping tall = ViewMapping::fit(540, 1170, WorldView{-110, 124});
    EXPECT_EQ(tall.viewport().h, 1170);
    EXPECT_NEAR(tall.world().toPixelY(124), 0, 0.01f);
    EXPECT_NEAR(tall.world().toPixelY(-110), 1170, 0.01f);
    EXPECT_NEAR(tall.world().scale, 5, 1e-4f);
}

std::vector<TallCase> tallCases() {
    std::vector<TallCase> all;
    for (const char* screen : {"MainGame", "LevelGame", "DemoMainGame"}) {
        all.push_back({"540x1170", 540, 1170, 0, 0, screen});
        all.push_back({"390x844", 390, 844, 0, 0, screen});
        // A notch and a home bar, as a phone of today reports them.
        all.push_back({"390x844_notched", 390, 844, 47, 34, screen});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Phones, TallRender, ::testing::ValuesIn(tallCases()), tallNameOf);

}  // namespace
}  // namespace jl::sdl::test
