// The frame clock.
#include "platform/Frame.h"

namespace jl {

Frame FrameClock::afterRest(float seconds) {
    Frame frame{seconds, seconds, time_, frames_};
    time_ += seconds;
    ++frames_;
    return frame;
}

}  // namespace jl
