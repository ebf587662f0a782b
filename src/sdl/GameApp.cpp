// The program: start-up, the frame loop with pause and clamp, screenshots and the frame bench.
#include "sdl/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "PictureStamp.h"
#include "platform/DataFolderLock.h"
#include "platform/FileSettingsStore.h"
#include "platform/MatchSave.h"
#include "screen/SafeAreaMain.h"
#include "screens/Screens.h"
#include "sdl/FocusRing.h"
#include "sdl/PictureCacheFile.h"
#include "sdl/PngWriter.h"

#include "scenario/Scenario.h"

namespace jl::sdl {

namespace {

// After a stall (a dragged window, a breakpoint) the game resumes with one short frame.
constexpr float kLongestFrame = 0.1f;
constexpr float kFixedFrame = 1.0f / 60.0f;

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Sleeps until input comes or the change is due, and leaves the input in the queue. Input
// ends the sleep no sooner than `earliest`, the display's pace: a mouse moving over the window
// sends hundreds of events a second. A signal to stop (Ctrl-C, a kill) becomes a quit event
// only when the events are next pumped, which each wait does as it starts, and it may wake
// another thread than this one: no single wait lasts longer than a quarter of a second.
void sleepUntil(NextChange next, double earliest) {
    constexpr double kLongestWait = 0.25;
    const double due = secondsNow() + next.seconds();
    for (double left = next.seconds(); left > 0; left = due - secondsNow()) {
        // Rounded up: waking a little late finds the change due, a little early only sleeps again.
        const int ms = static_cast<int>(std::ceil(std::min(left, kLongestWait) * 1000));
        if (!SDL_WaitEventTimeout(nullptr, std::max(1, ms))) continue;
        if (const double early = earliest - secondsNow(); early > 0)
            SDL_Delay(static_cast<Uint32>(std::ceil(early * 1000)));
        return;
    }
}

}  // namespace

int runJackline(const std::vector<std::string>& arguments) {
    ParsedOptions parsed = parseOptions(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "jackline: " << parsed.error << "\n" << usageText();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << usageText();
        return 0;
    }
    int status = GameApp(parsed.options).run();
    SDL_Quit();
    return status;
}

GameApp::~GameApp() {
    // Textures and fonts go before the renderer and the window, the scene before its services.
    input_.reset();
    renderer_.reset();
    display_.reset();
    host_.reset();
}

void GameApp::fail(const std::string& message) {
    failure_ = message;
    std::cerr << "jackline: " << message << "\n";
}

bool GameApp::chooseVideoDriver() {
    if (options_.offscreen()) {
        // Screenshots and the bench draw with the software renderer and show no window.
        if (!isSet("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
        return true;
    }
    if (!isSet("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        fail(
            noDisplayAdvice("there is no display to open the window on (neither DISPLAY nor "
                            "WAYLAND_DISPLAY is set)"));
        return false;
    }
    return true;
}

std::string GameApp::noDisplayAdvice(const std::string& what) {
    return what +
           ".\n"
           "Run it under a virtual display: xvfb-run -s \"-screen 0 1080x1920x24\" ./run play\n"
           "or write a picture without a display: jackline --screenshot shot.png";
}

// Asked for a window, SDL falls back to a driver that shows nothing when the display named in
// DISPLAY does not answer; an invisible game would only spin.
bool GameApp::videoDriverShowsAWindow() {
    if (options_.offscreen() || isSet("SDL_VIDEODRIVER")) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)
        return true;
    const char* named = std::getenv("DISPLAY");
    fail(noDisplayAdvice("no display could be opened" +
                         (named ? std::string(" (DISPLAY is ") + named + ")" : std::string())));
    return false;
}

bool GameApp::start() {
    Storage storage;
    // Screenshots and benches start from a fresh store unless a data folder is named, so they
    // show the same picture on every machine.
    if ((!options_.offscreen() || !options_.dataDir.empty()) && !openDataFolder(storage))
        return false;
    return startWith(std::move(storage));
}

bool GameApp::openDataFolder(Storage& storage) {
    std::string error;
    std::string path = settingsPath(options_.dataDir, error);
    if (path.empty()) {
        fail(error);
        return false;
    }
    // One game at a time on a data folder: a second would write over the first one's file.
    folderLock_ = std::make_unique<DataFolderLock>(std::filesystem::path(path).parent_path());
    if (folderLock_->busy()) {
        fail(folderLock_->problem() +
             "; close that one first, or give this one another folder with --data-dir");
        return false;
    }
    if (!folderLock_->held()) std::cerr << "jackline: " << folderLock_->problem() << "\n";
    // The window presents its first frame before the start's writes (the visit counted, the
    // first level unlocked) cost a durable write: they are held until then. A crash before it
    // loses only what this start wrote, and the next start writes the same again.
    const bool holdStart = !options_.offscreen();
    storage.makeStore = [this, path, holdStart](Log& log) {
        auto store = std::make_unique<FileSettingsStore>(path, log);
        if (holdStart) {
            store->holdWrites();
            heldStore_ = store.get();
        }
        return store;
    };
    // The unfinished match is kept beside the settings, in a file of its own. Its file changes
    // only after the settings it relies on are durable (a forfeit paid before its save goes).
    std::filesystem::path matchSavePath = std::filesystem::path(path).parent_path() / "match.json";
    storage.makeMatchSave = [this, matchSavePath](Log& log) {
        auto save = std::make_unique<FileMatchSave>(matchSavePath, log);
        save->beforeEachChange([this] { writeHeldSettings(); });
        return save;
    };
    return true;
}

bool GameApp::startInPage(Storage storage) {
    inPage_ = true;
    return startWith(std::move(storage));
}

bool GameApp::startWith(Storage storage) {
    std::uint64_t seed = options_.seed.value_or(
        options_.offscreen() ? 1
                             : static_cast<std::uint64_t>(
                                   std::chrono::system_clock::now().time_since_epoch().count()));
    services_ = std::make_unique<Services>(seed, storage.makeStore, *adOutcomeNamed(options_.ads));
    services_->device.setInPage(inPage_);
    if (storage.makeMatchSave) {
        services_->matchSave = storage.makeMatchSave(services_->log);
        services_->platform.matchSave = services_->matchSave.get();
    }
    setUpDevice();
    if (options_.mute) services_->sound.setVolume(0);

    host_ = std::make_unique<ScreenHost>(services_->platform);
    registerScreens(*host_);
    std::string screen = options_.screen;
    if (screen.empty()) screen = host_->hasScreen("MainMenu") ? "MainMenu" : "MainGame";
    if (!host_->hasScreen(screen)) {
        std::string known;
        for (const std::string& id : host_->screenIds()) known += " " + id;
        fail("there is no screen called " + screen + "; the screens are:" + known);
        return false;
    }

    video_ = std::make_unique<VideoSystem>();
    if (!video_->ok()) {
        fail("cannot start the video system: " + video_->error());
        return false;
    }
    if (!inPage_ && !videoDriverShowsAWindow()) return false;
    std::string error;
    Display::Settings settings;
    settings.width = options_.width;
    settings.height = options_.height;
    settings.visible = !options_.offscreen();
    display_ = Display::open(settings, error);
    if (!display_) {
        fail(error);
        return false;
    }
    // A muted game leaves the sound device alone.
    if (!options_.offscreen() && !options_.mute) services_->sound.openDevice();
    if (auto fontError = fonts_.load()) {
        fail(*fontError);
        return false;
    }
    renderer_ = std::make_unique<SceneRenderer>(display_->renderer(), fonts_, services_->log);
    // The page has no cache folder, and no helper thread to write one.
    if (!inPage_) usePictureCache();
    input_ = std::make_unique<PointerInput>(*host_, *renderer_);
    adOverlay_ = std::make_unique<AdOverlay>(services_->ads, fonts_);
    if (const SimulatedDevice* d = findSimulatedDevice(SafeAreaMain::Sim)) {
        auto [dw, dh] = display_->drawableSize();
        adOverlay_->setSimulatedSafeArea(d->safeArea[dw < dh ? 0 : 1]);
    }
    auto [w, h] = display_->drawableSize();
    services_->device.setScreenSize(w, h);
    host_->open(screen);
    return true;
}

int GameApp::run() {
    if (!chooseVideoDriver()) return 1;
    if (!start()) return 1;
    if (options_.benchFrames > 0) return bench();
    if (!options_.screenshot.empty()) return screenshot();
    return play();
}

bool GameApp::render(double time) {
    Scene* scene = host_->scene();
    if (!scene) return false;
    DrawState state{input_->pressed(), input_->editing(), time};
    // What lies on top of the game (a simulated ad, the banner, the preview's dark edges) is
    // drawn over every frame that drew. While an ad covers the screen it counts down, so its
    // frames are drawn; when it goes, the game underneath is drawn whole again.
    const bool covered = adOverlay_->covering();
    if (covered || wasCovered_) renderer_->redrawAll();
    wasCovered_ = covered;
    bool drew = renderer_->draw(*scene, state);
    // The ring lies over the scene; where it moved from, the scene is drawn again.
    const int thickness = focusRingThickness(renderer_->mapping().viewport().h);
    focus_.follow(*scene, renderer_->hits(), renderer_->mapping().viewport());
    const std::optional<PixelRect> box = focus_.ring(*scene, renderer_->hits());
    std::optional<SDL_Rect> ring;
    if (box) ring = focusRingBounds(*box, thickness);
    const bool ringMoved = ring.has_value() != ringDrawn_.has_value() ||
                           (ring && !SDL_RectEquals(&*ring, &*ringDrawn_));
    if (ringMoved) {
        renderer_->redrawAll();
        drew = renderer_->draw(*scene, state);
        ringDrawn_ = ring;
    }
    if (drew && box) drawFocusRing(display_->renderer(), *box, thickness);
    if (drew || covered) {
        auto [w, h] = display_->drawableSize();
        adOverlay_->draw(display_->renderer(), w, h, renderer_->mapping().viewport());
    }
    return drew || covered;
}

void GameApp::handle(const SDL_Event& event, bool& running, bool& paused) {
    switch (event.type) {
        case SDL_QUIT:
            running = false;
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                paused = true;
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                       event.window.event == SDL_WINDOWEVENT_SHOWN ||
                       event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                       event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                paused = false;
                // What was on the window may be gone: the next frame draws all of it.
                renderer_->redrawAll();
            }
            return;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F9 && !event.key.repeat) {
                services_->device.toggleNetwork();
                return;
            }
            if (adTakesEvent(event)) return;
            if (input_->handle(event)) return;
            if (handleFocusKey(event.key)) return;
            if (event.key.repeat) return;
            if (event.key.keysym.sym == SDLK_F11)
                display_->toggleFullscreen();
            else if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                services_->device.setBackKey(true);
            }
            return;
        default:
            if (adTakesEvent(event)) return;
            // A pointer plays the game now: the focus ring goes until the next key moves it.
            if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN)
                focus_.hideRing();
            input_->handle(event);
            return;
    }
}

