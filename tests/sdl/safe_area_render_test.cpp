// A panel fitted into a notched phone's safe area is drawn in its rectangle and tapped there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/SafeAreaMain.h"
#include "sdl/PointerInput.h"

namespace jl::sdl::test {
namespace {

// Global because the host builds the recorder through a factory and the test holds no pointer to
// it. SetUp empties it, so one phone's taps do not show up in the next one's.
std::vector<std::string> g_safeAreaTaps;

class SafeAreaTapRecorder : public Component {
  public:
    using Component::Component;
    void tap(ObjectHandle control) override { g_safeAreaTaps.push_back(control.name()); }
};

// The position is the centre in canvas units. With a height of 80, a control at y 40 starts at 0
// and one at y 1880 ends at 1920, which is how buildEdges makes them touch both edges.
SceneObject control(std::string name, float x, float y) {
    SceneObject o;
    o.name = std::move(name);
    o.space = Space::Canvas;
    o.position = {x, y, 0};
    o.width = 200;
    o.height = 80;
    o.image = "Extra/button";
    o.isControl = true;
    return o;
}

// Controls touching the top and the bottom edge of the reference canvas.
void buildEdges(Scene& scene) {
    SceneObject root;
    root.name = "Canvas";
    root.space = Space::Canvas;
    root.canvasMatch = 0.0f;
    root.layoutRect = LayoutRect{};
    // Added first, because its handle is the parent of both controls; as its children they follow
    // it when it is fitted.
    ObjectHandle canvas = scene.add(root);
    scene.add(control("top", 540, 40), canvas);
    scene.add(control("bottom", 540, 1880), canvas);
}

// Half of 1080x1920, so one window pixel is two canvas units.
constexpr int kWidth = 540, kHeight = 960;

class SafeAreaRender : public ::testing::TestWithParam<SimDevice> {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the body can rely on an
        // open screen.
        ASSERT_TRUE(window_.ready()) << window_.error();
        g_safeAreaTaps.clear();
        const SimulatedDevice* device = findSimulatedDevice(GetParam());
        ASSERT_NE(device, nullptr);
        Rect n = device->safeArea[0];  // held upright, as the window is
        platform_.device.width = kWidth;
        platform_.device.height = kHeight;
        // The device lists its safe area as fractions, scaled here to this window: a height of 0.9
        // becomes 864 pixels. It must be set before the screen opens, so that the fitting finds
        // it.
        platform_.device.safe = {n.x * kWidth, n.y * kHeight, n.width * kWidth, n.height * kHeight};
        // The scene builder comes first, then the component factories. The name given to
        // SafeAreaMain has to match the root's name in buildEdges.
        host_.registerScreen(
            "Edges", {buildEdges,
                      {[](ScreenContext& c) { return std::make_unique<SafeAreaMain>(c, "Canvas"); },
                       [](ScreenContext& c) { return std::make_unique<SafeAreaTapRecorder>(c); }}});
        host_.open("Edges");
        // The test reads both pixels and hit boxes from this frame, so it is drawn after the
        // screen has opened.
        window_.draw(*host_.scene());
    }
    void tapAtCentreOf(const HitBox& box) {
        input_.press(box.rect.x + box.rect.w / 2, box.rect.y + box.rect.h / 2);
        input_.release(box.rect.x + box.rect.w / 2, box.rect.y + box.rect.h / 2);
    }

    TestWindow window_{kWidth, kHeight};
    HeadlessPlatform platform_;
    // Members are built in the order they are declared: the host needs the platform's services,
    // and the input below needs both the host and the window's renderer.
    ScreenHost host_{platform_.services};
    PointerInput input_{host_, window_.renderer()};
};

TEST_P(SafeAreaRender, TheCanvasIsDrawnAndTappedInsideItsFittedRectangle) {
    Scene& scene = *host_.scene();
    const auto& layout = scene.find("Canvas").get()->layoutRect;
    ASSERT_TRUE(layout);
    // maxY is a fraction counted from the bottom while pixel rows count from the top: a maxY of
    // 0.95 gives 0.05 * 960 = 48.
    const float fittedTop = (1 - layout->maxY) * kHeight;
    // The margin of 4 also keeps the sample taken 3 pixels above the fitted top inside the window.
    ASSERT_GT(fittedTop, 4) << "the notch leaves the panel's top edge where it was";

    const HitBox* top = window_.renderer().hitBoxOf(scene.find("top").id());
    const HitBox* bottom = window_.renderer().hitBoxOf(scene.find("bottom").id());
    ASSERT_TRUE(top && bottom);
    EXPECT_GE(top->rect.y, fittedTop - 0.5f);
    EXPECT_LE(bottom->rect.y + bottom->rect.h, kHeight + 0.5f);
    // Together with the line before, this holds the lower edge between 958 and 960.5.
    EXPECT_GT(bottom->rect.y + bottom->rect.h, kHeight - 2.0f);  // the panel reaches the bottom
    EXPECT_NEAR(top->rect.x + top->rect.w / 2, kWidth / 2.0f, 1);

    // The picture is where the hit box is: the bare table above the fitted top, the button below.
    const Pixel table{13, 59, 33};
    const float cx = top->rect.x + top->rect.w / 2;
    // Both samples share the button's middle column, one 3 pixels above the fitted top and one 3
    // pixels inside the button.
    Pixel above = window_.at(cx, fittedTop - 3), inside = window_.at(cx, top->rect.y + 3);
    EXPECT_TRUE(near(above, table, 3)) << above;
    EXPECT_FALSE(near(inside, table, 12)) << inside;

    tapAtCentreOf(*top);
    tapAtCentreOf(*bottom);
    // Comparing the whole list also catches a missed tap, a doubled one or a wrong order.
    EXPECT_EQ(g_safeAreaTaps, (std::vector<std::string>{"top", "bottom"}));
}

INSTANTIATE_TEST_SUITE_P(NotchedPhones, SafeAreaRender,
                         ::testing::Values(SimDevice::iPhoneX, SimDevice::iPhoneXsMax),
                         [](const auto& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return std::string(findSimulatedDevice(info.param)->name);
                         });

}  // namespace
}  // namespace jl::sdl::test
