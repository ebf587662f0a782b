// How the match marks its board, the same wherever a part of the match draws on it.
#pragma once

#include <string_view>

#include "platform/Vec.h"

namespace jl {

// The light on a cell that the selected card may take.
inline constexpr Color kHighlight{1, 0.92156863f, 0.015686275f, 1};
// The marks on the cells the selected card may take and on the chips a one-eyed Jack may take
// away, each named after its cell: "ring_" or "target_" followed by the cell's name.
inline constexpr std::string_view kTakeMarkPrefix = "ring_";
inline constexpr std::string_view kTargetMarkPrefix = "target_";
// Where a chip sits on its cell: a little left of and below the cell's centre.
inline constexpr Vec3 kChipOnCell{-0.8f, -1.8f, 0};

}  // namespace jl
