// The opponents that opponent matching presents: a fixed table of display names and avatars.
#pragma once

#include <array>
#include <string_view>

namespace jl {

struct OpponentEntry {
    std::string_view name;  // a given name in capital letters, 3 to 10 letters
    int avatar;             // 1 to 16: the picture "Extra/seq_icon" + number
};

inline constexpr int kOpponentCount = 520;

// Indexed 0 to 519; a few names occur twice, every avatar about equally often.
extern const std::array<OpponentEntry, kOpponentCount> kOpponentTable;

}  // namespace jl
