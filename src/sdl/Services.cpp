// The services bundle and the place of the settings file.
#include "sdl/Services.h"

#include <SDL.h>

#include <filesystem>

namespace jl::sdl {

namespace {

// Builds the services as one bundle and finds the path of the settings file. Members are made in
// the order the header declares them, so the log exists before makeStore receives it, and the
// platform comes after the services it refers to.
std::unique_ptr<SettingsStore> orInMemory(std::unique_ptr<SettingsStore> store) {
    return store ? std::move(store) : std::make_unique<MemorySettingsStore>();
}

}  // namespace

Services::Services(std::uint64_t seed, const StoreMaker& makeStore, AdOutcome adOutcome)
    : random(seed),
      store(orInMemory(makeStore ? makeStore(log) : nullptr)),
      ads(device, adOutcome),
      platform{random, *store, sound, device, calendar, ads, log, nullptr} {}

std::string settingsPath(const std::string& dataDir, std::string& error) {
    if (!dataDir.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(dataDir, failure);
        // A folder that already exists sets no error, so it passes here.
        if (failure) {
            error = "cannot make the data folder " + dataDir + ": " + failure.message();
            return {};
        }
        return (std::filesystem::path(dataDir) / "settings.json").string();
    }
    char* folder = SDL_GetPrefPath("Jackline", "Jackline");
    if (!folder) {
        error = std::string("cannot find a folder for the settings: ") + SDL_GetError();
        return {};
    }
    // SDL's path ends with a separator, so the file name is appended directly.
    std::string path = std::string(folder) + "settings.json";
    SDL_free(folder);
    return path;
}

}  // namespace jl::sdl
