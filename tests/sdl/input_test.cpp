// Pointer, touch and text input on a small screen of overlapping controls and a name field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sdl/PointerInput.h"

namespace jl::sdl::test {
namespace {

// Sends presses, touches, keys and typed text through PointerInput on a small hand-made screen,
// and checks which controls are tapped and what the text fields hold. Input::SetUp opens the
// screen that buildInputScreen makes and draws it; a test then acts through input_, a tap arrives
// at TapRecorder, and the test reads its name back from g_taps. After changing the scene a test
// calls redraw() before the next click, so that the renderer input_ works with has drawn the new
// state.
std::vector<std::string> g_taps;

// The host creates this from a factory, so the tests hold no pointer to it and read a global list
// instead.
class TapRecorder : public Component {
  public:
    using Component::Component;
    void tap(ObjectHandle control) override { g_taps.push_back(control.name()); }
};

SceneObject canvasControl(std::string name, float x, float y, float w, float h) {
    SceneObject o;
    o.name = std::move(name);
    o.space = Space::Canvas;
    o.position = {x, y, 0};
    o.width = w;
    o.height = h;
    o.image = "Extra/button";
    o.isControl = true;
    return o;
}

// "under" covers x 340 to 740 and "over" 540 to 740, so at y = 500 a click at x = 400 is in the
// first alone and one at x = 680 is in both.
void buildInputScreen(Scene& scene) {
    SceneObject root;
    root.name = "Canvas";
    root.space = Space::Canvas;
    ObjectHandle canvas = scene.add(root);
    scene.add(canvasControl("under", 540, 500, 400, 400), canvas);
    scene.add(canvasControl("over", 640, 500, 200, 200), canvas);  // later, so on top
    SceneObject field = canvasControl("nameField", 540, 1200, 600, 120);
    field.text = "";
    field.textInput = TextInputSpec{6, TextContent::Alphanumeric};
    scene.add(field, canvas);
    SceneObject free = canvasControl("freeText", 540, 1500, 600, 120);
    free.text = "";
    free.isControl = false;
    free.textInput = TextInputSpec{3, TextContent::Standard};
    scene.add(free, canvas);
    SceneObject cell = canvasControl("cell", 540, 1750, 100, 100);
    cell.space = Space::World;
    cell.position = {-40, -80, 0};
    cell.width = cell.height = 10;
    scene.add(cell);
}

class Input : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(window_.ready()) << window_.error();
        // The list outlives the fixture, so taps of an earlier test would still be in it.
        g_taps.clear();
        host_.registerScreen("Input", {buildInputScreen, {[](ScreenContext& c) {
                                           return std::make_unique<TapRecorder>(c);
                                       }}});
        host_.open("Input");
        redraw();
    }
    void redraw(ObjectId pressed = {}) {
        window_.draw(*host_.scene(), {pressed, input_.editing(), 0});
    }
    // Canvas pixels of the reference 1080 x 1920 to window pixels (540 x 960: half).
    void click(float x, float y) {
        input_.press(x / 2, y / 2);
        input_.release(x / 2, y / 2);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, so canvas pixels are divided
    // by the full 1080 x 1920, where mouse() halves them to window pixels. The fixed finger id
    // makes a down and an up belong to the same touch.
    SDL_Event finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 3;
        e.tfinger.x = x / 1080;
        e.tfinger.y = y / 1920;
        return e;
    }
    SDL_Event mouse(Uint32 type, float x, float y, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = static_cast<int>(x / 2);
        e.button.y = static_cast<int>(y / 2);
        return e;
    }

    TestWindow window_{540, 960};
    HeadlessPlatform platform_;
    ScreenHost host_{platform_.services};
    // Declared last because it is built from host_ and window_, and so it is also destroyed before
    // them.
    PointerInput input_{host_, window_.renderer()};
};

TEST_F(Input, ATapGoesToTheTopMostControlUnderThePointer) {
    click(680, 500);   // inside both: the later one is on top
    click(400, 500);   // only "under"
    click(540, 1000);  // nothing there
    click(540 - 40 * 10,
          960 + 80 * 10);  // the world cell at (-40, -80): ten canvas pixels to the unit
    EXPECT_EQ(g_taps, (std::vector<std::string>{"over", "under", "cell"}));
    host_.scene()->find("over").hide();
    redraw();
    click(680, 500);
    EXPECT_EQ(g_taps.back(), "under");
}

