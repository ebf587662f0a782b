// Sound playback as the game asks for it: sources play named clips; a clip's length is known.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jl {

// A sound source is any screen object that carries a sound; its id tells sources apart.
using SoundSourceId = std::uint64_t;

class Sound {
  public:
    virtual ~Sound() = default;
    // Starts the clip on the source, replacing what the source was playing.
    virtual void play(SoundSourceId source, std::string_view clip, float volume) = 0;
    // Plays the clip once (not tied to a source) and returns its length in seconds.
    virtual float playOnce(std::string_view clip, float volume) = 0;
    virtual bool isPlaying(SoundSourceId source) const = 0;
    virtual void stop(SoundSourceId source) = 0;
    // Length of a clip in seconds; 0 for an unknown clip.
    virtual float clipLength(std::string_view clip) const = 0;
    // Master volume 0..1.
    virtual void setVolume(float volume) = 0;
    // Called once per frame by the host with the frame time.
    virtual void advance(float deltaTime) = 0;
};

// The clips of the game and their lengths in seconds: the synthesizer of the window and the
// headless clock agree on these, so DelayedLoad waits the same in both.
struct ClipInfo {
    std::string_view name;
    float length;
};

inline constexpr ClipInfo kClips[] = {
    {"tap", 0.12f},      {"card", 0.18f},    {"chip", 0.15f},  {"sequence", 1.2f},
    {"countdown", 0.6f}, {"jack", 0.7f},     {"win", 1.6f},    {"loss", 1.4f},
    {"coins", 0.9f},     {"removal", 0.35f}, {"whoosh", 0.3f},
};

float knownClipLength(std::string_view clip);

}  // namespace jl
