// The platform services of the game window, in one bundle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/AdService.h"
#include "platform/Log.h"
#include "platform/MatchSave.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "platform/SettingsStore.h"
#include "sdl/LocalCalendar.h"
#include "sdl/SdlDevice.h"
#include "sdl/SdlSound.h"
#include "sdl/SimulatedAds.h"

namespace jl::sdl {

struct Services {
    // makeStore gives the settings store (it may log through the bundle's log); none or a null
    // result: a store in memory.
    using StoreMaker = std::function<std::unique_ptr<SettingsStore>(Log&)>;
    Services(std::uint64_t seed, const StoreMaker& makeStore, AdOutcome ads = AdOutcome::Fill);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    StderrLog log;
    // A seeded engine with a queue in front: scenario scripts can queue the draws they need.
    ScriptedRandom random;
    std::unique_ptr<SettingsStore> store;
    SdlSound sound{log};
    SdlDevice device{log};
    LocalCalendar calendar;
    // No real ad service: a simulated one whose ads show as an overlay.
    SimulatedAdService ads;
    Platform platform;
    // The unfinished match's file beside the settings file; none when the settings are in memory.
    std::unique_ptr<MatchSave> matchSave;
};

// The settings file: DIR/settings.json for --data-dir (the folder is made), else the user's
// data folder from SDL. Empty with a reason when neither can be had.
std::string settingsPath(const std::string& dataDir, std::string& error);

}  // namespace jl::sdl
