// The match screens on a phone taller than 9:16: the world fills the screen, the hand keeps to
// the bottom safe edge and the opponents' panels and the pile to the top one, the board stays
// between them with the extra height shared by the two gaps; other shapes keep the 9:16 column,
// and a screen that changes shape is followed both ways.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ScreenHost.h"
#include "layouts/DemoMainGameLayout.h"
#include "layouts/LevelGameLayout.h"
#include "layouts/MainGameLayout.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/SafeAreaMain.h"
#include "screen/TallScreenFit.h"
#include "screens/Screens.h"
#include "state/StoredKeys.h"

namespace jl {
namespace {

constexpr const char* kMatchScreens[] = {"MainGame", "LevelGame", "DemoMainGame"};

void buildLayoutOf(const std::string& screen, Scene& scene) {
    if (screen == "MainGame") buildMainGame(scene);
    if (screen == "LevelGame") buildLevelGame(scene);
    if (screen == "DemoMainGame") buildDemoMainGame(scene);
}

// A screen opened on a device of the given size and safe area, against both opponents.
class Opened {
  public:
    Opened(const std::string& screen, int width, int height, Rect safe) {
        resize(width, height, safe);
        platform.store->setString(keys::kSingleOpponent, "3");
        registerScreens(host);
        host.open(screen);
        host.frame(1.0f / 60);
    }
    void resize(int width, int height, Rect safe) {
        platform.device.width = width;
        platform.device.height = height;
        platform.device.safe = safe;
    }
    Scene& scene() { return *host.scene(); }
    const SceneObject& object(const std::string& name) {
        const SceneObject* o = scene().find(name).get();
        EXPECT_NE(o, nullptr) << name;
        static const SceneObject none;
        return o ? *o : none;
    }
    float top(const std::string& name) { return object(name).position.y + object(name).height / 2; }
    float bottom(const std::string& name) {
        return object(name).position.y - object(name).height / 2;
    }

    HeadlessPlatform platform;
    ScreenHost host{platform.services};
};

Rect fullScreen(int width, int height) {
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

// What the layout puts where, kept by screens that are not taller than 9:16.
TEST(TallScreen, AScreenNoTallerThanNineBySixteenKeepsItsColumn) {
    const std::vector<std::string> names = {
        "background", "handPanel", "card1",      "p2Main",   "p3Main",      "centerCards",
        "seqOverlay", "exitGame",  "showResult", "quitGame", "quitBlocker", "winnerBlocker"};
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{720, 1280}, std::pair{1536, 2048},
                        std::pair{2340, 1080}}) {
        for (const std::string screen : kMatchScreens) {
            SCOPED_TRACE(screen + " at " + std::to_string(w) + "x" + std::to_string(h));
            Opened opened(screen, w, h, fullScreen(w, h));
            EXPECT_EQ(opened.scene().worldView(), WorldView{});
            Scene laidOut;
            buildLayoutOf(screen, laidOut);
            for (const std::string& name : names) {
                const SceneObject& o = opened.object(name);
                const SceneObject& expected = *laidOut.find(name).get();
                EXPECT_EQ(o.position.y, expected.position.y) << name;
                EXPECT_EQ(o.height, expected.height) << name;
            }
        }
    }
}

struct TallCase {
    const char* what;
    int width, height;
    float topInset, bottomInset;  // pixels
};

TEST(TallScreen, TheHandAndThePanelsKeepToTheSafeEdgesAndTheBoardToTheirMiddle) {
    const Rect iPhoneX = simulatedDevices()[0].safeArea[0];
    const TallCase cases[] = {
        {"a 19.5:9 phone", 1080, 2340, 0, 0},
        {"a browser page", 390, 844, 0, 0},
        {"a notched phone", 1125, 2436, (1 - iPhoneX.y - iPhoneX.height) * 2436, iPhoneX.y * 2436},
        {"a notch, a home bar and a short band", 390, 760, 47, 34},
    };
    for (const TallCase& c : cases) {
        for (const std::string screen : kMatchScreens) {
            SCOPED_TRACE(screen + " on " + c.what);
            const Rect safe{0, c.bottomInset, static_cast<float>(c.width),
                            c.height - c.topInset - c.bottomInset};
            Opened opened(screen, c.width, c.height, safe);
            const float unit = static_cast<float>(c.width) / kWorldWidth;
            const WorldView& view = opened.scene().worldView();
            EXPECT_NEAR(view.height() * unit, static_cast<float>(c.height), 0.01f);
            const float safeTop = view.top - c.topInset / unit;
            const float safeBottom = view.bottom + c.bottomInset / unit;
            // The board (at the world's origin) lies in the middle of the safe band.
            EXPECT_NEAR(safeTop + safeBottom, 0, 0.01f);
            const float shift = std::max(0.0f, (safeTop - safeBottom - kWorldHeight) / 2);
            if (c.height == 760) {
                EXPECT_EQ(shift, 0);  // no more than a 9:16 column is safe
            }
            EXPECT_NEAR(opened.bottom("handPanel"), -92 - shift, 0.01f);
            EXPECT_NEAR(opened.top("p2Main"), 82.5f + shift, 0.01f);
            if (shift > 0) {
                // The column's margins to its edges, now to the safe ones.
                EXPECT_NEAR(opened.bottom("handPanel") - safeBottom, 96 - 92, 0.01f);
                EXPECT_NEAR(safeTop - opened.top("p2Main"), 96 - 82.5f, 0.01f);
            }
            EXPECT_NEAR(opened.top("p3Main"), opened.top("p2Main"), 0.01f);
            // The hand's cards go with their panel, the pile with the opponents'.
            EXPECT_NEAR(opened.object("card1").position.y - opened.object("handPanel").position.y,
                        7, 0.01f);
            EXPECT_NEAR(
                opened.object("centerCards").position.y - opened.object("p2Main").position.y, -0.5f,
                0.01f);
            // The extra height is shared by the gap above the board and the one below it.
            const float above = opened.bottom("p2Main") - opened.top("Board");
            const float below = opened.bottom("Board") - opened.top("handPanel");
            EXPECT_NEAR(above - 5, shift, 0.01f);
            EXPECT_NEAR(below - 2.5f, shift, 0.01f);
            // The cloth and the sequence's dark sheet cover the whole world shown.
            for (const char* sheet : {"background", "seqOverlay"}) {
                EXPECT_NEAR(opened.top(sheet), view.top, 0.01f) << sheet;
                EXPECT_NEAR(opened.bottom(sheet), view.bottom, 0.01f) << sheet;
            }
            if (screen == "DemoMainGame") {
                // The tutorial's hint keeps beside the opponent, its pointers over the hand.
                EXPECT_NEAR(opened.top("demoStepPanel") - opened.top("p2Main"), 95 - 82.5f, 0.01f);
                EXPECT_NEAR(
                    opened.object("demoHand1").position.y - opened.object("card1").position.y,
                    11.5f + 6.25f, 0.01f);
            }
        }
    }
}

// Everything but the cards of the deal, which are on their way from the pile to the hand; both
// scenes are the same screen after the same frames, so their objects come in the same order.
void expectSameLayout(Scene& seen, Scene& expected) {
    auto listed = [](Scene& scene) {
        std::vector<const SceneObject*> all;
        scene.forEachInOrder([&](ObjectId, const SceneObject& o) { all.push_back(&o); });
        return all;
    };
    const std::vector<const SceneObject*> a = listed(seen), b = listed(expected);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i]->name, b[i]->name);
        if (a[i]->name.starts_with("dealCard")) continue;
        EXPECT_NEAR(a[i]->position.y, b[i]->position.y, 1e-3f) << a[i]->name;
        EXPECT_NEAR(a[i]->height, b[i]->height, 1e-3f) << a[i]->name;
    }
    EXPECT_GT(a.size(), 300u);
}