bool GameApp::handleFocusKey(const SDL_KeyboardEvent& key) {
    Scene* scene = host_->scene();
    if (!scene) return false;
    const std::vector<HitBox>& hits = renderer_->hits();
    const PixelRect& screen = renderer_->mapping().viewport();
    const SDL_Keycode code = key.keysym.sym;
    auto moveBy = [&](FocusMove move) {
        focus_.move(*scene, hits, screen, move);
        return true;
    };
    switch (code) {
        case SDLK_TAB:
            return moveBy((key.keysym.mod & KMOD_SHIFT) ? FocusMove::Previous : FocusMove::Next);
        case SDLK_LEFT:
            return moveBy(FocusMove::Left);
        case SDLK_RIGHT:
            return moveBy(FocusMove::Right);
        case SDLK_UP:
            return moveBy(FocusMove::Up);
        case SDLK_DOWN:
            return moveBy(FocusMove::Down);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            if (key.repeat) return true;
            if (auto target = focus_.activate(*scene, hits, screen)) input_->tap(*target);
            return true;
        default:
            break;
    }
    // H asks for a hint and Ctrl+Z takes a move back: taps on the match's own controls, which
    // refuse or act as a tap would.
    const bool command = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    const char* assistControl = code == SDLK_h && !command && !(key.keysym.mod & KMOD_ALT)
                                    ? "hintButton"
                                : code == SDLK_z && command ? "undoButton"
                                                            : nullptr;
    if (assistControl) {
        if (key.repeat) return true;
        if (auto target = KeyboardFocus::reachableNamed(*scene, hits, screen, assistControl))
            input_->tap(*target);
        return true;
    }
    int slot = 0;
    if (code >= SDLK_1 && code <= SDLK_5) slot = static_cast<int>(code - SDLK_1) + 1;
    if (code >= SDLK_KP_1 && code <= SDLK_KP_5) slot = static_cast<int>(code - SDLK_KP_1) + 1;
    if (slot == 0) return false;
    if (key.repeat) return true;
    if (auto target = focus_.focusNamed(*scene, hits, screen, "card" + std::to_string(slot)))
        input_->tap(*target);
    return true;
}

