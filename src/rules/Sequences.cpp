// The line scan on cell sets. A line that does not start on a corner counts only when all five
// of its cells hold the player's chips, at most one of them from an earlier line, and then it
// qualifies at its fifth cell: so for those starts whole lines are tested at once, eight
// directions of shifted sets. A corner's lines need four chips and the walk's running count
// decides them, so a corner is walked cell by cell.
#include "rules/Sequences.h"

namespace jl::rules {

namespace {

// The starts from which all five cells of a walk in d stay on the board.
constexpr CellSet fullWalkStarts(const Direction& d) {
    CellSet starts;
    for (int s = 0; s < kBoardCells; ++s) {
        if (stepOnBoard(s, d, 4)) starts.set(s);
    }
    return starts;
}

constexpr std::array<CellSet, 8> makeFullWalkStarts() {
    std::array<CellSet, 8> starts{};
    for (const Direction& d : kDirections) starts[d.code - 1] = fullWalkStarts(d);
    return starts;
}

constexpr std::array<CellSet, 8> kFullWalkStarts = makeFullWalkStarts();

bool qualifies(int start, int count) {
    if (isCorner(start)) return count == 4 || count == 5;
    return count == 5;
}

// Offers a qualifying line to what was found so far: true once the second line is taken and
// the scan is over.
bool offer(SequencesFound& found, const SequenceLine& line) {
    if (!found.first.exists()) {
        found.first = line;
        return false;
    }
    if (!acceptsSecondLine(found.first, line.start, line.direction)) return false;
    found.second = line;
    return true;
}

// A corner walked as the count runs: a chip of an earlier line is reused at most once per walk,
// anything not the player's (a free cell too) takes one off, a second earlier-line chip
// neither counts nor breaks.
bool walkCorner(SequencesFound& found, int s, CellSet own, CellSet finished) {
    std::array<int, 8> n{};
    std::array<bool, 8> reused{};
    for (int k = 0; k <= 4; ++k) {
        for (const Direction& dir : kDirections) {
            // A walk that leaves the board before its fifth cell counts at most its corner.
            const int i = dir.code - 1;
            if (!kFullWalkStarts[i].test(s)) continue;
            const int c = s + k * dir.indexStride;
            const bool mine = own.test(c);
            const bool earlier = finished.test(c);
            if (!reused[i] && earlier && mine) {
                ++n[i];
                reused[i] = true;
            } else if (n[i] >= 1 && !mine) {
                --n[i];
            } else if (mine && !earlier) {
                ++n[i];
            }
            if (n[i] < 4 || !qualifies(s, n[i])) continue;
            if (offer(found, {s, n[i], dir.code})) return true;
        }
    }
    return false;
}

}  // namespace

std::array<int, 5> SequenceLine::cells() const {
    std::array<int, 5> cells{kNone, kNone, kNone, kNone, kNone};
    if (!exists()) return cells;
    const int t = direction >= 1 && direction <= 8 ? jl::direction(direction).indexStride : 0;
    for (int k = 0; k < count && k < 5; ++k) cells[k] = start + k * t;
    return cells;
}

bool acceptsSecondLine(const SequenceLine& first, int s, int d) {
    if (d < 1 || d > 8) return false;
    const int c1 = first.start;
    const int d1 = first.direction;
    const int diff = s - c1;
    const int p = forwardOf(d);
    const int t = direction(p).indexStride;
    if (d == p) {
        // Same forward direction: only a line that starts on the first line's last cell.
        return d1 != d || diff == 4 * t || (diff == 3 * t && isCorner(c1));
    }
    return (d1 != d && d1 != p) || (d1 == p && diff >= 8 * t) ||
           (d1 == p && diff >= 7 * t && isCorner(s)) || (d1 == d && diff >= 4 * t);
}

SequencesFound findSequences(const Board& board, Player p) {
    const CellSet own = board.chipsOf(p);
    // Every line counts at least four of the player's chips.
    if (own.count() < 4) return {};
    const CellSet finished = own & board.sequenceCells();

    // Per direction, the plain starts whose five cells are all the player's with at most one
    // earlier-line chip among them.
    std::array<CellSet, 8> lines{};
    CellSet starts = own & kCornerCells;
    for (const Direction& dir : kDirections) {
        CellSet all = own & kFullWalkStarts[dir.code - 1] & ~kCornerCells;
        for (int k = 1; k <= 4 && !all.empty(); ++k) all &= own.shiftedBy(k * dir.indexStride);
        // Of those, the starts whose five cells hold two chips of earlier lines.
        CellSet twice;
        if (!all.empty() && !finished.empty()) {
            CellSet once = finished;
            for (int k = 1; k <= 4; ++k) {
                const CellSet earlier = finished.shiftedBy(k * dir.indexStride);
                twice |= once & earlier;
                once |= earlier;
            }
        }
        lines[dir.code - 1] = all & ~twice;
        starts |= lines[dir.code - 1];
    }

    SequencesFound found;
    for (; !starts.empty(); starts.dropLowest()) {
        const int s = starts.lowest();
        if (isCorner(s)) {
            if (walkCorner(found, s, own, finished)) return found;
            continue;
        }
        for (const Direction& dir : kDirections) {
            if (lines[dir.code - 1].test(s) && offer(found, {s, 5, dir.code})) return found;
        }
    }
    return found;
}

}  // namespace jl::rules
