// The frame clock.
#include "platform/Frame.h"

namespace jl {

Frame FrameClock::next(float deltaTime) {
    if (frames_ == 0)
        smooth_ = deltaTime;
    else
        smooth_ += (deltaTime - smooth_) * 0.2f;
    Frame frame{deltaTime, smooth_, time_, frames_};
    time_ += deltaTime;
    ++frames_;
    return frame;
}

Frame FrameClock::afterRest(float seconds) {
    Frame frame{seconds, seconds, time_, frames_};
    time_ += seconds;
    ++frames_;
    return frame;
}

}  // namespace jl