int GameApp::play() {
    bool running = true, paused = false;
    bool rested = false;  // the last frame found nothing to change, and the loop slept since
    double last = secondsNow();
    const double frameSeconds = 1.0 / display_->refreshRate();
    while (running && !services_->device.quitRequested()) {
        SDL_Event event;
        if (rested) {
            // The time slept reaches the timers before the input that woke the loop is handled,
            // so that a tap lands at its own moment and not at the start of the rest.
            const double now = secondsNow();
            endRest(now - last);
            last = now;
            rested = false;
        }
        while (SDL_PollEvent(&event)) handle(event, running, paused);
        if (paused) {
            // Minimised: nothing runs, nothing is drawn, the sound rests until the window is back.
            services_->sound.pauseDevice(true);
            while (paused && running && SDL_WaitEvent(&event)) handle(event, running, paused);
            services_->sound.pauseDevice(false);
            last = secondsNow();
            continue;
        }
        double now = secondsNow();
        float delta = std::clamp(static_cast<float>(now - last), 0.0f, kLongestFrame);
        last = now;
        const bool first = !firstFrameDrawn_;
        bool drew = advance(delta);
        if (first && options_.firstFrameOnly) {
            // For the start-up bench: when the frame was out, on the monotonic clock.
            std::printf(
                "presented %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                           std::chrono::steady_clock::now().time_since_epoch())
                                           .count()));
            std::fflush(stdout);
            writeHeldSettings();
            renderer_->assets().savePictures();
            return 0;
        }
        // A screen where nothing moves sleeps until input comes or its next timed change is
        // due (a countdown's end, an ad's answer, the caret's blink), and runs no frame between.
        const NextChange next = nextChange();
        if (!running || services_->device.quitRequested()) break;
        if (!next.isNow()) {
            sleepUntil(next, now + frameSeconds);
            rested = true;
            continue;
        }
        // Otherwise the loop sleeps until the next frame is due, waking only for input, so the
        // game runs at the display's pace. A present that waits for the display ends the wait
        // itself; some drivers (virtual displays) say they wait and do not, so the loop keeps
        // the pace even then.
        const double due = now + frameSeconds * (drew && display_->hasVsync() ? 0.9 : 1.0);
        for (double left = due - secondsNow(); left > 0 && running; left = due - secondsNow()) {
            if (!SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(left * 1000)))) continue;
            handle(event, running, paused);
        }
    }
    // Pictures painted one by one since the last write (a banner, a panel) are kept for the
    // next start as well.
    renderer_->assets().savePictures();
    return 0;
}

