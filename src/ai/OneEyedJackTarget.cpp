// Which chip a one-eyed Jack of the computer removes: an opponent's threat or a blocker.
#include <algorithm>
#include <array>
#include <string>

#include "ai/ComputerPlayer.h"
#include "rules/Geometry.h"

namespace jl {

namespace {

// A threat is looked for along all eight directions, a blocker only along the first six:
// a blocker on a diagonal rising to the right is never seen.
constexpr int kThreatWalks = 8;
constexpr int kBlockerWalks = 6;

struct BoardView {
    const std::vector<Cards>& cards;
    int cells;  // board cells present, 100 on a full catalogue

    bool inRange(int c) const { return c >= 0 && c < cells; }
    bool isFree(int c) const { return cards[c].playerName.empty(); }
};

// Four chips of the owner of a within five cells of a line: the direction, or 0.
int threatDirection(const BoardView& board, int a) {
    const std::string& owner = board.cards[a].playerName;
    std::array<int, kThreatWalks> n;
    n.fill(1);
    std::array<bool, kThreatWalks> reused{};
    for (int k = 1; k <= 4; ++k) {
        for (int i = 0; i < kThreatWalks; ++i) {
            const Direction& dir = kDirections[i];
            if (!stepOnBoard(a, dir, k)) continue;
            const int c = a + k * dir.indexStride;
            // Free cells neither count nor break a threat.
            if (!board.inRange(c) || board.isFree(c)) continue;
            const Cards& cell = board.cards[c];
            const bool own = cell.playerName == owner;
            if (!reused[i] && cell.status == "S" && own) {
                ++n[i];
                reused[i] = true;
            } else if (n[i] >= 1 && !own) {
                --n[i];
            } else if (n[i] <= 3 && cell.status == "R" && own) {
                ++n[i];
            }
            if (n[i] >= 4) return dir.code;
        }
    }
    return 0;
}

// An opponent's chip in a line of five where the player holds the other four: its cell.
std::optional<int> blockerCell(const BoardView& board, int a, std::string_view player) {
    std::array<int, kBlockerWalks> n;
    n.fill(1);
    std::array<bool, kBlockerWalks> reused{};
    std::array<int, kBlockerWalks> blocker;
    blocker.fill(kNone);
    for (int k = 1; k <= 4; ++k) {
        for (int i = 0; i < kBlockerWalks; ++i) {
            const Direction& dir = kDirections[i];
            if (!stepOnBoard(a, dir, k)) continue;
            const int c = a + k * dir.indexStride;
            if (!board.inRange(c) || board.isFree(c)) continue;
            const Cards& cell = board.cards[c];
            const bool own = cell.playerName == player;
            if (!reused[i] && cell.status == "S" && own) {
                ++n[i];
                reused[i] = true;
            } else if (n[i] <= 3 && cell.status == "R" && own) {
                ++n[i];
            } else if (blocker[i] == kNone && cell.status == "R" && !own) {
                // Only the first removable foreign chip; a chip of a completed line stays put.
                blocker[i] = c;
            }
            if (n[i] == 4 && blocker[i] != kNone) return blocker[i];
        }
    }
    return std::nullopt;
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

bool supported(const BoardView& board, int x, int code, const std::string& owner) {
    for (int y : crossNeighbours(x, code)) {
        if (board.inRange(y) && board.cards[y].playerName == owner) return true;
    }
    return false;
}

bool isCandidate(const BoardView& board, int x, const std::string& owner) {
    return board.inRange(x) && board.cards[x].status == "R" && board.cards[x].playerName == owner;
}

// Of the threat's chips, prefer one that also props up another line of the same opponent.
int refineThreat(const BoardView& board, int a, int code, Random& random) {
    const std::string& owner = board.cards[a].playerName;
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

std::optional<int> chooseOneEyedJackTarget(const std::vector<Cards>& cards, std::string_view player,
                                           Random& random) {
    const BoardView board{cards, std::min<int>(kBoardCells, static_cast<int>(cards.size()))};
    for (int a = 0; a < board.cells; ++a) {
        const Cards& cell = cards[a];
        if (cell.status == "R" && cell.playerName != player && !cell.playerName.empty()) {
            if (int code = threatDirection(board, a); code != 0) {
                return refineThreat(board, a, code, random);
            }
        } else if (cell.playerName == player) {
            if (auto target = blockerCell(board, a, player)) return target;
        }
    }
    return std::nullopt;
}

}  // namespace jl
