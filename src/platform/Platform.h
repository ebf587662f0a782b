// The platform services a screen's components reach, gathered in one place.
#pragma once

namespace jl {

class AdService;
class Calendar;
class Device;
class Log;
class MatchSave;
class Random;
class SettingsStore;
class Sound;

struct Platform {
    Random& random;
    SettingsStore& store;
    Sound& sound;
    Device& device;
    Calendar& calendar;
    AdService& ads;
    Log& log;
    // Where the unfinished match is kept between runs; none: matches are not saved.
    MatchSave* matchSave = nullptr;
};

}  // namespace jl
