// The bot's reckoning: runs of chips along the four axes, scored.
#include "BotChoice.h"

#include <algorithm>
#include <unordered_map>

#include "rules/Geometry.h"

namespace jl::sim {
namespace {

// The four axes as pairs of opposite directions (indices into kDirections): across, down,
// the falling diagonal and the rising one.
constexpr std::array<std::array<int, 2>, 4> kAxes{{{0, 1}, {2, 3}, {4, 5}, {6, 7}}};

// Chips of the player in a row from the cell outward (the cell itself not counted).
int walk(const rules::Board& board, int index, int direction, rules::Player player) {
    const int steps = kStepsOnBoard[index][direction];
    const int stride = kDirections[direction].indexStride;
    int count = 0;
    for (int next = index + stride; count < steps && board.ownedBy(next, player); next += stride)
        ++count;
    return count;
}

// One walk outward that counts both the player's chips in a row (`run`) and, going on over free
// cells as well, the room a line has (`room`, up to four), the cell itself not counted.
struct Reach {
    int run = 0, room = 0;
};
Reach reach(const rules::Board& board, int index, int direction, rules::Player player) {
    const int steps = kStepsOnBoard[index][direction];
    const int stride = kDirections[direction].indexStride;
    int count = 0, next = index + stride;
    for (; count < steps && board.ownedBy(next, player); next += stride) ++count;
    Reach r{count, count};
    for (; r.room < steps && (board.ownedBy(next, player) || board.isFree(next)); next += stride)
        ++r.room;
    return r;
}

// The up to eight cells next to each cell.
constexpr std::array<rules::CellSet, kBoardCells> kNeighbours = [] {
    std::array<rules::CellSet, kBoardCells> next{};
    for (int cell = 0; cell < kBoardCells; ++cell)
        for (int d = 0; d < 8; ++d)
            if (kStepsOnBoard[cell][d] > 0) next[cell].set(cell + kDirections[d].indexStride);
    return next;
}();

// For the four forward directions (across, down and the two diagonals down), the cells from
// which a walk of `steps` cells stays on the board.
template <int steps>
constexpr std::array<rules::CellSet, 4> kForwardStarts = [] {
    std::array<rules::CellSet, 4> starts{};
    for (int cell = 0; cell < kBoardCells; ++cell)
        for (int axis = 0; axis < 4; ++axis)
            if (kStepsOnBoard[cell][2 * axis] >= steps) starts[axis].set(cell);
    return starts;
}();

// Whether four of the chips lie in a row somewhere: a chip's line can be four long only then.
bool anyFourInARow(rules::CellSet chips) {
    for (int axis = 0; axis < 4; ++axis) {
        const int stride = kDirections[2 * axis].indexStride;
        const rules::CellSet row = chips & chips.shiftedBy(stride) & chips.shiftedBy(2 * stride) &
                                   chips.shiftedBy(3 * stride) & kForwardStarts<3>[axis];
        if (!row.empty()) return true;
    }
    return false;
}

// Whether some five cells in a row hold four of the chips and a free cell: a free cell can
// finish a line of five only then.
bool anyFourAndAGap(rules::CellSet chips, rules::CellSet free) {
    for (int axis = 0; axis < 4; ++axis) {
        const int stride = kDirections[2 * axis].indexStride;
        std::array<rules::CellSet, 5> at;
        rules::CellSet gap;
        for (int k = 0; k < 5; ++k) {
            at[k] = chips.shiftedBy(k * stride);
            gap |= free.shiftedBy(k * stride);
        }
        // Four of the five: all but one, for each one that may be missing.
        rules::CellSet four;
        for (int missing = 0; missing < 5; ++missing) {
            rules::CellSet rest = ~rules::CellSet{};
            for (int k = 0; k < 5; ++k)
                if (k != missing) rest &= at[k];
            four |= rest;
        }
        if (!(four & gap & kForwardStarts<4>[axis]).empty()) return true;
    }
    return false;
}

// The longest line of the player's chips that a chip on the cell would belong to.
int longestRun(const rules::Board& board, int index, rules::Player player) {
    // With none of the player's chips next to it, the cell stands alone on every axis.
    if ((kNeighbours[index] & board.chipsOf(player)).empty()) return 1;
    int best = 0;
    for (const auto& axis : kAxes) {
        best = std::max(best, 1 + walk(board, index, axis[0], player) +
                                  walk(board, index, axis[1], player));
    }
    return best;
}

}  // namespace

std::optional<rules::Card> cardNamed(std::string_view name) {
    // The names of the kinds never change: they are put in a table the first time, the first
    // kind of a name kept, as a walk through the kinds would find it.
    static const std::unordered_map<std::string_view, rules::Card> kinds = [] {
        std::unordered_map<std::string_view, rules::Card> table;
        for (int card = 0; card < rules::kCardKinds; ++card)
            table.emplace(rules::cardName(static_cast<rules::Card>(card)),
                          static_cast<rules::Card>(card));
        return table;
    }();
    const auto found = kinds.find(name);
    if (found == kinds.end()) return std::nullopt;
    return found->second;
}

double placementScore(const rules::Board& board, int cell, int players) {
    double score = 0;
    for (const auto& axis : kAxes) {
        const Reach ahead = reach(board, cell, axis[0], rules::Player::One);
        const Reach behind = reach(board, cell, axis[1], rules::Player::One);
        const int run = 1 + ahead.run + behind.run;
        const int room = 1 + ahead.room + behind.room;
        if (room >= 5) score += run * run * run;
        if (run >= 5) score += 1000;
    }
    for (int p = 1; p < players; ++p) {
        const int run = longestRun(board, cell, rules::playerAt(p)) - 1;
        score += 0.5 * run * run;
    }
    return score;
}

BotPlan chooseBotPlan(const rules::Board& board, const BotHand& hand, int players) {
    BotPlan numbered, twoEyed, oneEyed;
    int breakRun = 0, completeRun = 0;
    // A cell's score is the same for every card that could take it: reckoned once.
    std::array<double, kBoardCells> scored;
    std::array<bool, kBoardCells> known{};
    const auto scoreOf = [&](int cell) {
        if (!known[cell]) {
            scored[cell] = placementScore(board, cell, players);
            known[cell] = true;
        }
        return scored[cell];
    };
    // Ties go to a little noise, so that equal cells are not always taken in board order.
    const auto noise = [](int slot, int i) {
        return (static_cast<double>((i * 7919 + slot * 104729) % 97)) / 200.0;
    };
    bool holdsOneEyed = false, holdsTwoEyed = false;
    for (int slot = 0; slot < 5; ++slot) {
        if (!hand[slot]) continue;
        const rules::Card card = *hand[slot];
        if (card == rules::kOneEyedJack) {
            holdsOneEyed = true;
        } else if (card == rules::kTwoEyedJack) {
            holdsTwoEyed = true;
        } else {
            // A board card's cells, in increasing order.
            for (int i : rules::recordsOf(card)) {
                if (!board.isFree(i)) continue;
                const double score = scoreOf(i) + noise(slot, i);
                if (score > numbered.score) numbered = {slot, i, score, false};
            }
        }
    }
    // The one-eyed Jack's best chip is an opponent's plain chip on the longest line; it is
    // reckoned only when it could be played: against a line of four, or with nothing else.
    const auto reckonOneEyed = [&] {
        for (int slot = 0; slot < 5; ++slot) {
            if (hand[slot] != rules::kOneEyedJack) continue;
            for (int i = 0; i < kBoardCells; ++i) {
                const auto owner = rules::playerOf(board.owner(i));
                if (!owner || board.inSequence(i) || *owner == rules::Player::One) continue;
                const int run = longestRun(board, i, *owner);
                if (run + noise(slot, i) > oneEyed.score) {
                    oneEyed = {slot, i, run + noise(slot, i), true};
                    breakRun = run;
                }
            }
        }
    };
    const auto anOpponentHasFour = [&] {
        for (int p = 1; p < rules::kMaxPlayers; ++p)
            if (anyFourInARow(board.chipsOf(rules::playerAt(p)))) return true;
        return false;
    };
    bool oneEyedReckoned = false;
    if (holdsOneEyed && anOpponentHasFour()) {
        reckonOneEyed();
        oneEyedReckoned = true;
        if (oneEyed.slot >= 0 && breakRun >= 4) return oneEyed;
    }
    // A line of five scores at least 1000 and nothing else comes near, so the two-eyed Jack's
    // best cell completes a line exactly when some free cell does; with a board card to play
    // and no such cell, the Jack's best cell is not needed.
    const auto completesALine = [&] {
        const rules::CellSet own = board.chipsOf(rules::Player::One);
        if (!anyFourAndAGap(own, ~board.takenCells())) return false;
        for (int i = 0; i < kBoardCells; ++i)
            if (board.isFree(i) && longestRun(board, i, rules::Player::One) >= 5) return true;
        return false;
    };
    if (holdsTwoEyed && (numbered.slot < 0 || completesALine())) {
        for (int slot = 0; slot < 5; ++slot) {
            if (hand[slot] != rules::kTwoEyedJack) continue;
            for (int i = 0; i < kBoardCells; ++i) {
                if (!board.isFree(i)) continue;
                const double score = scoreOf(i) + noise(slot, i);
                if (score > twoEyed.score) {
                    twoEyed = {slot, i, score, true};
                    completeRun = longestRun(board, i, rules::Player::One);
                }
            }
        }
    }
    if (twoEyed.slot >= 0 && completeRun >= 5) return twoEyed;
    if (numbered.slot >= 0) return numbered;
    if (twoEyed.slot >= 0) return twoEyed;
    if (holdsOneEyed && !oneEyedReckoned) reckonOneEyed();
    if (oneEyed.slot >= 0) return oneEyed;
    return {};
}

int deadSlot(const rules::Board& board, const BotHand& hand) {
    for (int slot = 0; slot < 5; ++slot) {
        // Jacks are not tied to particular cells, so they are never reported as dead.
        if (!hand[slot] || *hand[slot] == rules::kOneEyedJack || *hand[slot] == rules::kTwoEyedJack)
            continue;
        bool anyFree = false;
        for (int cell : rules::recordsOf(*hand[slot])) anyFree = anyFree || board.isFree(cell);
        if (!anyFree) return slot;
    }
    return -1;
}

int bestLitCell(const rules::Board& board, const std::vector<int>& lit, int players) {
    // Scores are never negative, so starting at -1 lets even a cell worth 0 be chosen. Ties go to
    // the earliest cell in `lit`, and an empty list gives -1.
    double best = -1;
    int chosen = -1;
    for (int cell : lit) {
        const double score = placementScore(board, cell, players);
        if (score > best) {
            best = score;
            chosen = cell;
        }
    }
    return chosen;
}

}  // namespace jl::sim
