// One move's rule, whoever makes it: the human's taps and the computer's choice both become a
// rules::Move, checked and carried out here; the looks around it are the mover's own.
#include "game/PlayerScript.h"
#include "rules/Match.h"

namespace jl {

rules::Match PlayerScript::matchValue() const {
    rules::Match match = rules::Match::start(state.totalPlayers);
    match.board = state.board;
    match.hands = state.handCards;
    match.turn = state.currentPlayer;
    match.sequences = {state.seqP1, state.seqP2, state.seqP3};
    match.turnChanges = state.usedCards;
    match.result = state.winner;
    return match;
}

std::optional<rules::Move> PlayerScript::humanMove(int cell) const {
    const int slot = state.cardClicked;
    if (slot < 0 || slot >= static_cast<int>(state.handCards.size()) || !state.selectedCard)
        return std::nullopt;
    const rules::Move::Kind kind = isOneEyedJackCard(*state.selectedCard)
                                       ? rules::Move::Kind::Remove
                                       : rules::Move::Kind::Place;
    const rules::Move move{kind, slot, cell};
    if (!rules::isLegal(matchValue(), move)) return std::nullopt;
    return move;
}

void PlayerScript::carryOutRule(const rules::Move& move) {
    const rules::Player mover = state.currentPlayer;
    const rules::StepResult played = rules::playCard(state.board, state.handCards, mover, move);
    move_.chipPlaced = played.chipPlaced;
    move_.chipRemoved = played.chipRemoved;
    move_.jackPlayed = played.jackPlayed;
    // Who played a Jack is kept beside the board, for the save and the tools.
    if (played.jackPlayed != kNone) state.playJack(played.jackPlayed, mover);
}

}  // namespace jl
