// One frame's timing: the plain and the smoothed frame time, and a clock that makes them.
#pragma once

#include <cstdint>

namespace jl {

struct Frame {
    float deltaTime = 0;        // seconds since the previous frame
    float smoothDeltaTime = 0;  // the same, smoothed over recent frames
    double time = 0;            // game time at the start of this frame
    std::uint64_t index = 0;    // frames run before this one
};

// Turns raw frame times into Frames. The smoothing follows the frame time gently, so that
// flights driven by it do not jerk after one slow frame.
class FrameClock {
  public:
    // Made every frame, so it is kept where its callers can see it.
    Frame next(float deltaTime) {
        if (frames_ == 0)
            smooth_ = deltaTime;
        else
            smooth_ += (deltaTime - smooth_) * 0.2f;
        Frame frame{deltaTime, smooth_, time_, frames_};
        time_ += deltaTime;
        ++frames_;
        return frame;
    }
    // The frame that ends a rest of `seconds` in which nothing moved: its frame time and its
    // smoothed one are the whole rest, and the smoothing goes on afterwards as if it had not
    // been, so that the next flight does not start with a long step.
    Frame afterRest(float seconds);
    // The smoothed frame time so far: what an ordinary frame takes.
    float smoothed() const { return smooth_; }
    double time() const { return time_; }
    std::uint64_t frames() const { return frames_; }

  private:
    double time_ = 0;
    std::uint64_t frames_ = 0;
    float smooth_ = 0;
};

}  // namespace jl