TEST_F(Input, APressDarkensTheControlAndOnlyAReleaseInsideTaps) {
    Pixel before = window_.at(200, 250);
    // These are window pixels, so (200, 250) is canvas (400, 500), inside "under" alone.
    input_.press(200, 250);
    EXPECT_EQ(host_.scene()->get(input_.pressed())->name, "under");
    redraw(input_.pressed());
    Pixel pressed = window_.at(200, 250);
    EXPECT_LT(pressed.g, before.g * 0.8) << before << " " << pressed;
    input_.release(20, 20);  // slid off: no tap
    EXPECT_TRUE(g_taps.empty());
    EXPECT_TRUE(input_.pressed().isNone());
}

TEST_F(Input, OneTouchIsOneTapAndSdlsMouseCopiesAreIgnored) {
    EXPECT_TRUE(input_.handle(finger(SDL_FINGERDOWN, 400, 500)));
    EXPECT_FALSE(input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 400, 500, SDL_TOUCH_MOUSEID)));
    EXPECT_TRUE(input_.handle(finger(SDL_FINGERUP, 400, 500)));
    EXPECT_FALSE(input_.handle(mouse(SDL_MOUSEBUTTONUP, 400, 500, SDL_TOUCH_MOUSEID)));
    EXPECT_EQ(g_taps, std::vector<std::string>{"under"});
    // A real mouse click still taps.
    input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 400, 500, 0));
    input_.handle(mouse(SDL_MOUSEBUTTONUP, 400, 500, 0));
    EXPECT_EQ(g_taps.size(), 2u);
}

TEST_F(Input, APressIsDroppedWhenTheScreenChanges) {
    input_.press(200, 250);
    // Reopening builds an equal control at the same spot, so a release matched by place or name
    // alone would tap it.
    host_.open("Input");
    redraw();
    input_.release(200, 250);
    EXPECT_TRUE(g_taps.empty());
}

// The keyboard's Enter taps a control the way a click on it does: a text field takes the
// typing, and another control then ends it.
TEST_F(Input, AKeyboardTapActsAsAClick) {
    Scene& scene = *host_.scene();
    input_.tap(scene.find("nameField").id());
    EXPECT_EQ(g_taps, (std::vector<std::string>{"nameField"}));
    ASSERT_TRUE(input_.isEditing());
    input_.typeText("ab");
    EXPECT_EQ(scene.find("nameField").text(), "ab");
    input_.tap(scene.find("under").id());  // under "over" at its centre, tapped all the same
    EXPECT_EQ(g_taps.back(), "under");
    EXPECT_FALSE(input_.isEditing());
}

TEST_F(Input, ANameFieldTakesLettersAndDigitsUpToItsLimit) {
    click(540, 1200);
    EXPECT_EQ(g_taps, std::vector<std::string>{"nameField"});
    ASSERT_TRUE(input_.isEditing());
    // The field refuses "!" and the space, which leaves "abcd"; of the next text "12" reaches the
    // limit of six and the rest is dropped.
    input_.typeText("ab!c d");
    // The literal is split because a hex escape takes in every hex digit that follows, so "345"
    // would join \xa9.
    input_.typeText(
        "12\xc3\xa9"
        "345");
    EXPECT_EQ(host_.scene()->find("nameField").text(), "abcd12");
    input_.backspace();
    EXPECT_EQ(host_.scene()->find("nameField").text(), "abcd1");
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    EXPECT_TRUE(input_.handle(key));
    EXPECT_FALSE(input_.isEditing());
    input_.typeText("x");
    EXPECT_EQ(host_.scene()->find("nameField").text(), "abcd1");
}

TEST_F(Input, AFreeTextFieldCountsCharactersNotBytesAndAnOutsideTapEndsIt) {
    click(540, 1500);
    ASSERT_TRUE(input_.isEditing());
    EXPECT_TRUE(g_taps.empty());  // a field that is not a control is not tapped
    // The kept text is five bytes but three characters, which is the limit, so the "!" is dropped;
    // backspace then takes off both bytes of the last letter.
    input_.typeText("\xc3\xa9t\xc3\xa9!");
    EXPECT_EQ(host_.scene()->find("freeText").text(), "\xc3\xa9t\xc3\xa9");
    input_.backspace();
    EXPECT_EQ(host_.scene()->find("freeText").text(), "\xc3\xa9t");
    click(20, 20);
    EXPECT_FALSE(input_.isEditing());
}

}  // namespace
}  // namespace jl::sdl::test