TEST(TallScreen, AScreenThatChangesShapeIsFollowedBothWays) {
    for (const std::string screen : kMatchScreens) {
        SCOPED_TRACE(screen);
        Opened resized(screen, 1080, 2340, fullScreen(1080, 2340));
        // The column's screen, then a taller one than at first.
        resized.resize(1080, 1920, fullScreen(1080, 1920));
        resized.host.frame(1.0f / 60);
        Opened column(screen, 1080, 1920, fullScreen(1080, 1920));
        column.host.frame(1.0f / 60);
        EXPECT_EQ(resized.scene().worldView(), WorldView{});
        expectSameLayout(resized.scene(), column.scene());

        resized.resize(1080, 2400, fullScreen(1080, 2400));
        resized.host.frame(1.0f / 60);
        Opened tall(screen, 1080, 2400, fullScreen(1080, 2400));
        tall.host.frame(1.0f / 60);
        EXPECT_EQ(resized.scene().worldView(), tall.scene().worldView());
        expectSameLayout(resized.scene(), tall.scene());
    }
}

// The fit follows the values its inputs compare as: a zero's sign changes nothing, and a NaN in
// the safe area never equals what was applied, so the fit is asked again every frame.
TEST(TallScreen, TheSafeAreaIsComparedByValue) {
    Opened opened("MainGame", 1080, 2340, fullScreen(1080, 2340));
    const TallScreenFit* fit = opened.host.findComponent<TallScreenFit>();
    ASSERT_NE(fit, nullptr);
    EXPECT_FALSE(fit->nextChange().isNow());
    opened.platform.device.safe = {-0.0f, -0.0f, 1080, 2340};
    EXPECT_FALSE(fit->nextChange().isNow());
    SceneObject* root = opened.scene().find("Canvas").get();
    ASSERT_TRUE(root && root->layoutRect);
    root->layoutRect->minX = -0.0f;
    EXPECT_FALSE(fit->nextChange().isNow());
    root->layoutRect->minX = 0.5f;
    EXPECT_TRUE(fit->nextChange().isNow());
    opened.host.frame(1.0f / 60);
    EXPECT_FALSE(fit->nextChange().isNow());

    opened.platform.device.safe.x = std::nanf("");
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(fit->nextChange().isNow());
        opened.host.frame(1.0f / 60);
    }
}

}  // namespace
}  // namespace jl
