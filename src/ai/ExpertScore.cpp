// How the expert values a position: every run of five cells on the board that only one
// player's chips occupy is a line that player may still finish, worth more the fuller it is;
// finished lines count most, and the others' lines count against the player a little more than
// its own (they move before it moves again). A Jack in hand is worth keeping until it matters.
#include <array>
#include <cstdint>

#include "ai/ExpertPlayer.h"
#include "rules/Geometry.h"
#include "rules/Hands.h"

namespace jl {

namespace {

// Every run of five cells along a row, a column or a diagonal: 192 on a ten-by-ten board, each
// as its five cell numbers (reading five owners is cheaper than counting bits in cell sets).
struct Windows {
    std::array<std::array<std::uint8_t, 5>, 192> run{};
    int count = 0;
};

Windows makeWindows() {
    Windows w;
    for (int code : {1, 3, 5, 7}) {
        const Direction& d = direction(code);
        for (int s = 0; s < kBoardCells; ++s) {
            if (!stepOnBoard(s, d, 4)) continue;
            for (int k = 0; k < 5; ++k)
                w.run[w.count][k] = static_cast<std::uint8_t>(s + k * d.indexStride);
            ++w.count;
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
// A Jack spent early is missed when a line of four needs finishing or stopping. A two-eyed Jack
// finishes any four, so it is kept at about two thirds of a sequence: worth five lines of four,
// it goes only where it finishes a line or where nothing else will do. Against the sim's bot
// and the classic computer these won clearly more matches than a Jack worth one line of four.
constexpr double kTwoEyedJackKept = 400.0;
constexpr double kOneEyedJackKept = 150.0;

// What the open runs of every player are worth to that player.
std::array<double, rules::kMaxPlayers> runValues(const rules::Board& board) {
    // Each cell as one small code: its owner (0 for none, 1..3), plus 4 for a finished chip.
    std::array<std::uint8_t, kBoardCells> code{};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        code[cell] = static_cast<std::uint8_t>(static_cast<int>(board.owner(cell)) +
                                               (board.inSequence(cell) ? 4 : 0));
    }
    std::array<double, rules::kMaxPlayers> value{};
    const Windows& w = windows();
    for (int i = 0; i < w.count; ++i) {
        const std::array<std::uint8_t, 5>& run = w.run[i];
        int owners = 0;  // a bit for each player with a chip in the run
        int n = 0;
        int finished = 0;
        for (int k = 0; k < 5; ++k) {
            const int c = code[run[k]];
            if ((c & 3) == 0) continue;
            owners |= 1 << (c & 3);
            ++n;
            finished += c >> 2;
        }
        // Nobody's run, or two players in one run: nobody finishes it.
        if (owners == 0 || (owners & (owners - 1)) != 0) continue;
        // A new line may reuse at most one chip of a finished one.
        if (finished >= 2) continue;
        const int holder = owners == 2 ? 0 : owners == 4 ? 1 : 2;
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
    const std::array<double, rules::kMaxPlayers> runs = runValues(match.board);
    double score = jacksKept(match, p);
    for (int q = 0; q < match.players; ++q) {
        const double own = runs[q] + kSequenceValue * match.sequences[q];
        score += q == rules::indexOf(p) ? own : -kOthersWeight * own;
    }
    return score;
}

}  // namespace jl
