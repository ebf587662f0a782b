// The headless sound clock.
#include "platform/headless/HeadlessSound.h"

#include <algorithm>
#include <limits>

namespace jl {

// Keeps a clock of summed frame times and notes for each source when its clip ends; the source
// counts as playing until the clock reaches that time.
void HeadlessSound::play(SoundSourceId source, std::string_view clip, float) {
    played.emplace_back(clip);
    const double end = now_ + clipLength(clip);
    endTimes_[source] = end;
    soonestEnd_ = std::min(soonestEnd_, end);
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
    // soonestEnd_ can be too early, after a stop, a replaced clip or at its initial 0, which costs
    // one needless sweep; it is never too late.
    if (now_ < soonestEnd_) return;
    std::erase_if(endTimes_, [this](const auto& entry) { return entry.second <= now_; });
    soonestEnd_ = std::numeric_limits<double>::infinity();
    for (const auto& entry : endTimes_) soonestEnd_ = std::min(soonestEnd_, entry.second);
}

}  // namespace jl
