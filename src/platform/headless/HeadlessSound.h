// Sound for the headless host: nothing audible, a source plays for its clip's length of game time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Sound.h"

namespace jl {

class HeadlessSound : public Sound {
  public:
    void play(SoundSourceId source, std::string_view clip, float volume) override;
    float playOnce(std::string_view clip, float volume) override;
    bool isPlaying(SoundSourceId source) const override;
    void stop(SoundSourceId source) override;
    float clipLength(std::string_view clip) const override { return knownClipLength(clip); }
    void setVolume(float volume) override { volume_ = volume; }
    void advance(float deltaTime) override;

    // Every clip started, in order, for tests.
    std::vector<std::string> played;

  private:
    double now_ = 0;
    float volume_ = 1;
    std::map<SoundSourceId, double> endTimes_;
    // No source ends before this time: a frame before it has nothing to forget.
    double soonestEnd_ = 0;
};

}  // namespace jl
