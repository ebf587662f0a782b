// Every headless service in one bundle, for tests and the headless tool.
#pragma once

#include <memory>

#include "platform/AdService.h"
#include "platform/Calendar.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/MatchSave.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "platform/SettingsStore.h"
#include "platform/headless/HeadlessSound.h"

namespace jl {

struct HeadlessPlatform {
    explicit HeadlessPlatform(std::uint64_t seed = 1, SettingsStore* externalStore = nullptr)
        : random(seed), store(externalStore ? externalStore : &memoryStore) {}
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    ScriptedRandom random;
    MemorySettingsStore memoryStore;
    SettingsStore* store;
    HeadlessSound sound;
    HeadlessDevice device;
    HeadlessCalendar calendar;
    ScriptedAdService ads;
    MemoryLog log;
    // Matches are saved only where a test or the tool asks for it: services.matchSave =
    // &memorySave.
    MemoryMatchSave memorySave;
    Platform services{random, *store, sound, device, calendar, ads, log, nullptr};
};

}  // namespace jl
