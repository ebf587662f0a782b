// The sequence check after a move: the lines are counted and marked when the move is made, and
// shown when the turn's change timer starts.
#include <algorithm>
#include <array>
#include <utility>

#include "game/PlayerScript.h"
#include "rules/Sequences.h"

namespace jl {

namespace {

// The cells of one or two lines as the show walks them, five each (kNone where unused): a corner
// line has four.
struct ShownLines {
    std::array<int, 5> first{kNone, kNone, kNone, kNone, kNone};
    std::array<int, 5> second{kNone, kNone, kNone, kNone, kNone};
    int steps = 0;  // how many steps the show takes
};

ShownLines shownLines(int iz, int count, int f, int iz1, int count1, int f1) {
    ShownLines shown;
    shown.first[0] = iz;
    shown.second[0] = iz1;
    if (f >= 1 && f <= 8) {
        const int t = direction(f).indexStride;
        for (int k = 1; k < 5; ++k) shown.first[k] = iz + k * t;
    }
    if (iz1 != kNone && f1 >= 1 && f1 <= 8) {
        const int t = direction(f1).indexStride;
        for (int k = 1; k < 5; ++k) shown.second[k] = iz1 + k * t;
    }
    // A corner line records four cells.
    if (count <= 4) shown.first[4] = kNone;
    if (count1 <= 4) shown.second[4] = kNone;
    shown.steps = count + 1 + (count < count1 ? 1 : 0);
    return shown;
}

ShownLines shownLines(const rules::SequencesFound& found) {
    const rules::SequenceLine& second = found.second;
    return shownLines(found.first.start, found.first.count, found.first.direction,
                      second.exists() ? second.start : kNone, second.exists() ? second.count : 0,
                      second.exists() ? second.direction : 0);
}

// How many cells of each line the show reaches: one a step for the first four steps, the fifth
// only when two more steps follow it.
int cellsReached(int steps) {
    return std::min(steps, 4) + (steps >= 6 ? 1 : 0);
}

}  // namespace

void PlayerScript::sequenceCheck(rules::Player player) {
    const rules::SequencesFound found = rules::findSequences(state.board, player);
    state.sequencesChecked = true;
    state.sequencesToShow.reset();
    if (!found.first.exists()) {
        state.seqCheckPlayer.reset();
    } else {
        // At most two lines count per check, fewer where the mode says so.
        const int gained = std::min(found.second.exists() ? 2 : 1, sequencesPerMove);
        state.seqOf(player) += gained;
        // The chips the show will reach become sequence chips now; the show only shows them.
        state.sequenceCellsBefore = state.board.sequenceCells();
        const ShownLines shown = shownLines(found);
        const int reached = cellsReached(shown.steps);
        for (int k = 0; k < reached; ++k) {
            for (int cell : {shown.first[k], shown.second[k]}) {
                if (isBoardCell(cell)) state.board.markSequence(cell);
            }
        }
        state.sequencesToShow = found;
    }
    MoveReport done = std::exchange(move_, MoveReport{});
    done.mover = player;
    done.sequences = found;
    moveFinished(done);
}

void PlayerScript::showMoveSequences() {
    if (!state.sequencesChecked) sequenceCheck(state.currentPlayer);
    state.sequencesChecked = false;
    const std::optional<rules::SequencesFound> found = std::exchange(state.sequencesToShow, {});
    if (!found) return;
    const rules::SequenceLine& second = found->second;
    const rules::CellSet before = state.sequenceCellsBefore;
    seqAnimation(state.currentPlayer, found->first.start, found->first.count,
                 found->first.direction, second.exists() ? second.start : kNone,
                 second.exists() ? second.count : 0, second.exists() ? second.direction : 0);
    state.sequenceCellsBefore = before;
}

// The animation's step counter and remaining time are not reset here: it resets them itself
// when it ends.
void PlayerScript::seqAnimation(rules::Player player, int iz, int count, int f, int iz1,
                                int count1, int f1) {
    const ShownLines shown = shownLines(iz, count, f, iz1, count1, f1);
    state.seqAnim1 = shown.first[0];
    state.seqAnim2 = shown.first[1];
    state.seqAnim3 = shown.first[2];
    state.seqAnim4 = shown.first[3];
    state.seqAnim5 = shown.first[4];
    state.seqAnim11 = shown.second[0];
    state.seqAnim21 = shown.second[1];
    state.seqAnim31 = shown.second[2];
    state.seqAnim41 = shown.second[3];
    state.seqAnim51 = shown.second[4];
    // A show asked for without a check first: the chips marked so far are the earlier ones.
    state.sequenceCellsBefore = state.board.sequenceCells();
    state.seqTimer.run();
    seqConfetti.show();
    state.seqCheckPlayer = player;
    state.seqCount = shown.steps;
    seqCanvas.show();
}

}  // namespace jl
