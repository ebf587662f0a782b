// The computer's turn on the screen: the opponent decides, the controller carries the move out.
#include "ai/ComputerPlayer.h"
#include "game/Hands.h"
#include "game/PlayerScript.h"
#include "platform/Platform.h"

namespace jl {

void PlayerScript::compPlayer() {
    if (state.currentPlayer == "player2") {
        state.startLoop = 5;
        state.endLoop = 10;
    } else if (state.currentPlayer == "player3") {
        state.startLoop = 10;
        state.endLoop = 15;
    }
    ComputerContext context{
        cards(),       state.handCards, state.currentPlayer, state.difficultyLevel,
        state.p2Jacks, state.p3Jacks,   platform().random};
    const ComputerTurn turn = jl::compPlayer(context);
    switch (turn.action) {
        case ComputerTurn::Action::PlayBoardCard:
            carryOutBoardCard(turn);
            break;
        case ComputerTurn::Action::PlayTwoEyedJack:
        case ComputerTurn::Action::PlayOneEyedJack:
            carryOutJack(turn);
            break;
        case ComputerTurn::Action::NoMove:
            findWinner();
            // Nothing to play, nothing to replace and no result: the computer passes rather
            // than leave the match waiting forever.
            if (!matchDecided()) startChangeTimer();
            break;
    }
}

// A computer's chip appears at the template and flies to its cell.
ObjectHandle PlayerScript::computerChip(const std::string& player, const std::string& name,
                                        float scale) {
    coinObject.setImage(chipPicture(player).image());
    cObject = scene().copy(coinObject, allCoins, name, coinObject.position());
    cObject.setScale(scale);
    cObject.show();
    return cObject;
}

void PlayerScript::carryOutBoardCard(const ComputerTurn& turn) {
    const int c = turn.cell;
    cards()[c].status = "R";
    cards()[c].playerName = state.currentPlayer;
    animCOIN_MAIN = computerChip(state.currentPlayer, "coin_" + std::to_string(c), 0.9f);
    if (turn.slot >= 0 && turn.slot < static_cast<int>(state.handCards.size()))
        state.handCards[turn.slot] = kNone;
    animCOIN_TARGET = cellObject(c);
    markMove(state.currentPlayer, c);
    state.coinAnimationOn = true;
    cardAnimation(cards()[c].cardName);
    compPickUp(1, state.currentPlayer);
    startChangeTimer();
}

// The chip flies, and the turn moves on, when the Jack animation ends.
void PlayerScript::carryOutJack(const ComputerTurn& turn) {
    const int c = turn.cell;
    const int cnumber = turn.card;
    const bool twoEyed = turn.action == ComputerTurn::Action::PlayTwoEyedJack;
    jackAnimCard.setImage(twoEyed ? "Cards/j2" : "Cards/j1");
    state.jackTimer.run();
    if (twoEyed) {
        cards()[c].status = "R";
        cards()[c].playerName = state.currentPlayer;
    } else {
        cards()[c].status = "Y";
        cards()[c].playerName = "";
    }
    cards()[cnumber].status = "R";
    cards()[cnumber].playerName = state.currentPlayer;
    if (twoEyed) removeJackFromHand(cnumber);
    animCOIN_MAIN = twoEyed ? computerChip(state.currentPlayer, "coin_" + std::to_string(c), 0.9f)
                            : computerChip(state.currentPlayer, "coin_555", 1.2f);
    animCOIN_TARGET = cellObject(c);
    markMove(state.currentPlayer, c);
    state.jackCardDestroyNumber = c;
    if (!twoEyed) removeJackFromHand(cnumber);
    compPickUp(1, state.currentPlayer);
}

void PlayerScript::removeJackFromHand(int cnumber) {
    const SlotRange range = slotsOf(state.currentPlayer);
    for (int slot = range.begin;
         slot < range.end && slot < static_cast<int>(state.handCards.size()); ++slot) {
        if (state.handCards[slot] == cnumber) {
            state.handCards[slot] = kNone;
            return;
        }
    }
}

}  // namespace jl
