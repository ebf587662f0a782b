// The computer's turn on the screen: the opponent decides, the controller carries the move out.
#include "ai/ComputerPlayer.h"
#include "ai/ExpertPlayer.h"
#include "game/Hands.h"
#include "game/PlayerScript.h"
#include "platform/Platform.h"
#include "rules/Hands.h"
#include "rules/Match.h"
#include "rules/Move.h"

namespace jl {

void PlayerScript::compPlayer() {
    // Behind a mode's own result the board stays as the match ended.
    if (modeResultShown) return;
    if (state.currentPlayer == rules::Player::Two) {
        state.startLoop = 5;
        state.endLoop = 10;
    } else if (state.currentPlayer == rules::Player::Three) {
        state.startLoop = 10;
        state.endLoop = 15;
    }
    // The computer looks at the board as it stands before its move.
    const rules::Board board = state.board;
    const rules::Player player = state.currentPlayer;
    ComputerContext context{board,
                            state.handCards,
                            player,
                            state.difficulty,
                            state.p2Jacks,
                            state.p3Jacks,
                            platform().random};
    const std::optional<rules::Move> move =
        state.expertOpponent ? expertMove(context) : jl::compPlayer(context).move();
    if (!move) {
        findWinner();
        // Nothing to play, nothing to replace and no result: the computer passes rather
        // than leave the match waiting forever.
        if (!matchDecided()) startChangeTimer();
    } else if (isJack(state.handCards[move->slot])) {
        carryOutJack(*move);
    } else {
        carryOutBoardCard(*move);
    }
}

std::optional<rules::Move> PlayerScript::expertMove(ComputerContext& context) {
    rules::Match match = rules::Match::start(state.totalPlayers);
    match.hands = state.handCards;
    match.turn = context.player;
    match.sequences = {state.seqP1, state.seqP2, state.seqP3};
    // Each exchange brings a new card, and there are at most five dead ones to swap.
    for (int exchanges = 0; exchanges <= rules::kHandSize; ++exchanges) {
        match.board = state.board;
        const std::optional<rules::Move> move = chooseExpertMove(match, platform().random);
        if (!move || move->kind != rules::Move::Kind::Exchange) return move;
        // The replacement is drawn as the classic computer's is; with nothing left to draw the
        // dead card leaves the hand all the same.
        const std::optional<int> replacement = replacementForDeadCard(context);
        state.handCards[move->slot] = replacement.value_or(kNone);
        match.hands = state.handCards;
    }
    return std::nullopt;
}

// A computer's chip appears at the template and flies to its cell.
ObjectHandle PlayerScript::computerChip(rules::Player player, const std::string& name,
                                        float scale) {
    coinObject.setImage(chipPicture(player).image());
    cObject = scene().copy(coinObject, allCoins, name, coinObject.position());
    cObject.setScale(scale);
    cObject.show();
    return cObject;
}

void PlayerScript::carryOutBoardCard(const rules::Move& move) {
    const int c = move.cell;
    carryOutRule(move);
    animCOIN_MAIN = computerChip(state.currentPlayer, "coin_" + std::to_string(c), 0.9f);
    state.removalFlight = false;
    animCOIN_TARGET = cellObject(c);
    markMove(state.currentPlayer, c);
    state.coinAnimationOn = true;
    cardAnimation(cards()[c].cardName);
    compPickUp(1, state.currentPlayer);
    sequenceCheck(state.currentPlayer);
    startChangeTimer();
}

// The chip flies, and the turn moves on, when the Jack animation ends.
void PlayerScript::carryOutJack(const rules::Move& move) {
    const int c = move.cell;
    const bool twoEyed = move.kind == rules::Move::Kind::Place;
    jackAnimCard.setImage(twoEyed ? "Cards/j2" : "Cards/j1");
    state.jackTimer.run();
    carryOutRule(move);
    animCOIN_MAIN = twoEyed ? computerChip(state.currentPlayer, "coin_" + std::to_string(c), 0.9f)
                            : computerChip(state.currentPlayer, "coin_555", 1.2f);
    state.removalFlight = !twoEyed;
    animCOIN_TARGET = cellObject(c);
    markMove(state.currentPlayer, c);
    state.jackCardDestroyNumber = c;
    compPickUp(1, state.currentPlayer);
    sequenceCheck(state.currentPlayer);
}

}  // namespace jl
