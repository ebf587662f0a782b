// The sequence check after a move: count the lines found and record them for the animation.
#include <algorithm>
#include <utility>

#include "game/PlayerScript.h"
#include "rules/Sequences.h"

namespace jl {

void PlayerScript::sequenceCheck(rules::Player player) {
    const rules::SequencesFound found = rules::findSequences(state.board, player);
    if (!found.first.exists()) {
        state.seqCheckPlayer.reset();
    } else {
        // At most two lines count per check, fewer where the mode says so.
        const int gained = std::min(found.second.exists() ? 2 : 1, sequencesPerMove);
        state.seqOf(player) += gained;
        const rules::SequenceLine& second = found.second;
        seqAnimation(player, found.first.start, found.first.count, found.first.direction,
                     second.exists() ? second.start : kNone, second.exists() ? second.count : 0,
                     second.exists() ? second.direction : 0);
    }
    MoveReport done = std::exchange(move_, MoveReport{});
    done.mover = player;
    done.sequences = found;
    moveFinished(done);
}

// The animation's step counter and remaining time are not reset here: it resets them itself
// when it ends.
void PlayerScript::seqAnimation(rules::Player player, int iz, int count, int f, int iz1,
                                int count1, int f1) {
    state.seqAnim1 = iz;
    state.seqAnim2 = state.seqAnim3 = state.seqAnim4 = state.seqAnim5 = kNone;
    state.seqAnim11 = iz1;
    state.seqAnim21 = state.seqAnim31 = state.seqAnim41 = state.seqAnim51 = kNone;
    if (f >= 1 && f <= 8) {
        const int t = direction(f).indexStride;
        state.seqAnim2 = iz + t;
        state.seqAnim3 = iz + 2 * t;
        state.seqAnim4 = iz + 3 * t;
        state.seqAnim5 = iz + 4 * t;
    }
    if (iz1 != kNone && f1 >= 1 && f1 <= 8) {
        const int t = direction(f1).indexStride;
        state.seqAnim21 = iz1 + t;
        state.seqAnim31 = iz1 + 2 * t;
        state.seqAnim41 = iz1 + 3 * t;
        state.seqAnim51 = iz1 + 4 * t;
    }
    // A corner line records four cells.
    if (count <= 4) state.seqAnim5 = kNone;
    if (count1 <= 4) state.seqAnim51 = kNone;
    state.seqTimer.run();
    seqConfetti.show();
    state.seqCheckPlayer = player;
    state.seqCount = count + 1 + (count < count1 ? 1 : 0);
    seqCanvas.show();
}

}  // namespace jl
