// Where a two-eyed Jack of the computer goes: the free cell that completes four of five.
#include "ai/ComputerPlayer.h"
#include "rules/LineWalk.h"

namespace jl {

namespace {

// The computer walks only seven of the eight directions: there is no up-right walk, so a rising
// diagonal is seen only from its upper end. Only the first free cell of a walk can take the
// Jack; later ones count for nothing.
constexpr rules::WalkRule kTwoEyedWalk{7, true, rules::WalkRule::Remember::FirstFreeCell, false};

}  // namespace

std::optional<int> chooseTwoEyedJackCell(const rules::Board& board, rules::Player player) {
    const rules::CellOwner own = rules::ownerOf(player);
    for (int s = 0; s < kBoardCells; ++s) {
        if (board.owner(s) != own) continue;
        if (auto hit = rules::walkLines(board, s, own, kTwoEyedWalk)) return hit->remembered;
    }
    return std::nullopt;
}

}  // namespace jl