bool GameApp::advance(float delta) {
    clock_ += delta;
    auto [w, h] = display_->drawableSize();
    services_->device.setScreenSize(w, h);
    auto [sx, sy] = display_->pointScale();
    input_->setPointScale(sx, sy);
    host_->frame(gameTimeOf(delta));
    services_->device.setBackKey(false);
    bool drew = render(clock_);
    if (drew) display_->present();
    if (!firstFrameDrawn_) {
        firstFrameDrawn_ = true;
        if (!options_.firstFrameOnly) afterFirstFrame();
    }
    return drew;
}

NextChange GameApp::nextChange() const {
    if (adOverlay_->covering()) return NextChange::now();
    NextChange next = host_->nextChange();
    if (input_->isEditing()) {
        const double phase = std::fmod(clock_, 1.0);
        next = soonest(
            next, NextChange::after(phase < kCaretShownFor ? kCaretShownFor - phase : 1 - phase));
    }
    return next;
}

void GameApp::endRest(double seconds) {
    resting_ = false;
    clock_ += seconds;
    host_->frameAfterRest(gameTimeOf(static_cast<float>(seconds)));
    services_->device.setBackKey(false);
}

void GameApp::event(const SDL_Event& event) {
    if (resting_) endRest(restedFor_);
    // The page is never minimised as a window is: a hidden tab gets no animation frames.
    bool running = true, paused = false;
    handle(event, running, paused);
}

// The page's frames come at the browser's pace whatever the game does: while nothing changes,
// they only count the time, and the game neither runs nor draws.
void GameApp::frame(float delta) {
    delta = std::clamp(delta, 0.0f, kLongestFrame);
    if (resting_) {
        restedFor_ += delta;
        if (restedFor_ < restFor_) return;
        endRest(restedFor_);
        delta = 0;  // this frame's time went to the rest
    }
    advance(delta);
    const NextChange next = nextChange();
    if (!next.isNow()) {
        resting_ = true;
        restFor_ = next.seconds();
        restedFor_ = 0;
    }
}

