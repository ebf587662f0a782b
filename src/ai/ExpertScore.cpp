// How the expert values a position: every run of five cells on the board that only one
// player's chips occupy is a line that player may still finish, worth more the fuller it is;
// finished lines count most, and the others' lines count against the player a little more than
// its own (they move before it moves again). A Jack in hand is worth keeping until it matters.
#include <array>

#include "ai/ExpertPlayer.h"
#include "rules/CellSet.h"
#include "rules/Geometry.h"
#include "rules/Hands.h"

namespace jl {

namespace {

using rules::CellSet;

// Every run of five cells along a row, a column or a diagonal: 192 on a ten-by-ten board.
struct Windows {
    std::array<CellSet, 192> run{};
    int count = 0;
};

Windows makeWindows() {
    Windows w;
    for (int code : {1, 3, 5, 7}) {
        const Direction& d = direction(code);
        for (int s = 0; s < kBoardCells; ++s) {
            if (!stepOnBoard(s, d, 4)) continue;
            CellSet cells;
            for (int k = 0; k < 5; ++k) cells.set(s + k * d.indexStride);
            w.run[w.count++] = cells;
        }
    }
    return w;
}

const Windows& windows() {
    static const Windows w = makeWindows();
    return w;
}

// A run with n of the player's chips and no other chip: four is a line a single card finishes.
constexpr std::array<double, 6> kRunValue{0.0, 1.0, 5.0, 20.0, 80.0, 0.0};
constexpr double kSequenceValue = 600.0;
// The others' lines weigh more: each of them moves before the player moves again.
constexpr double kOthersWeight = 1.3;
// A Jack spent early is missed when a line of four needs finishing or stopping: against the
// simple computer a Jack worth about a line of four in hand won the most matches.
constexpr double kTwoEyedJackKept = 90.0;
constexpr double kOneEyedJackKept = 60.0;

// What the open runs of every player are worth to that player.
std::array<double, rules::kMaxPlayers> runValues(const rules::Board& board, int players) {
    std::array<CellSet, rules::kMaxPlayers> chips{};
    for (int p = 0; p < players; ++p) chips[p] = board.chipsOf(rules::playerAt(p));
    const CellSet finished = board.sequenceCells();
    std::array<double, rules::kMaxPlayers> value{};
    const Windows& w = windows();
    for (int i = 0; i < w.count; ++i) {
        const CellSet run = w.run[i];
        int holder = -1;
        int n = 0;
        for (int p = 0; p < players; ++p) {
            const int held = (run & chips[p]).count();
            if (held == 0) continue;
            if (holder >= 0) {
                holder = -2;  // two players in one run: nobody finishes it
                break;
            }
            holder = p;
            n = held;
        }
        if (holder < 0) continue;
        // A new line may reuse at most one chip of a finished one.
        if ((run & chips[holder] & finished).count() >= 2) continue;
        value[holder] += kRunValue[n];
    }
    return value;
}

double jacksKept(const rules::Match& match, rules::Player p) {
    double kept = 0.0;
    const rules::SlotRange range = rules::slotsOf(p);
    for (int slot = range.begin; slot < range.end && slot < static_cast<int>(match.hands.size());
         ++slot) {
        const int record = match.hands[slot];
        if (isTwoEyedJack(record)) kept += kTwoEyedJackKept;
        if (isOneEyedJack(record)) kept += kOneEyedJackKept;
    }
    return kept;
}

}  // namespace

double expertScore(const rules::Match& match, rules::Player p) {
    const std::array<double, rules::kMaxPlayers> runs = runValues(match.board, match.players);
    double score = jacksKept(match, p);
    for (int q = 0; q < match.players; ++q) {
        const double own = runs[q] + kSequenceValue * match.sequences[q];
        score += q == rules::indexOf(p) ? own : -kOthersWeight * own;
    }
    return score;
}

}  // namespace jl
