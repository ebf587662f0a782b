// Small boards for the rules and the computers that read them, drawn as ten rows of text.
#pragma once

#include <array>
#include <string_view>

#include "rules/Board.h"

namespace jl::rules {

using Rows = std::array<std::string_view, 10>;

// '.' free, '1' '2' '3' a chip of that player, 'A' 'B' 'C' a chip of a completed line.
inline Board boardFrom(const Rows& rows) {
    Board board;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const char mark = rows[r][c];
            if (mark == '.') continue;
            const bool finished = mark >= 'A' && mark <= 'C';
            const int player = finished ? mark - 'A' : mark - '1';
            board.setCell(10 * r + c, ownerOf(playerAt(player)), finished);
        }
    }
    return board;
}

inline constexpr Rows kEmpty{"..........", "..........", "..........", "..........", "..........",
                             "..........", "..........", "..........", "..........", ".........."};

}  // namespace jl::rules
