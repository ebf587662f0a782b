// The browser build's entry point: the same screens, renderer and input as the window, driven
// by the browser's animation frames, with the settings in the browser's persistent storage.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSettingsStore.h"
#include "platform/MatchSave.h"
#include "sdl/GameApp.h"
#include "sdl/Options.h"
#include "SyncedMatchSave.h"
#include "SyncedStore.h"

namespace {

using namespace jl;
using namespace jl::sdl;

// The folder the page mounts on the browser's storage before the program starts.
constexpr const char* kDataFolder = "/jackline";

GameApp* game = nullptr;
double lastFrame = 0;
int framesDrawn = 0;

void persist() {
    // Copies the folder to the browser's storage, one copy at a time: a change made while one
    // is on its way is copied right after it. The page counts the copies it finished.
    EM_ASM({
        if (Module.jacklineSyncing) {
            Module.jacklineSyncAgain = true;
            return;
        }
        Module.jacklineSyncing = true;
        function copy() {
            FS.syncfs(false, function(error) {
                if (error) console.error('jackline: the settings were not stored: ' + error);
                else Module.jacklineStored = (Module.jacklineStored || 0) + 1;
                if (Module.jacklineSyncAgain) {
                    Module.jacklineSyncAgain = false;
                    copy();
                } else {
                    Module.jacklineSyncing = false;
                }
            });
        }
        copy();
    });
}

// The page shows why the game cannot start.
void showProblem(const std::string& message) {
    EM_ASM({ if (Module.jacklineFailed) Module.jacklineFailed(UTF8ToString($0)); },
           message.c_str());
}

void frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) game->event(event);
    double now = emscripten_get_now() / 1000.0;
    game->frame(static_cast<float>(now - lastFrame));
    lastFrame = now;
    if (++framesDrawn == 1) EM_ASM({ if (Module.jacklineFirstFrame) Module.jacklineFirstFrame(); });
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
    if (!game || !game->host().scene()) return out.c_str();
    Scene& scene = *game->host().scene();
    const auto [scaleX, scaleY] = game->display().pointScale();
    const float sx = scaleX, sy = scaleY;
    out = "{\"screen\":" + jsonText(game->host().currentScreen()) + ",\"controls\":[";
    bool first = true;
    scene.forEachInOrder([&](ObjectId id, const SceneObject& object) {
        const HitBox* box = game->renderer().hitBoxOf(id);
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
        std::cerr << "jackline: " << parsed.error << "\n";
        showProblem(parsed.error);
        return 1;
    }
    // The canvas takes the whole page; the browser's resizes reach SDL as window resizes.
    Options options = parsed.options;
    options.width = std::max(1, static_cast<int>(EM_ASM_DOUBLE({ return window.innerWidth; })));
    options.height = std::max(1, static_cast<int>(EM_ASM_DOUBLE({ return window.innerHeight; })));
    // The settings and the unfinished match live in the page's folder on the browser's storage.
    const std::string folder = kDataFolder;
    GameApp::Storage storage;
    storage.makeStore = [folder](Log& log) -> std::unique_ptr<SettingsStore> {
        return std::make_unique<web::SyncedStore>(
            std::make_unique<FileSettingsStore>(folder + "/settings.json", log), persist);
    };
    storage.makeMatchSave = [folder](Log& log) -> std::unique_ptr<MatchSave> {
        return std::make_unique<web::SyncedMatchSave>(
            std::make_unique<FileMatchSave>(folder + "/match.json", log), persist);
    };
    game = new GameApp(options);
    // GameApp has written why it cannot start to the error stream (the browser's console).
    if (!game->startInPage(std::move(storage))) {
        showProblem(game->failure());
        return 1;
    }
    lastFrame = emscripten_get_now() / 1000.0;
    // The browser calls a frame at its display's pace; main returns and the page lives on.
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
