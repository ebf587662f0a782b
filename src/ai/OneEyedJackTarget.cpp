// Which chip a one-eyed Jack of the computer removes: an opponent's threat or a blocker.
#include <array>

#include "ai/ComputerPlayer.h"
#include "rules/LineWalk.h"

namespace jl {

namespace {

// A threat is looked for along all eight directions: four chips of the owner within five
// cells of a line, free cells neither counting nor breaking it.
constexpr rules::WalkRule kThreatWalk{8, true, rules::WalkRule::Remember::Nothing, false};
// A blocker only along the first six: a blocker on a diagonal rising to the right is never
// seen. Foreign chips do not break the count; the first removable one is the blocker.
constexpr rules::WalkRule kBlockerWalk{6, false, rules::WalkRule::Remember::FirstForeignPlainChip,
                                       true};

bool inRange(int c) {
    return c >= 0 && c < kBoardCells;
}

// The cells beside x across the line's axis. They are bounded by the catalogue range only,
// not by the board's edge, so x + 1 at the end of a row is the next row's first cell.
std::array<int, 4> crossNeighbours(int x, int code) {
    switch (forwardOf(code)) {
        case 1:
            return {x + 10, x - 10, x + 11, x - 11};
        case 3:
            return {x + 1, x - 1, x + 11, x - 11};
        default:
            return {x + 10, x - 10, x + 1, x - 1};
    }
}

bool supported(const rules::Board& board, int x, int code, rules::CellOwner owner) {
    for (int y : crossNeighbours(x, code)) {
        if (inRange(y) && board.owner(y) == owner) return true;
    }
    return false;
}

bool isCandidate(const rules::Board& board, int x, rules::CellOwner owner) {
    return inRange(x) && !board.inSequence(x) && board.owner(x) == owner;
}

// Of the threat's chips, prefer one that also props up another line of the same opponent.
int refineThreat(const rules::Board& board, int a, int code, Random& random) {
    const rules::CellOwner owner = board.owner(a);
    const int t = direction(code).indexStride;
    // The cells along the threat are not tested for the board's edge either: a threat that
    // ends at the edge may look at a cell of the next row.
    for (int m = 1; m <= 4; ++m) {
        const int x = a + m * t;
        if (isCandidate(board, x, owner) && supported(board, x, code, owner)) return x;
    }
    const int r = random.range(0, 4);
    if (supported(board, a, code, owner)) return a;
    const int x = a + r * t;
    return isCandidate(board, x, owner) ? x : a;
}

}  // namespace

std::optional<int> chooseOneEyedJackTarget(const rules::Board& board, rules::Player player,
                                           Random& random) {
    const rules::CellOwner own = rules::ownerOf(player);
    for (int a = 0; a < kBoardCells; ++a) {
        const rules::CellOwner owner = board.owner(a);
        if (owner != own && owner != rules::CellOwner::None && !board.inSequence(a)) {
            if (auto threat = rules::walkLines(board, a, owner, kThreatWalk)) {
                return refineThreat(board, a, threat->direction, random);
            }
        } else if (owner == own) {
            if (auto blocker = rules::walkLines(board, a, own, kBlockerWalk))
                return blocker->remembered;
        }
    }
    return std::nullopt;
}

}  // namespace jl
