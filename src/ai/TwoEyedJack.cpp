// Where a two-eyed Jack of the computer goes: the free cell that completes four of five.
#include <algorithm>
#include <array>

#include "ai/ComputerPlayer.h"
#include "rules/Geometry.h"

namespace jl {

namespace {

// The computer walks only seven of the eight directions: there is no up-right walk, so a rising
// diagonal is seen only from its upper end.
constexpr int kTwoEyedWalks = 7;

struct Walk {
    int n = 1;  // the start chip counts, whatever its status
    bool reusedSequenceChip = false;
    int freeCell = kNone;
};

void stepWalk(Walk& walk, const Cards& cell, int c, std::string_view player) {
    const bool own = cell.playerName == player;
    const bool free = cell.playerName.empty();
    if (!walk.reusedSequenceChip && cell.status == "S" && own) {
        ++walk.n;
        walk.reusedSequenceChip = true;
    } else if (walk.n >= 1 && !own && !free) {
        --walk.n;
    } else if (walk.freeCell == kNone && free) {
        // Only the first free cell of a walk can take the Jack; later ones count for nothing.
        walk.freeCell = c;
    } else if (walk.n <= 3 && cell.status == "R" && own) {
        ++walk.n;
    }
}

}  // namespace

std::optional<int> chooseTwoEyedJackCell(const std::vector<Cards>& cards, std::string_view player) {
    const int cells = std::min<int>(kBoardCells, static_cast<int>(cards.size()));
    for (int s = 0; s < cells; ++s) {
        if (cards[s].playerName != player) continue;
        std::array<Walk, kTwoEyedWalks> walks{};
        for (int k = 1; k <= 4; ++k) {
            for (int i = 0; i < kTwoEyedWalks; ++i) {
                const Direction& dir = kDirections[i];
                if (!stepOnBoard(s, dir, k)) continue;
                const int c = s + k * dir.indexStride;
                if (c >= cells) continue;
                stepWalk(walks[i], cards[c], c, player);
                if (walks[i].n >= 4 && walks[i].freeCell != kNone) return walks[i].freeCell;
            }
        }
    }
    return std::nullopt;
}

}  // namespace jl
