// The bot's reckoning: runs of chips along the four axes, scored.
#include "BotChoice.h"

#include <algorithm>

#include "rules/Geometry.h"

namespace jl::sim {
namespace {

// The four axes as pairs of opposite directions (indices into kDirections): across, down,
// the falling diagonal and the rising one.
constexpr std::array<std::array<int, 2>, 4> kAxes{{{0, 1}, {2, 3}, {4, 5}, {6, 7}}};

// Chips of the player in a row from the cell outward (the cell itself not counted); with
// `usable`, free cells count too, up to four.
int walk(const rules::Board& board, int index, int direction, rules::Player player, bool usable) {
    const int steps = kStepsOnBoard[index][direction];
    const int stride = kDirections[direction].indexStride;
    int count = 0;
    for (int next = index + stride; count < steps; next += stride) {
        const bool counts = board.ownedBy(next, player) || (usable && board.isFree(next));
        if (!counts) break;
        ++count;
    }
    return count;
}

// The longest line of the player's chips that a chip on the cell would belong to.
int longestRun(const rules::Board& board, int index, rules::Player player) {
    int best = 0;
    for (const auto& axis : kAxes) {
        best = std::max(best, 1 + walk(board, index, axis[0], player, false) +
                                  walk(board, index, axis[1], player, false));
    }
    return best;
}

}  // namespace

std::optional<rules::Card> cardNamed(std::string_view name) {
    for (int card = 0; card < rules::kCardKinds; ++card) {
        if (rules::cardName(static_cast<rules::Card>(card)) == name)
            return static_cast<rules::Card>(card);
    }
    return std::nullopt;
}

double placementScore(const rules::Board& board, int cell, int players) {
    double score = 0;
    for (const auto& axis : kAxes) {
        const int run = 1 + walk(board, cell, axis[0], rules::Player::One, false) +
                        walk(board, cell, axis[1], rules::Player::One, false);
        const int room = 1 + walk(board, cell, axis[0], rules::Player::One, true) +
                         walk(board, cell, axis[1], rules::Player::One, true);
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
    for (int slot = 0; slot < 5; ++slot) {
        if (!hand[slot]) continue;
        const rules::Card card = *hand[slot];
        // Ties go to a little noise, so that equal cells are not always taken in board order.
        const auto noise = [slot](int i) {
            return (static_cast<double>((i * 7919 + slot * 104729) % 97)) / 200.0;
        };
        if (card == rules::kOneEyedJack) {
            for (int i = 0; i < kBoardCells; ++i) {
                const auto owner = rules::playerOf(board.owner(i));
                if (!owner || board.inSequence(i) || *owner == rules::Player::One) continue;
                const int run = longestRun(board, i, *owner);
                if (run + noise(i) > oneEyed.score) {
                    oneEyed = {slot, i, run + noise(i), true};
                    breakRun = run;
                }
            }
        } else if (card == rules::kTwoEyedJack) {
            for (int i = 0; i < kBoardCells; ++i) {
                if (!board.isFree(i)) continue;
                const double score = scoreOf(i) + noise(i);
                if (score > twoEyed.score) {
                    twoEyed = {slot, i, score, true};
                    completeRun = longestRun(board, i, rules::Player::One);
                }
            }
        } else {
            // A board card's cells, in increasing order.
            for (int i : rules::recordsOf(card)) {
                if (!board.isFree(i)) continue;
                const double score = scoreOf(i) + noise(i);
                if (score > numbered.score) numbered = {slot, i, score, false};
            }
        }
    }
    if (oneEyed.slot >= 0 && breakRun >= 4) return oneEyed;
    if (twoEyed.slot >= 0 && completeRun >= 5) return twoEyed;
    if (numbered.slot >= 0) return numbered;
    if (twoEyed.slot >= 0) return twoEyed;
    if (oneEyed.slot >= 0) return oneEyed;
    return {};
}

int deadSlot(const rules::Board& board, const BotHand& hand) {
    for (int slot = 0; slot < 5; ++slot) {
        if (!hand[slot] || *hand[slot] == rules::kOneEyedJack || *hand[slot] == rules::kTwoEyedJack)
            continue;
        bool anyFree = false;
        for (int cell : rules::recordsOf(*hand[slot])) anyFree = anyFree || board.isFree(cell);
        if (!anyFree) return slot;
    }
    return -1;
}

int bestLitCell(const rules::Board& board, const std::vector<int>& lit, int players) {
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
