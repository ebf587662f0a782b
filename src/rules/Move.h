// One value for every way a turn is taken, made by the human's taps and by the computer alike.
#pragma once

#include <cstdint>

#include "rules/Geometry.h"

namespace jl::rules {

struct Move {
    enum class Kind : std::uint8_t {
        Place,     // a board card on its free cell, or a two-eyed Jack on any free cell
        Remove,    // a one-eyed Jack takes an opponent's plain chip off `cell`
        Exchange,  // a dead card (no free cell left for it) is swapped; `cell` is unused
    };
    Kind kind = Kind::Place;
    int slot = -1;     // the hand slot of the card used
    int cell = kNone;  // the board cell acted on
    friend bool operator==(const Move&, const Move&) = default;
};

}  // namespace jl::rules
