// Sound over one SDL audio device: synthesized clips mixed in a few voices. Whether a source
// is playing follows game time, as in the headless host, so a missing device changes nothing
// but what is heard.
#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Sound.h"

namespace jl {
class Log;
}

namespace jl::sdl {

class SdlSound : public Sound {
  public:
    explicit SdlSound(Log& log) : log_(log) {}
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Opens the audio device. With no device the game runs silent: one log line, false, and
    // every other call still works. Clips are synthesized when first played, or ahead of that
    // by prepareClips; their lengths come from the clip table, so nothing waits for them.
    bool openDevice();
    // Synthesizes the clips not made yet on a helper thread that ends when they are done.
    void prepareClips();
    bool hasDevice() const { return device_ != 0; }
    void pauseDevice(bool paused);

    void play(SoundSourceId source, std::string_view clip, float volume) override;
    float playOnce(std::string_view clip, float volume) override;
    bool isPlaying(SoundSourceId source) const override;
    void stop(SoundSourceId source) override;
    float clipLength(std::string_view clip) const override { return knownClipLength(clip); }
    void setVolume(float volume) override;
    float volume() const { return master_.load(); }
    void advance(float deltaTime) override;

    // For tests: the samples of a clip, synthesized if need be (null before openDevice).
    const std::vector<float>* clipSamples(std::string_view clip) const;
    // How many clips have been synthesized so far.
    std::size_t clipsMade() const;
    int activeVoices() const;
    // Mixes frames of mono output as the device callback does.
    void mixInto(float* out, int frames);

  private:
    struct Voice {
        const std::vector<float>* clip = nullptr;
        std::size_t position = 0;
        float volume = 1;
        SoundSourceId source = 0;
        bool tied = false;  // belongs to a source (not a one-off)
    };
    static constexpr std::size_t kVoices = 16;
    static void callback(void* self, Uint8* stream, int bytes);
    // The clip's samples, synthesized on first use; null for an unknown clip.
    const std::vector<float>* clip(std::string_view name) const;
    void startVoice(const std::vector<float>* clip, float volume, SoundSourceId source, bool tied);

    Log& log_;
    SDL_AudioDeviceID device_ = 0;
    bool ownsSubsystem_ = false;
    // Never erased: voices point into it while the device mixes.
    mutable std::map<std::string, std::vector<float>, std::less<>> clips_;
    mutable std::mutex clipsMutex_;
    std::thread preparing_;
    std::atomic<bool> stopPreparing_{false};
    std::array<Voice, kVoices> voices_{};
    std::map<SoundSourceId, double> endTimes_;
    double now_ = 0;
    std::atomic<float> master_{1};
};

}  // namespace jl::sdl
