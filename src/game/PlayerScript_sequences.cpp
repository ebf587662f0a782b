// The sequence check after a move: count the lines found and record them for the animation.
#include "game/PlayerScript.h"
#include "game/SequenceCheck.h"

namespace jl {

void PlayerScript::sequenceCheck(const std::string& pname) {
    const SequencesFound found = findSequences(cards(), pname);
    if (!found.first.exists()) {
        seqCheckPlayer = "";
        return;
    }
    // At most two lines count per check.
    const int gained = found.second.exists() ? 2 : 1;
    if (pname == "player1")
        seqP1 += gained;
    else if (pname == "player2")
        seqP2 += gained;
    else if (pname == "player3")
        seqP3 += gained;
    const SequenceLine& second = found.second;
    seqAnimation(pname, found.first.start, found.first.count, found.first.direction,
                 second.exists() ? second.start : kNone, second.exists() ? second.count : 0,
                 second.exists() ? second.direction : 0);
}

// The animation's step counter and remaining time are not reset here: it resets them itself
// when it ends.
void PlayerScript::seqAnimation(const std::string& pname, int iz, int count, int f, int iz1,
                                int count1, int f1) {
    seqAnim1 = iz;
    seqAnim2 = seqAnim3 = seqAnim4 = seqAnim5 = kNone;
    seqAnim11 = iz1;
    seqAnim21 = seqAnim31 = seqAnim41 = seqAnim51 = kNone;
    if (f >= 1 && f <= 8) {
        const int t = direction(f).indexStride;
        seqAnim2 = iz + t;
        seqAnim3 = iz + 2 * t;
        seqAnim4 = iz + 3 * t;
        seqAnim5 = iz + 4 * t;
    }
    if (iz1 != kNone && f1 >= 1 && f1 <= 8) {
        const int t = direction(f1).indexStride;
        seqAnim21 = iz1 + t;
        seqAnim31 = iz1 + 2 * t;
        seqAnim41 = iz1 + 3 * t;
        seqAnim51 = iz1 + 4 * t;
    }
    // A corner line records four cells.
    if (count <= 4) seqAnim5 = kNone;
    if (count1 <= 4) seqAnim51 = kNone;
    seqTimerRunning = true;
    seqConfetti.show();
    seqCheckPlayer = pname;
    seqCount = count + 1 + (count < count1 ? 1 : 0);
    seqCanvas.show();
}

}  // namespace jl
