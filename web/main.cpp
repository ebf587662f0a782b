// The browser build's entry point: the same screens, renderer and input as the window, driven
// by the browser's animation frames, with the settings in the browser's persistent storage.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenHost.h"
#include "platform/FileSettingsStore.h"
#include "screens/Screens.h"
#include "sdl/Display.h"
#include "sdl/Fonts.h"
#include "sdl/Options.h"
#include "sdl/PointerInput.h"
#include "sdl/SceneRenderer.h"
#include "sdl/Services.h"
#include "SyncedStore.h"

namespace {

using namespace jl;
using namespace jl::sdl;

// The folder the page mounts on the browser's storage before the program starts.
constexpr const char* kDataFolder = "/jackline";
constexpr float kLongestFrame = 0.1f;

struct WebGame {
    Options options;
    std::unique_ptr<Services> services;
    std::unique_ptr<ScreenHost> host;
    std::unique_ptr<VideoSystem> video;
    std::unique_ptr<Display> display;
    FontSet fonts;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<PointerInput> input;
    double last = 0, clock = 0;
    int frames = 0;
};

WebGame* game = nullptr;

void persist() {
    // Copies the folder to the browser's storage; the page counts the copies it finished.
    EM_ASM({
        FS.syncfs(false, function(error) {
            if (error) console.error('jackline: the settings were not stored: ' + error);
            else Module.jacklineStored = (Module.jacklineStored || 0) + 1;
        });
    });
}

void fail(const std::string& message) {
    std::cerr << "jackline: " << message << "\n";
    EM_ASM({ if (Module.jacklineFailed) Module.jacklineFailed(UTF8ToString($0)); },
           message.c_str());
}

bool start(WebGame& g) {
    std::string path = std::string(kDataFolder) + "/settings.json";
    Services::StoreMaker makeStore = [path](Log& log) -> std::unique_ptr<SettingsStore> {
        return std::make_unique<web::SyncedStore>(std::make_unique<FileSettingsStore>(path, log),
                                                  persist);
    };
    std::uint64_t seed = g.options.seed.value_or(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    g.services = std::make_unique<Services>(seed, makeStore);
    if (g.options.mute) g.services->sound.setVolume(0);

    g.host = std::make_unique<ScreenHost>(g.services->platform);
    registerScreens(*g.host);
    std::string screen = g.options.screen;
    if (screen.empty()) screen = g.host->hasScreen("MainMenu") ? "MainMenu" : "MainGame";
    if (!g.host->hasScreen(screen)) {
        fail("there is no screen called " + screen);
        return false;
    }
    g.video = std::make_unique<VideoSystem>();
    if (!g.video->ok()) {
        fail("cannot start the video system: " + g.video->error());
        return false;
    }
    // The canvas takes the whole page; the browser's resizes reach SDL as window resizes.
    Display::Settings settings;
    double cssWidth = EM_ASM_DOUBLE({ return window.innerWidth; });
    double cssHeight = EM_ASM_DOUBLE({ return window.innerHeight; });
    settings.width = std::max(1, static_cast<int>(cssWidth));
    settings.height = std::max(1, static_cast<int>(cssHeight));
    std::string error;
    g.display = Display::open(settings, error);
    if (!g.display) {
        fail(error);
        return false;
    }
    if (!g.options.mute) g.services->sound.openDevice();
    if (auto fontError = g.fonts.load()) {
        fail(*fontError);
        return false;
    }
    g.renderer = std::make_unique<SceneRenderer>(g.display->renderer(), g.fonts, g.services->log);
    g.input = std::make_unique<PointerInput>(*g.host, *g.renderer);
    auto [w, h] = g.display->drawableSize();
    g.services->device.setScreenSize(w, h);
    g.host->open(screen);
    g.last = emscripten_get_now() / 1000.0;
    return true;
}

void handle(WebGame& g, const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && !g.input->handle(event)) {
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE ||
                                  event.key.keysym.sym == SDLK_AC_BACK))
            g.services->device.setBackKey(true);
        return;
    }
    g.input->handle(event);
}

void frame() {
    WebGame& g = *game;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(g, event);
    double now = emscripten_get_now() / 1000.0;
    float delta = std::clamp(static_cast<float>(now - g.last), 0.0f, kLongestFrame);
    g.last = now;
    g.clock += delta;
    auto [w, h] = g.display->drawableSize();
    g.services->device.setScreenSize(w, h);
    auto [sx, sy] = g.display->pointScale();
    g.input->setPointScale(sx, sy);
    g.host->frame(delta);
    g.services->device.setBackKey(false);
    if (Scene* scene = g.host->scene()) {
        DrawState state{g.input->pressed(), g.input->editing(), g.clock};
        g.renderer->draw(*scene, state);
    }
    g.display->present();
    if (++g.frames == 1) EM_ASM({ if (Module.jacklineFirstFrame) Module.jacklineFirstFrame(); });
    if (g.services->device.quitRequested()) emscripten_cancel_main_loop();
}

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

// For the page's tests and tools: the screen shown and every control drawn in the last frame,
// with its place in CSS pixels of the page, its picture and its tint, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* jackline_controls() {
    static std::string out;
    out = "{}";
    if (!game || !game->host || !game->host->scene()) return out.c_str();
    WebGame& g = *game;
    Scene& scene = *g.host->scene();
    const auto [scaleX, scaleY] = g.display->pointScale();
    const float sx = scaleX, sy = scaleY;
    out = "{\"screen\":" + jsonText(g.host->currentScreen()) + ",\"controls\":[";
    bool first = true;
    scene.forEachInOrder([&](ObjectId id, const SceneObject& object) {
        const HitBox* box = g.renderer->hitBoxOf(id);
        if (!box || !scene.isActiveInHierarchy(id)) return;
        char numbers[200];
        std::snprintf(numbers, sizeof numbers,
                      "\"x\":%.1f,\"y\":%.1f,\"w\":%.1f,\"h\":%.1f,\"tint\":[%.3f,%.3f,%.3f]",
                      box->rect.x / sx, box->rect.y / sy, box->rect.w / sx, box->rect.h / sy,
                      object.tint.r, object.tint.g, object.tint.b);
        out += std::string(first ? "" : ",") + "{\"name\":" + jsonText(object.name) +
               ",\"image\":" + jsonText(object.image) + "," + numbers + "}";
        first = false;
    });
    out += "]}";
    return out.c_str();
}

int main(int argc, char** argv) {
    ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        fail(parsed.error);
        return 1;
    }
    game = new WebGame;
    game->options = parsed.options;
    if (!start(*game)) return 1;
    // The browser calls a frame at its display's pace; main returns and the page lives on.
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
