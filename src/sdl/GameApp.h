// The game window's program: options, services, the host loop, screenshots and the frame bench.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenHost.h"
#include "platform/DataFolderLock.h"
#include "platform/FileSettingsStore.h"
#include "platform/MatchSave.h"
#include "sdl/AdOverlay.h"
#include "sdl/Display.h"
#include "sdl/Fonts.h"
#include "sdl/KeyboardFocus.h"
#include "sdl/Options.h"
#include "sdl/PointerInput.h"
#include "sdl/SceneRenderer.h"
#include "sdl/Services.h"

namespace jl::sdl {

// Runs the program for the command line (without the program name); returns the exit status.
int runJackline(const std::vector<std::string>& arguments);

class GameApp {
  public:
    explicit GameApp(Options options) : options_(std::move(options)) {}
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    int run();

    // Where the game keeps the player's data: the settings store and the unfinished match.
    // The window keeps both in its data folder; the browser page in its persistent storage.
    struct Storage {
        Services::StoreMaker makeStore;                                 // none: a store in memory
        std::function<std::unique_ptr<MatchSave>(Log&)> makeMatchSave;  // none: no resume
    };
    // The browser page's side: the game starts on the page's canvas with the page's storage,
    // then the page hands it every event and calls frame() once per animation frame.
    bool startInPage(Storage storage);
    void event(const SDL_Event& event);
    // DELTA seconds of the page's clock have passed. (The page's game never quits: a page
    // cannot close its tab.)
    void frame(float delta);
    // For the page's tests: the screens, and how their controls lie on the canvas.
    ScreenHost& host() { return *host_; }
    SceneRenderer& renderer() { return *renderer_; }
    Display& display() { return *display_; }
    // Why the game last could not go on, as it was written to the standard error stream.
    const std::string& failure() const { return failure_; }

  private:
    bool chooseVideoDriver();
    bool videoDriverShowsAWindow();
    static std::string noDisplayAdvice(const std::string& what);
    bool start();
    // The data folder's files, held by this game alone; false (said why) when they cannot be.
    bool openDataFolder(Storage& storage);
    bool startWith(Storage storage);
    int play();
    // The game's frame after its events: the screen's size, the game's time, the drawing;
    // true when something was drawn and presented.
    bool advance(float delta);
    // When the window next changes by itself: the screen's next change, or now while an ad
    // covers the game, or the text caret's next blink.
    NextChange nextChange() const;
    // The frame that ends a rest of `seconds` in which nothing moved (nothing is drawn: the
    // frame that follows draws whatever the timers changed).
    void endRest(double seconds);
    int screenshot();
    int bench();
    // Reads the frame drawn so far back, presents it, then writes it to the screenshot file.
    bool writeFrame(int width, int height, std::string& error);
    bool readFrame(int width, int height, std::vector<std::uint32_t>& pixels, std::string& error);
    bool playScript();
    void handle(const SDL_Event& event, bool& running, bool& paused);
    // Tab, the arrows, Enter, Space and the hand's number keys; true when the key was one.
    bool handleFocusKey(const SDL_KeyboardEvent& key);
    // Brings the window up to date; false when nothing changed (nothing to present).
    bool render(double time);
    void afterFirstFrame();
    // The writes held while the window started are made durable (once; later writes are
    // durable at once).
    void writeHeldSettings();
    // Opens the picture cache file of the options, if any.
    void usePictureCache();
    void fail(const std::string& message);
    // The ads and the device preview (AdOverlay.cpp, GameAppAds.cpp).
    void setUpDevice();
    bool adTakesEvent(const SDL_Event& event);
    float gameTimeOf(float delta);

    Options options_;
    // Held from before the settings file is read until after the store is gone.
    std::unique_ptr<DataFolderLock> folderLock_;
    std::unique_ptr<Services> services_;
    FileSettingsStore* heldStore_ = nullptr;  // the store while it holds the start's writes
    std::unique_ptr<ScreenHost> host_;
    std::unique_ptr<VideoSystem> video_;
    std::unique_ptr<Display> display_;
    FontSet fonts_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<PointerInput> input_;
    std::unique_ptr<AdOverlay> adOverlay_;
    bool wasCovered_ = false;  // an ad covered the last frame drawn
    bool inPage_ = false;      // the browser page runs it: no helper threads, no cache file
    bool firstFrameDrawn_ = false;
    double clock_ = 0;         // seconds of the game's drawing clock
    // The page's rest: since the last frame nothing changes for `restFor_` seconds, and the
    // page's frames have counted `restedFor_` of them without running the game.
    bool resting_ = false;
    double restFor_ = 0, restedFor_ = 0;
    std::string failure_;
    KeyboardFocus focus_;
    std::optional<SDL_Rect> ringDrawn_;  // where the focus ring was last drawn
};

}  // namespace jl::sdl
