// Every headless service in one bundle, for tests and the headless tool.
#pragma once

#include <memory>

#include "platform/Platform.h"
#include "platform/AdService.h"
#include "platform/Calendar.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/headless/HeadlessSound.h"
#include "platform/SeededRandom.h"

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
    Platform services{random, *store, sound, device, calendar, ads, log};
};

}  // namespace jl
