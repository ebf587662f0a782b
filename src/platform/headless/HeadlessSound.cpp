// The headless sound clock.
#include "platform/headless/HeadlessSound.h"

namespace jl {

// Keeps a clock that only advance moves and, for each source, the time its clip ends. play sets
// that time and isPlaying compares it with the clock, while playOnce records the clip without an
// end time.
void HeadlessSound::play(SoundSourceId source, std::string_view clip, float) {
    played.emplace_back(clip);
    endTimes_[source] = now_ + clipLength(clip);
}

float HeadlessSound::playOnce(std::string_view clip, float) {
    played.emplace_back(clip);
    return clipLength(clip);
}

bool HeadlessSound::isPlaying(SoundSourceId source) const {
    auto it = endTimes_.find(source);
    return it != endTimes_.end() && it->second > now_;
}

void HeadlessSound::stop(SoundSourceId source) {
    endTimes_.erase(source);
}

void HeadlessSound::advance(float deltaTime) {
    now_ += deltaTime;
    std::erase_if(endTimes_, [this](const auto& entry) { return entry.second <= now_; });
}

}  // namespace jl
