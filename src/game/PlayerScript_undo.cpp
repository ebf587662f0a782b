// Taking moves back: the match is kept at the start of every human turn, and undo puts the one
// before the current turn back in place, the screen with it. A match with a move taken back
// keeps its result out of the player's statistics.
#include <algorithm>
#include <array>

#include "game/Hands.h"
#include "game/MatchRules.h"
#include "game/PlayerScript.h"

namespace jl {

void PlayerScript::recordTurnForUndo() {
    // Coin matches are played for their stake as they fall: no hint, no undo.
    assist.offered =
        assist.hintButton.valid() && assist.undoButton.valid() && !state.randomMode;
    if (!assist.offered) {
        for (ObjectHandle* control : {&assist.hintButton, &assist.undoButton, &assist.note})
            if (control->valid()) control->hide();
        return;
    }
    if (state.currentPlayer != rules::Player::One || state.p1Played || matchDecided()) return;
    if (!assist.turns.empty() && assist.turns.back().snapshot.usedCards == state.usedCards)
        return;
    assist.turns.push_back(keptTurn());
}

KeptTurn PlayerScript::keptTurn() const {
    return {snapshotBesideRecords(), state.board, state.jackPlayedBy};
}

// There is a turn of the human's before this one to go back to.
bool PlayerScript::canUndo() const {
    if (assist.turns.empty()) return false;
    return assist.turns.size() >= 2 || assist.turns.back().snapshot.usedCards != state.usedCards;
}

void PlayerScript::undoTap() {
    tapSound();
    if (!assistReady()) {
        showAssistNote(assistRefusal("Undo works on your turn"));
        return;
    }
    if (!canUndo()) {
        showAssistNote("Nothing to undo yet");
        return;
    }
    // The current turn's own start goes: the turn before it becomes the current one again.
    if (assist.turns.back().snapshot.usedCards == state.usedCards) assist.turns.pop_back();
    assist.undoUsed = true;
    ++assist.undos;
    restoreTurn(assist.turns.back());
    saveForResume();
}

// Undo waits for a match at rest, so this only makes sure that nothing left over from a move
// can act on the match put back.
void PlayerScript::callOffAnimations() {
    for (Countdown* timer :
         {&state.changeTimer, &state.thinkTimer, &state.jackTimer, &state.swapTimer,
          &state.seqTimer, &state.particleTimer, &state.arrowTimer})
        timer->reset();
    if (state.startCardAnimation && cardObject.valid()) cardObject.destroy();
    cardObject = {};
    state.startCardAnimation = false;
    if (state.coinAnimationOn && state.removalFlight && animCOIN_MAIN.valid())
        animCOIN_MAIN.destroy();
    state.removalFlight = false;
    state.coinAnimationOn = false;
    state.jackCardDestroyNumber = kNone;
    state.swapPendingSlots.clear();
    state.sequencesChecked = false;
    state.sequencesToShow.reset();
    state.lateShownSlot = -1;
    jackAnimObject.hide();
    swapAnimObject.hide();
    if (ps.valid()) {
        ps.destroy();
        ps = {};
    }
    scene().find("removedGhost").hide();
    marks.ghostLeft = 0;
    // The turn put back is no new turn: its cue does not show again.
    scene().find("yourTurnCue").hide();
    marks.cueLeft = 0;
}

void PlayerScript::restoreTurn(const KeptTurn& turn) {
    const MatchSnapshot& s = turn.snapshot;
    callOffAnimations();
    clearHint();
    clearSelection();
    state.selectedCard.reset();
    state.cardClicked = -1;
    state.cardSelectedMain = kNone;

    // The board: every record as it stood, each chip made again from it.
    MatchState kept;
    kept.board = turn.board;
    kept.jackPlayedBy = turn.jackPlayedBy;
    for (int i = 0; i < static_cast<int>(cards().size()); ++i)
        putRecord(i, kept.recordOwner(i), isBoardCell(i) && turn.board.inSequence(i));

    // The hands; the human's slot objects show their cards again.
    state.handCards = s.handCards;
    std::array<int, 5> human{};
    std::copy_n(s.handCards.begin(), 5, human.begin());
    setupHand("player1", human);

    // The counts and the turn, as the turn change gave them.
    restoreCounts(s);
    state.usedCards = s.usedCards;
    state.winner = rules::MatchResult::Undecided;
    state.currentPlayer = rules::Player::One;
    state.p1Played = false;
    const SlotRange range = slotsOf(state.currentPlayer);
    state.startLoop = range.begin;
    state.endLoop = range.end;
    state.remainingCardsCount = cardsHeld(state.handCards, state.currentPlayer);
    state.checkEmptyCards = state.usedCards > 98 ? state.board.freeCellCount() : 0;
    p1Turn.show();
    p2Turn.hide();
    p3Turn.hide();

    restoreMarks(s);
    // A tip once given is not given again.
    marks.cornerHintGiven = marks.cornerHintGiven || s.cornerHintGiven;
    showUndoLine();
}

}  // namespace jl
