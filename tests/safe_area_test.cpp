// Fitting interface panels into the safe area, the simulated devices of the preview, and the
// tablet rule on the screens that apply it.
#include <gtest/gtest.h>

#include <memory>

#include "app/ScreenHost.h"
#include "layouts/LayoutKit.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/SafeAreaMain.h"
#include "screens/Screens.h"

namespace jl {
namespace {

// One case: the device as the component sees it and the anchors it should produce. `safe` is x, y,
// width, height in pixels, while `expected` is minX, minY, maxX, maxY as fractions of the screen.
// A safe area of {30, 100, 1020, 2200} on 1080 pixels thus ends at (30 + 1020) / 1080. The tests
// fill this struct by position, so the order of the fields matters.
struct Fit {
    const char* name;
    int width, height;
    Rect safe;
    const char* screen = "Other";
    bool conformY = true;
    LayoutRect expected;
};

// A panel with a layout rectangle on a screen of the given name, fitted by its component.
class Panel {
  public:
    // Sets up the device and registers the screen but opens nothing, so a test can still change
    // the platform or the simulated device before open().
    explicit Panel(const Fit& fit, bool hasLayoutRect = true) : host(platform.services) {
        platform.device.width = fit.width;
        platform.device.height = fit.height;
        platform.device.safe = fit.safe;
        // Copied because the factory below runs at open(), when the Fit may be gone: several tests
        // pass a temporary that ends with the constructor call.
        bool conformY = fit.conformY;
        host.registerScreen(fit.screen,
                            {[hasLayoutRect](Scene& scene) {
                                 SceneObject panel = canvas("Panel", 540, 960);
                                 // These anchors differ from every fitted result in the table, so
                                 // a panel that was left alone can be told from one that was
                                 // fitted.
                                 if (hasLayoutRect)
                                     panel.layoutRect = LayoutRect{0.1f, 0.1f, 0.9f, 0.9f};
                                 scene.add(panel);
                             },
                             {[conformY](ScreenContext& c) {
                                 auto fit = std::make_unique<SafeAreaMain>(c, "Panel");
                                 fit->ConformY = conformY;
                                 fit->Logging = true;
                                 return fit;
                             }}});
        screen = fit.screen;
    }
    void open() { host.open(screen); }
    ObjectHandle panel() { return host.scene()->find("Panel"); }
    // Needs an opened screen whose panel still exists and has a layout rectangle; nothing is
    // checked here. The test of the removed panel asks panel() instead.
    LayoutRect anchors() { return *panel().get()->layoutRect; }

