// When a screen next changes by itself: at once, after a wait, or only when input comes.
#pragma once

#include <algorithm>
#include <limits>

namespace jl {

// What a part of a screen says, after a frame, about its next frames: "now" while something
// moves (or whenever it cannot tell: that is the safe answer), "after S seconds" of game time
// when a timer of it is the next thing to change, "on input" when nothing changes until a tap,
// a key or a change of the window. The window's loop sleeps through the frames in which
// nothing would change.
class NextChange {
  public:
    static constexpr NextChange now() { return NextChange(0); }
    // A wait of no time (a timer already spent) is now.
    static constexpr NextChange after(double seconds) { return NextChange(std::max(0.0, seconds)); }
    static constexpr NextChange onInput() {
        return NextChange(std::numeric_limits<double>::infinity());
    }

    constexpr bool isNow() const { return wait_ <= 0; }
    constexpr bool onlyOnInput() const { return wait_ == std::numeric_limits<double>::infinity(); }
    // Seconds until the change: 0 for now, infinity for on input.
    constexpr double seconds() const { return wait_; }

    // The sooner of the two: a screen changes when the first of its parts does.
    friend constexpr NextChange soonest(NextChange a, NextChange b) {
        return a.wait_ <= b.wait_ ? a : b;
    }
    friend constexpr bool operator==(NextChange, NextChange) = default;

  private:
    explicit constexpr NextChange(double wait) : wait_(wait) {}
    double wait_;
};

}  // namespace jl
