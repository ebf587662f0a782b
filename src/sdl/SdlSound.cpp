// The voice mixer and the device callback.
#include "sdl/SdlSound.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Sound.h"
#include "sdl/Synth.h"

namespace jl::sdl {

namespace {

// Mixes named clips in a fixed set of voices, which the audio device's callback pulls from once
// openDevice has succeeded. The game's calls change voices under the device lock, which keeps the
// callback out meanwhile. Whether a source is playing comes from endTimes_ and the clock that
// advance moves, not from the voices, so the answer is the same without a device. Samples are made
// on the helper thread or on first use, then stay in clips_, where voices point at them.
constexpr int kSampleRate = 48000;

// Holds the device lock for a scope, when there is a device.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};

}  // namespace

SdlSound::~SdlSound() {
    // The helper thread uses clips_ and the callback reads the voices, so both must have ended
    // before the members go. The flag is checked between clips, so the join may wait for one clip
    // to be finished.
    stopPreparing_ = true;
    if (preparing_.joinable()) preparing_.join();
    if (device_) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::openDevice() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.write(std::string("no sound: the audio system did not start (") + SDL_GetError() +
                   ")");
        return false;
    }
    ownsSubsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlSound::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        log_.write(std::string("no sound: no audio device could be opened (") + SDL_GetError() +
                   ")");
        // Balances the init above; clearing the flag keeps the destructor from quitting the
        // subsystem a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlSound::prepareClips() {
    // A thread stays joinable after its work is done, so a second call starts nothing.
    if (!device_ || preparing_.joinable()) return;
    preparing_ = std::thread([this] {
        for (const ClipInfo& info : kClips) {
            if (stopPreparing_) return;
            clip(info.name);
        }
    });
}

const std::vector<float>* SdlSound::clip(std::string_view name) const {
    if (!device_ || knownClipLength(name) <= 0) return nullptr;
    {
        std::lock_guard<std::mutex> lock(clipsMutex_);
        auto it = clips_.find(name);
        if (it != clips_.end()) return &it->second;
    }
    // Synthesized outside the lock: the helper thread may be making another clip meanwhile.
    std::vector<float> samples = synthesizeClip(name, kSampleRate);
    std::lock_guard<std::mutex> lock(clipsMutex_);
    // If the other thread stored this name meanwhile, try_emplace keeps its vector and drops this
    // one. Map entries do not move on later inserts, so the returned pointer stays good.
    return &clips_.try_emplace(std::string(name), std::move(samples)).first->second;
}

std::size_t SdlSound::clipsMade() const {
    std::lock_guard<std::mutex> lock(clipsMutex_);
    return clips_.size();
}

void SdlSound::pauseDevice(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlSound::startVoice(const std::vector<float>* clip, float volume, SoundSourceId source,
                          bool tied) {
    if (!clip || clip->empty()) return;
    DeviceLock lock(device_);
    Voice* slot = nullptr;
    if (tied) {
        for (Voice& v : voices_) {
            if (v.clip && v.tied && v.source == source)
                slot = &v;  // a source plays one clip at a time
        }
    }
    for (Voice& v : voices_) {
        // Takes the first free voice, unless the source's own voice was found above and is to be
        // replaced.
        if (!slot && !v.clip) slot = &v;
    }
    if (!slot) {
        // Every voice busy: the one nearest its end gives way.
        slot =
            &*std::max_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
                // Compares played fractions by cross-multiplying: for a at 500 of 1000 and b at
                // 300 of 400, 500 * 400 < 300 * 1000, so b gives way. No clip is null here, since
                // a free voice would have been taken.
                return a.position * b.clip->size() < b.position * a.clip->size();
            });
    }
    *slot = Voice{clip, 0, volume, source, tied};
}

void SdlSound::play(SoundSourceId source, std::string_view clip, float volume) {
    float length = knownClipLength(clip);
    // An unknown clip leaves what the source is playing untouched.
    if (length <= 0) return;
    endTimes_[source] = now_ + length;
    startVoice(this->clip(clip), volume, source, true);
}

float SdlSound::playOnce(std::string_view clip, float volume) {
    // Untied, so neither stop nor a later play of source 0 cuts it off by its source.
    startVoice(this->clip(clip), volume, 0, false);
    return knownClipLength(clip);
}

bool SdlSound::isPlaying(SoundSourceId source) const {
    auto it = endTimes_.find(source);
    return it != endTimes_.end() && it->second > now_;
}

void SdlSound::stop(SoundSourceId source) {
    endTimes_.erase(source);
    DeviceLock lock(device_);
    for (Voice& v : voices_) {
        if (v.clip && v.tied && v.source == source) v = Voice{};
    }
}

void SdlSound::setVolume(float volume) {
    master_.store(std::clamp(volume, 0.0f, 1.0f));
}

void SdlSound::advance(float deltaTime) {
    now_ += deltaTime;
    std::erase_if(endTimes_, [&](const auto& entry) { return entry.second <= now_; });
}

const std::vector<float>* SdlSound::clipSamples(std::string_view clip) const {
    return this->clip(clip);
}

int SdlSound::activeVoices() const {
    DeviceLock lock(device_);
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

void SdlSound::mixInto(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    float master = master_.load();
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        std::size_t left = v.clip->size() - v.position;
        std::size_t count = std::min<std::size_t>(left, static_cast<std::size_t>(frames));
        const float* source = v.clip->data() + v.position;
        float gain = v.volume * master;
        for (std::size_t i = 0; i < count; ++i) out[i] += source[i] * gain;
        v.position += count;
        // Frees the voice at its end, so a voice in use has samples left at the next call.
        if (v.position >= v.clip->size()) v = Voice{};
    }
    // Clamped only after summing: two voices at 0.7 add up to 1.4 and come out as 1.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SdlSound::callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlSound*>(self)->mixInto(reinterpret_cast<float*>(stream),
                                          bytes / static_cast<int>(sizeof(float)));
}

}  // namespace jl::sdl
