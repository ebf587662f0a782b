// Keyboard play in the game's window, key by key as SDL delivers them: typing into a name
// field, and the focus ring over panels and the board.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "game/PlayerScript.h"
#include "sdl/GameApp.h"

namespace jl::sdl::test {
namespace {

// The window's program on a hidden window with the settings in memory, fed events one by one.
class Window {
  public:
    explicit Window(const std::string& screen) {
        useDummyDrivers();
        Options options;
        options.screen = screen;
        options.mute = true;
        options.seed = 5;
        app_ = std::make_unique<GameApp>(options);
        // The page's start: no data folder, no picture cache, no helper threads.
        started_ = app_->startInPage({});
        if (started_) frames(1);
    }
    ~Window() { app_.reset(); }

    bool started() const { return started_; }
    GameApp& app() { return *app_; }
    ScreenHost& host() { return app_->host(); }
    Scene& scene() { return *host().scene(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) app_->frame(kFrame);
    }
    void key(SDL_Keycode code, const char* text = nullptr, Uint16 mod = KMOD_NONE) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = code;
        down.key.keysym.mod = mod;
        app_->event(down);
        if (text) {
            SDL_Event typed{};
            typed.type = SDL_TEXTINPUT;
            std::strncpy(typed.text.text, text, sizeof typed.text.text - 1);
            app_->event(typed);
        }
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        app_->event(up);
        frames(1);
    }
    // A mouse click at the centre of the object as it was last drawn.
    bool click(const std::string& name) {
        const HitBox* box = app_->renderer().hitBoxOf(scene().findActive(name).id());
        if (!box) return false;
        SDL_Event e{};
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(box->rect.x + box->rect.w / 2);
        e.button.y = static_cast<int>(box->rect.y + box->rect.h / 2);
        e.type = SDL_MOUSEBUTTONDOWN;
        app_->event(e);
        e.type = SDL_MOUSEBUTTONUP;
        app_->event(e);
        frames(1);
        return true;
    }

  private:
    std::unique_ptr<GameApp> app_;
    bool started_ = false;
};

// The profile's name field has the typing: a space (refused by the field's rule), Tab and the
// arrows neither move the ring nor press a control, so the name stays and so does the screen.
TEST(Keyboard, KeysTypedIntoTheNameFieldNeverReachTheRing) {
    Window window("Profile");
    ASSERT_TRUE(window.started()) << window.app().failure();
    ASSERT_TRUE(window.click("playerInput"));
    for (const char* letter : {"A", "n", "n"}) window.key(SDLK_a, letter);
    for (int press = 0; press < 2; ++press) {
        window.key(SDLK_SPACE, " ");
        window.key(SDLK_TAB);
        window.key(SDLK_DOWN);
        window.key(SDLK_1, "1");
    }
    window.frames(30);
    EXPECT_EQ(window.host().currentScreen(), "Profile");
    EXPECT_EQ(window.scene().find("playerInput").text(), "Ann11");
    // Enter ends the typing.
    window.key(SDLK_RETURN);
    window.key(SDLK_x, "x");
    EXPECT_EQ(window.scene().find("playerInput").text(), "Ann11");
}

// The ring on the board; Escape opens the quit dialog over it, and the ring goes with the
// focus to the dialog: Enter taps the dialog's close control, not the cell behind it.
TEST(Keyboard, TheRingGoesToTheQuitDialogThatOpensOverIt) {
    Window window("MainGame");
    ASSERT_TRUE(window.started()) << window.app().failure();
    window.frames(10);
    window.key(SDLK_1);  // the ring on the first card of the hand
    window.key(SDLK_UP);
    window.key(SDLK_ESCAPE);
    window.frames(40);  // the dialog has slid in
    ASSERT_TRUE(window.scene().find("quitGame").isActiveInHierarchy());
    window.key(SDLK_RETURN);
    EXPECT_FALSE(window.scene().find("quitGame").isActiveInHierarchy());
    EXPECT_EQ(window.host().currentScreen(), "MainGame");
}

// H rings the hint as the hint control does and Ctrl+Z takes the move back as the undo control
// does; a plain Z does nothing.
TEST(Keyboard, HShowsTheHintAndCtrlZTakesTheMoveBack) {
    Window window("MainGame");
    ASSERT_TRUE(window.started()) << window.app().failure();
    PlayerScript& script = *window.host().findComponent<PlayerScript>();
    window.frames(60);
    ASSERT_TRUE(script.assistReady());
    window.key(SDLK_h, "h");
    ASSERT_NE(script.field("hint"), "none");
    const int turn = script.state.usedCards;
    // The hinted move, made by taps on the card and the cell the rings are on.
    const std::string hint = *script.field("hint");
    const int slot = hint[5] - '0';
    const int cell = std::stoi(hint.substr(hint.find("cell=") + 5));
    ASSERT_LT(cell, 100) << "the first hand of this seed has no dead card";
    ASSERT_TRUE(window.host().tapByName("card" + std::to_string(slot)));
    ASSERT_TRUE(window.host().tapByName(std::to_string(12 * (cell / 10) + cell % 10)));
    ASSERT_TRUE(script.state.p1Played);
    for (int i = 0; i < 60 * 20 && !script.assistReady(); ++i) window.frames(1);
    ASSERT_TRUE(script.assistReady());
    ASSERT_GT(script.state.usedCards, turn);
    window.key(SDLK_z, "z");
    EXPECT_GT(script.state.usedCards, turn);
    window.key(SDLK_z, nullptr, KMOD_LCTRL);
    EXPECT_EQ(script.state.usedCards, turn);
    EXPECT_EQ(script.field("undoUsed"), "1");
}

}  // namespace
}  // namespace jl::sdl::test
