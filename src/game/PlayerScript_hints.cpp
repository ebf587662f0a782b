// The hint: the expert's move for the human's hand, shown as a ring on the card and one on its
// cell until the human plays, the turn passes or a move is taken back; the two controls' looks
// and the line beside them.
#include "ai/ExpertHint.h"
#include "game/Hands.h"
#include "game/PlayerScript.h"
#include "rules/Match.h"

namespace jl {

namespace {
constexpr Color kIdleTint{1, 1, 1, 0.45f};
constexpr Color kIdleLabel{1, 1, 1, 0.6f};

// The seed of the hint's own sampling: the position itself, so that the same position always
// gets the same advice and asking for it draws nothing from the match's random source.
std::uint64_t positionSeed(const rules::Match& match, int turnChanges) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 0x100000001b3ULL;
    };
    for (int cell = 0; cell < kBoardCells; ++cell) {
        mix(static_cast<std::uint64_t>(match.board.owner(cell)) +
            (match.board.inSequence(cell) ? 8 : 0));
    }
    for (int record : match.hands) mix(static_cast<std::uint64_t>(record));
    mix(static_cast<std::uint64_t>(turnChanges));
    return hash;
}

// A control that may act shows its own picture; one that may not is greyed and faded.
inline void lookAvailable(ObjectHandle& control, int& shown, bool available, const char* picture) {
    const int look = available ? 1 : 0;
    if (look == shown) return;
    shown = look;
    control.setImage(available ? picture : "Extra/buttonGrey");
    control.setTint(available ? kWhite : kIdleTint);
    if (SceneObject* o = control.get()) o->textColor = available ? kWhite : kIdleLabel;
}
}  // namespace

void PlayerScript::setupAssist() {
    assist.hintButton = scene().find(controls::kHintButton);
    assist.undoButton = scene().find(controls::kUndoButton);
    assist.note = scene().find("assistNote");
    assist.cellRing = scene().find("hintCellRing");
    assist.cardRing = scene().find("hintCardRing");
}

bool PlayerScript::matchAtRest() const {
    const bool moving = state.changeTimer.running || state.thinkTimer.running ||
                        state.jackTimer.running || state.swapTimer.running ||
                        state.seqTimer.running || state.coinAnimationOn ||
                        state.startCardAnimation || marks.dealing || state.lateShownSlot >= 0 ||
                        !state.swapPendingSlots.empty();
    return !moving && !humanClockHeld();
}

std::optional<rules::Move> PlayerScript::hintMove() const {
    rules::Match match = rules::Match::start(state.totalPlayers);
    match.board = state.board;
    match.hands = state.handCards;
    match.turn = rules::Player::One;
    match.sequences = {state.seqP1, state.seqP2, state.seqP3};
    match.turnChanges = state.usedCards;
    return expertHint(match, positionSeed(match, state.usedCards));
}

// Why a control cannot act now, in the line beside the controls.
std::string PlayerScript::assistRefusal(const std::string& onTurn) const {
    if (matchDecided()) return "The match is over";
    if (state.currentPlayer != rules::Player::One || state.p1Played) return onTurn;
    return "Wait until the cards settle";
}

void PlayerScript::hintTap() {
    tapSound();
    if (!assistReady()) {
        showAssistNote(assistRefusal("Hints come on your turn"));
        return;
    }
    const std::optional<rules::Move> move = hintMove();
    if (!move) {
        showAssistNote("No card of yours can be played");
        return;
    }
    showHint(*move);
}

void PlayerScript::showHint(const rules::Move& move) {
    clearHint();
    assist.hintShown = true;
    assist.hint = {move.slot, move.kind == rules::Move::Kind::Exchange ? kNone : move.cell,
                   state.usedCards, state.handCards};
    assist.cardRing.moveTo(slotObject(move.slot).position());
    assist.cardRing.show();
    if (isBoardCell(assist.hint.cell)) {
        assist.cellRing.moveTo(cellObject(assist.hint.cell).position());
        assist.cellRing.show();
    }
    // A dead card has no cell: the line says what the ringed card is for.
    if (move.kind == rules::Move::Kind::Exchange) showAssistNote("Tap the ringed card to swap it");
}

void PlayerScript::clearHint() {
    assist.hintShown = false;
    assist.cellRing.hide();
    assist.cardRing.hide();
}

std::string PlayerScript::hintField() const {
    if (!assist.hintShown) return "none";
    return "card=" + std::to_string(assist.hint.slot + 1) +
           " cell=" + std::to_string(assist.hint.cell);
}

void PlayerScript::showAssistNote(const std::string& text) {
    assist.note.setText(text);
    assist.note.show();
    assist.noteLeft = kAssistNoteTime;
}

// After the first undo the line says for good that this match does not count.
void PlayerScript::showUndoLine() {
    if (!assist.note.valid() || assist.noteLeft > 0) return;
    if (assist.undoUsed) {
        assist.note.setText("Undo used: not counted");
        assist.note.show();
    } else {
        assist.note.hide();
    }
}

// The hint is for one hand in one turn: a move, an exchange or the turn passing ends it.
bool PlayerScript::hintOutdated() const {
    return assist.hintShown &&
           (state.p1Played || state.currentPlayer != rules::Player::One || matchDecided() ||
            state.usedCards != assist.hint.usedCards || state.handCards != assist.hint.hand);
}

NextChange PlayerScript::assistNextChange() const {
    if (!assist.offered) return NextChange::onInput();
    const bool ready = assistReady();
    if (hintOutdated() || assist.hintLook != (ready ? 1 : 0) ||
        assist.undoLook != (ready && canUndo() ? 1 : 0))
        return NextChange::now();
    return assist.noteLeft > 0 ? NextChange::after(assist.noteLeft) : NextChange::onInput();
}

void PlayerScript::updateAssist(const Frame& frame) {
    if (!assist.offered) return;
    if (hintOutdated()) clearHint();
    if (assist.noteLeft > 0 && (assist.noteLeft -= frame.deltaTime) <= 0) {
        assist.noteLeft = 0;
        showUndoLine();
    }
    const bool ready = assistReady();
    lookAvailable(assist.hintButton, assist.hintLook, ready, "Extra/buttonBlue");
    lookAvailable(assist.undoButton, assist.undoLook, ready && canUndo(), "Extra/buttonOrange");
}

}  // namespace jl
