// The walk's counter, one step at a time for every direction.
#include "rules/LineWalk.h"

#include <array>

namespace jl::rules {
namespace {

// Only the owner's chips raise a count, and it starts at one: a walk reaches four only along a
// direction with at least three of the owner's chips among its cells.
bool mayReachFour(const Board& board, int start, CellOwner owner, int directions) {
    const std::optional<Player> player = playerOf(owner);
    if (!player) return true;
    const CellSet chips = board.chipsOf(*player);
    for (int i = 0; i < directions; ++i) {
        CellSet along = kWalkCells[start][i] & chips;
        // Two chips taken away and one left: three or more (no popcount on a plain x86-64).
        along.dropLowest();
        along.dropLowest();
        if (!along.empty()) return true;
    }
    return false;
}

}  // namespace

std::optional<WalkHit> walkLines(const Board& board, int start, CellOwner owner,
                                 const WalkRule& rule) {
    if (!mayReachFour(board, start, owner, rule.directions)) return std::nullopt;
    std::array<int, 8> n;
    n.fill(1);
    std::array<bool, 8> reused{};
    std::array<int, 8> remembered;
    remembered.fill(kNone);
    const bool needsCell = rule.remember != WalkRule::Remember::Nothing;
    const auto& reach = kStepsOnBoard[start];
    for (int k = 1; k <= 4; ++k) {
        for (int i = 0; i < rule.directions; ++i) {
            const Direction& dir = kDirections[i];
            if (k > reach[i]) continue;
            const int c = start + k * dir.indexStride;
            const CellOwner here = board.owner(c);
            const bool own = here == owner;
            const bool finished = board.inSequence(c);
            if (here == CellOwner::None) {
                // A free cell neither counts nor breaks; a Jack may go on the first one.
                if (rule.remember == WalkRule::Remember::FirstFreeCell && remembered[i] == kNone)
                    remembered[i] = c;
            } else if (own && finished && !reused[i]) {
                ++n[i];
                reused[i] = true;
            } else if (!own && rule.foreignBreaks && n[i] >= 1) {
                --n[i];
            } else if (own && !finished && n[i] <= 3) {
                ++n[i];
            } else if (!own && !finished && remembered[i] == kNone &&
                       rule.remember == WalkRule::Remember::FirstForeignPlainChip) {
                // Only the first removable foreign chip; a chip of a completed line stays put.
                remembered[i] = c;
            }
            const bool reached = rule.exactlyFour ? n[i] == 4 : n[i] >= 4;
            if (reached && (!needsCell || remembered[i] != kNone))
                return WalkHit{dir.code, remembered[i]};
        }
    }
    return std::nullopt;
}

}  // namespace jl::rules