    // Declared before the host, which is built from its services, so it is constructed first and
    // destroyed last.
    HeadlessPlatform platform;
    ScreenHost host;
    std::string screen;
};

void expectAnchors(const LayoutRect& actual, const LayoutRect& expected) {
    EXPECT_FLOAT_EQ(actual.minX, expected.minX);
    EXPECT_FLOAT_EQ(actual.minY, expected.minY);
    EXPECT_FLOAT_EQ(actual.maxX, expected.maxX);
    EXPECT_FLOAT_EQ(actual.maxY, expected.maxY);
}

// A safe area shorter than the screen has its top edge raised by 75 pixels on DemoMainGame and by
// 40 on other screens: 2300 of 2400 becomes 2375 or 2340. One of full height gets no lift, so its
// top stays at 1.
TEST(SafeAreaMain, AnchorsForEachSafeArea) {
    const Fit fits[] = {
        {"full screen", 1080, 1920, {0, 0, 1080, 1920}, "Other", true, {0, 0, 1, 1}},
        {"short safe area on the tutorial",
         1080,
         2400,
         {0, 0, 1080, 2300},
         "DemoMainGame",
         true,
         {0, 0, 1, (75 + 2300) / 2400.0f}},
        {"short safe area elsewhere",
         1080,
         2400,
         {0, 0, 1080, 2300},
         "MainMenu",
         true,
         {0, 0, 1, (40 + 2300) / 2400.0f}},
        // The bottom inset is not applied: the panel still reaches the bottom edge.
        {"inset at the bottom",
         1080,
         1920,
         {0, 60, 1080, 1800},
         "Other",
         true,
         {0, 0, 1, (60 + 40 + 1800) / 1920.0f}},
        {"full height without ConformY",
         1080,
         2400,
         {30, 100, 1020, 2200},
         "Other",
         false,
         {30 / 1080.0f, 0, 1050 / 1080.0f, 1}},
        // Nothing to divide by: the panel keeps the layout's anchors.
        {"a screen of 0 pixels", 0, 1920, {0, 0, 0, 1800}, "Other", true, {0.1f, 0.1f, 0.9f, 0.9f}},
    };
    for (const Fit& fit : fits) {
        SCOPED_TRACE(fit.name);
        Panel panel(fit);
        panel.open();
        expectAnchors(panel.anchors(), fit.expected);
    }
}

TEST(SafeAreaMain, TheLogLineNamesThePanelAndTheAdjustedArea) {
    Panel panel({"short", 1080, 2400, {0, 0, 1080, 2300}, "Other", true, {}});
    panel.open();
    // Stops the test here if nothing was logged, since back() on an empty vector is undefined.
    ASSERT_FALSE(panel.platform.log.lines.empty());
    EXPECT_EQ(panel.platform.log.lines.back(),
              "New safe area applied to Panel: x=0, y=40, w=1080, h=2300 on full extents w=1080, "
              "h=2400");
    auto* fit = panel.host.findComponent<SafeAreaMain>();
    // The stored area is the one after the lift: y goes from 0 to 40, and the height stays 2300.
    EXPECT_EQ(fit->LastSafeArea, (Rect{0, 40, 1080, 2300}));
    EXPECT_EQ(fit->LastScreenSize, (std::array<int, 2>{1080, 2400}));
}

TEST(SafeAreaMain, APanelWithoutALayoutRectangleIsLoggedAndRemoved) {
    Panel panel({"none", 1080, 1920, {0, 0, 1080, 1920}, "Other", true, {}}, false);
    panel.open();
    EXPECT_FALSE(panel.panel());
    ASSERT_FALSE(panel.platform.log.lines.empty());
    EXPECT_EQ(panel.platform.log.lines.front(),
              "Cannot apply the safe area: Panel has no layout rectangle");
}

// In the preview each simulated device's table rectangle, scaled to its screen, is fitted.
TEST(SafeAreaMain, EachSimulatedDeviceInThePreview) {
    for (const SimulatedDevice& device : simulatedDevices()) {
        SCOPED_TRACE(device.name);
        // The 10 by 10 safe area matches no expected result, so the test fails if the component
        // reads the device's own rectangle instead of the table's.
        Panel panel({device.name, device.width, device.height, {0, 0, 10, 10}, "Other", true, {}});
        panel.platform.device.preview = true;
        SafeAreaMain::Sim = device.device;
        panel.open();
        // Sim is static and outlives the panel, so it is reset at once to keep the choice out of
        // later cases and tests.
        SafeAreaMain::Sim = SimDevice::None;
        // Entry 0 is for portrait, entry 1 for landscape; a square screen would take entry 1.
        const Rect n = device.safeArea[device.width < device.height ? 0 : 1];
        const float W = static_cast<float>(device.width), H = static_cast<float>(device.height);
        // Every simulated safe area is shorter than its screen in one orientation or the other.
        float lift = n.height < 1 ? 40 : 0;
        // The table holds fractions, but the lift is in pixels, so the sum is made in pixels and
        // divided by H. With y 0.04 and height 0.9 on 2000 pixels, the top is (80 + 40 + 1800) /
        // 2000 = 0.96.
        expectAnchors(panel.anchors(),
                      {n.x, 0, n.x + n.width, (n.y * H + lift + n.height * H) / H});
        EXPECT_NEAR(panel.anchors().maxX * W, (n.x + n.width) * W, 0.01);
    }
}

// Leaves the preview flag as the headless platform sets it and picks a device anyway; the
// full-screen safe area must still give full anchors.
TEST(SafeAreaMain, TheSimulatedDeviceCountsOnlyInThePreview) {
    Panel panel({"device", 1125, 2436, {0, 0, 1125, 2436}, "Other", true, {}});
    SafeAreaMain::Sim = SimDevice::iPhoneX;
    panel.open();
    SafeAreaMain::Sim = SimDevice::None;
    expectAnchors(panel.anchors(), {0, 0, 1, 1});
}

// Every screen that is fitted carries its safe-area component on its canvas.
TEST(SafeAreaMain, TheFittedScreensFitTheirCanvas) {
    for (const char* id :
         {"MainMenu", "MainGame", "LevelGame", "DemoMainGame", "RandomPlayer", "Profile"}) {
        SCOPED_TRACE(id);
        HeadlessPlatform platform;
        platform.device.width = 1080;
        platform.device.height = 2400;
        platform.device.safe = {0, 0, 1080, 2300};
        ScreenHost host(platform.services);
        registerScreens(host);
        host.open(id);
        const SceneObject* canvasRoot = host.scene()->find("Canvas").get();
        ASSERT_TRUE(canvasRoot && canvasRoot->layoutRect);
        // Made a std::string so that == compares the text; two char pointers would compare
        // addresses.
        float lift = std::string(id) == "DemoMainGame" ? 75 : 40;
        EXPECT_FLOAT_EQ(canvasRoot->layoutRect->maxY, (2300 + lift) / 2400);
    }
}

// The name is tried at the start and at the end of the model, then with a model that lacks it,
// which must give 0. The model is set before open(), when the menu's scene is built.
TEST(TabletRule, AnIPadModelNameAnywhereSetsTheMenuScaler) {
    for (const auto& [model, match] : {std::pair{"iPad Pro", 0.38f}, std::pair{"Apple iPad", 0.38f},
                                       std::pair{"Pixel 3", 0.0f}}) {
        SCOPED_TRACE(model);
        HeadlessPlatform platform;
        platform.device.model = model;
        ScreenHost host(platform.services);
        registerScreens(host);
        host.open("MainMenu");
        EXPECT_FLOAT_EQ(*host.scene()->find("Canvas").get()->canvasMatch, match);
    }
}

}  // namespace
}  // namespace jl
