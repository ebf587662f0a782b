// The human's moves: the tap handler, card selection and highlights, the cell tap, the move
// itself with its slot exchange, and the arrow timer.
#include <algorithm>
#include <charconv>

#include "game/BoardLook.h"
#include "game/Hands.h"
#include "game/PlayerScript.h"

namespace jl {

namespace {
constexpr Vec3 kArrowAboveCell{0, 6, 0};

}  // namespace

void PlayerScript::tap(ObjectHandle control) {
    using namespace controls;
    const std::string name = control.name();
    if (name.starts_with(kHandSlotPrefix)) {
        cardSelection(control);  // also outside the human's turn
    } else if (control.tag() == kBoardCardTag) {
        if (state.currentPlayer == rules::Player::One && state.selectedCard &&
            state.winner == rules::MatchResult::Undecided && !state.p1Played) {
            cellTap(control);
        }
    } else if (name == kQuitYes) {
        tapSound();
        quit();
        state.winner = kOverWithoutWinner;
        marks.ending = MatchEnding::Left;
        gameOver(EndResult::Lost);
    } else if (name == kExitGame || name == kQuitNo || name == kQuitCancel) {
        tapSound();
        quit();
    } else if (name == kWonCancel || name == kCloseButtonGO) {
        leaveMatch("MainMenu");
    } else if (name == kWonReplay || name == kReplayButtonGO) {
        leaveMatch(state.randomMode ? "RandomPlayer" : "MainGame");
    } else if (name == kHintButton) {
        hintTap();
    } else if (name == kUndoButton) {
        undoTap();
    } else {
        marksTap(name);
    }
}

void PlayerScript::cardSelection(ObjectHandle h) {
    state.selectedCard.reset();
    clearSelection();
    state.cardSelectedMain = kNone;
    state.cardClicked = slotOfObjectName(h.name());
    playerClicked(h);
    state.arrowTimer.restart();
    tapSound();
    if (state.cardClicked >= 0) {
        borderObject(state.cardClicked).show();
        state.borderSlot = state.cardClicked;
    }
    lightSelection();
}

// The card a hand slot or a board cell shows, by the state: none for an empty slot.
std::optional<rules::Card> PlayerScript::cardShownBy(std::string_view objectName) const {
    int index = kNone;
    if (const int slot = slotOfObjectName(objectName); slot >= 0) {
        index = slot < static_cast<int>(state.handCards.size()) ? state.handCards[slot] : kNone;
    } else {
        index = cellIndexOfName(objectName);
    }
    if (index < 0 || index >= static_cast<int>(cards().size())) return std::nullopt;
    return rules::cardOfRecord(index);
}

void PlayerScript::playerClicked(ObjectHandle cardName) {
    state.selectedCard = cardShownBy(cardName.name());
    // A Jack highlights nothing; neither does a slot without a card.
    if (!state.selectedCard || isJackCard(*state.selectedCard)) return;
    bool anyFree = false;
    for (const int i : rules::recordsOf(*state.selectedCard)) {
        if (!state.board.recordFree(i) || !highlightable(i)) continue;
        ObjectHandle cell = cellObject(i);
        if (!cell) continue;
        anyFree = true;
        state.cardSelectedMain = i;
        cell.setTint(kHighlight);
        for (int k = 0; k < 4; ++k) {
            if (state.cardSelected[k] != kNone) continue;
            moveWithChildren(arrowObject(k), cell.position() + kArrowAboveCell);
            arrowObject(k).show();
            state.cardSelected[k] = i;
            break;
        }
    }
    // A dead card is replaced, but only in the human's own turn.
    if (!anyFree && state.currentPlayer == rules::Player::One) swapCards(cardName.name());
}

bool PlayerScript::highlightable(int index) const {
    return !lightableCells || (isBoardCell(index) && lightableCells->test(index));
}

void PlayerScript::cellTap(ObjectHandle x) {
    clearSelection();
    const std::optional<rules::Card>& selected = state.selectedCard;
    if (!selected || (!isJackCard(*selected) && selected != cardShownBy(x.name()))) {
        showSelectionAgain();
        return;
    }
    state.arrowTimer.running = false;
    state.p1Played = true;
    playerSelected(x);
}

void PlayerScript::playerSelected(ObjectHandle cardName) {
    const std::string name = cardName.name();
    state.cardNo = -1;
    std::from_chars(name.data(), name.data() + name.size(), state.cardNo);
    const int c = indexOfIdNo(state.cardNo);
    if (c < 0 || c >= static_cast<int>(cards().size())) {
        refuseMove();
        return;
    }
    // The tap becomes a move of the selected card, which the rules take or refuse; a one-eyed
    // Jack takes an opponent's plain chip, and chips of a sequence stay.
    const std::optional<rules::Move> move = humanMove(c);
    if (!move) {
        refuseMove();
        return;
    }
    const rules::Card played = *state.selectedCard;
    carryOutRule(*move);
    if (move->kind == rules::Move::Kind::Remove) {
        if (ObjectHandle chip = scene().find("coin_" + std::to_string(c))) {
            leaveGhost(chip);
            chip.destroy();
        }
        markMove(state.currentPlayer, c);
        cardAnimation("j1");
    } else {
        showHumanChip(c, cardName);
        cardAnimation(isTwoEyedJackCard(played) ? "j2" : cards()[c].cardName);
    }
    cardPickup(1);
    sequenceCheck(state.currentPlayer);
    startChangeTimer();
}

void PlayerScript::refuseMove() {
    state.p1Played = false;
    showSelectionAgain();
}

// A refused tap leaves the card selected, and the screen says so: the card's frame shows
// again, and so do the cells it may take.
void PlayerScript::showSelectionAgain() {
    if (state.cardSelectedMain != kNone) {
        playerClicked(cellObject(state.cardSelectedMain));
        state.arrowTimer.restart();
    }
    if (state.cardClicked >= 0 && state.selectedCard) {
        borderObject(state.cardClicked).show();
        state.borderSlot = state.cardClicked;
    }
    lightSelection();
}

// The human's chip is placed at once; it does not fly.
void PlayerScript::showHumanChip(int c, ObjectHandle x) {
    coinObject.setImage(coin1.image());
    cObject =
        scene().copy(coinObject, allCoins, "coin_" + std::to_string(c), x.position() + kChipOnCell);
    cObject.setScale(0.9f);
    cObject.show();
    markMove(state.currentPlayer, c);
}

void PlayerScript::clearSelection() {
    clearLights();
    bool anyArrow = false;
    for (int cell : state.cardSelected) anyArrow = anyArrow || cell != kNone;
    if (anyArrow) {
        for (int k = 0; k < 4; ++k) {
            arrowObject(k).hide();
            if (state.cardSelected[k] != kNone) cellObject(state.cardSelected[k]).setTint(kWhite);
            state.cardSelected[k] = kNone;
        }
    }
    if (state.borderSlot >= 0) {
        for (int slot = 0; slot < 5; ++slot) borderObject(slot).hide();
        state.borderSlot = -1;
    }
}

// The arrows stop bouncing after a while but stay until the selection is cleared.
void PlayerScript::timer(const Frame& frame) {
    Countdown& arrows = state.arrowTimer;
    if (!arrows.running || !arrows.expired(frame.deltaTime)) return;
    arrows.running = false;
    arrows.remaining = 0;
    for (int k = 0; k < 4; ++k) {
        if (state.cardSelected[k] == kNone) continue;
        if (ObjectHandle bouncing = scene().find("Arrow" + std::to_string(k + 1))) {
            bouncing.stopAnimation();
        }
    }
}

}  // namespace jl
