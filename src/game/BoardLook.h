// How the match marks its board, the same wherever a part of the match draws on it.
#pragma once

#include "platform/Vec.h"

namespace jl {

// The light on a cell that the selected card may take.
inline constexpr Color kHighlight{1, 0.92156863f, 0.015686275f, 1};
// Where a chip sits on its cell: a little left of and below the cell's centre.
inline constexpr Vec3 kChipOnCell{-0.8f, -1.8f, 0};

}  // namespace jl