void GameApp::usePictureCache() {
    std::string folder = options_.cacheDir;
    // Screenshots and benches without a data folder paint everything, as on a first start.
    if (folder.empty() && (!options_.offscreen() || !options_.dataDir.empty()))
        folder = PictureCacheFile::defaultFolder();
    if (folder.empty()) return;
    renderer_->assets().usePictureFile(std::make_unique<PictureCacheFile>(
        std::filesystem::path(folder) / "pictures.bin", JACKLINE_PICTURE_STAMP, services_->log));
}

void GameApp::writeHeldSettings() {
    if (!heldStore_) return;
    heldStore_->writeHeld();
    heldStore_ = nullptr;
}

void GameApp::afterFirstFrame() {
    // The first frame is out: the start's settings are made durable, the clips are synthesized
    // in the background from now on, and the pictures painted for it are written to the cache
    // file. The page has no helper threads: each clip is made when it first sounds.
    writeHeldSettings();
    if (inPage_) return;
    services_->sound.prepareClips();
    renderer_->assets().savePictures();
}

bool GameApp::playScript() {
    if (options_.script.empty()) return true;
    sim::ScenarioEnvironment environment{
        *host_, services_->random, *services_->store, std::cout, {}};
    // The window's clock and ad service are its own; only the back key can be pressed.
    environment.controls.setBackKey = [this](bool down) { services_->device.setBackKey(down); };
    sim::ScenarioOutcome outcome = sim::runScenarioFile(options_.script, environment);
    if (outcome.status != 0) {
        fail("the script " + options_.script + " stopped: " + outcome.message);
        return false;
    }
    return true;
}

int GameApp::screenshot() {
    if (!playScript()) return 1;
    for (int i = 0; i < options_.frames; ++i) host_->frame(kFixedFrame);
    render(host_->time());
    auto [w, h] = display_->drawableSize();
    std::string error;
    bool written = writeFrame(w, h, error);
    renderer_->assets().savePictures();
    if (!written) {
        fail(error);
        return 1;
    }
    std::cout << "wrote " << options_.screenshot << " (" << w << "x" << h << ", screen "
              << host_->currentScreen() << ")\n";
    return 0;
}

bool GameApp::readFrame(int width, int height, std::vector<std::uint32_t>& pixels,
                        std::string& error) {
    if (!display_->readRows(0, height, pixels) ||
        pixels.size() != static_cast<std::size_t>(width) * height) {
        error = std::string("cannot read the frame back: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool GameApp::writeFrame(int width, int height, std::string& error) {
    // The frame is read back whole before it is presented (the back buffer is undefined after),
    // and encoded once the window has it.
    std::vector<std::uint32_t> pixels;
    bool read = readFrame(width, height, pixels, error);
    display_->present();
    return read && writePng(options_.screenshot, pixels, width, height, &error);
}

int GameApp::bench() {
    if (!playScript()) return 1;
    std::vector<double> whole, drawing;
    long long drawn = 0, layer = 0;
    for (int i = 0; i < options_.benchFrames; ++i) {
        double t0 = secondsNow();
        host_->frame(kFixedFrame);
        double t1 = secondsNow();
        bool drew = render(host_->time());
        double t2 = secondsNow();
        if (drew) display_->present();
        double t3 = secondsNow();
        whole.push_back((t3 - t0) * 1000);
        drawing.push_back((t2 - t1) * 1000);
        drawn += renderer_->lastDrawnArea();
        layer += renderer_->lastLayerArea();
    }
    // As at the end of a game: what was painted is kept for the next run with this cache.
    renderer_->assets().savePictures();
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto [w, h] = display_->drawableSize();
    double worst = *std::max_element(whole.begin(), whole.end());
    std::printf(
        "frames %d at %dx%d (%s renderer): median frame %.3f ms, worst %.3f ms (the first %.3f "
        "ms), median drawing %.3f ms, screens drawn per frame %.2f (still layer %.2f), textures "
        "%zu\n",
        options_.benchFrames, w, h, display_->isSoftware() ? "software" : "accelerated",
        median(whole), worst, whole.front(), median(drawing),
        static_cast<double>(drawn) / options_.benchFrames / (static_cast<double>(w) * h),
        static_cast<double>(layer) / options_.benchFrames / (static_cast<double>(w) * h),
        renderer_->assets().textureCount());
    if (!options_.screenshot.empty()) {
        render(host_->time());
        std::string error;
        if (!writeFrame(w, h, error)) fail(error);
    }
    return 0;
}

}  // namespace jl::sdl
