// The computer opponent's decisions, as functions of the rules' board and the hand slots: which
// card it plays where, when it plays a Jack, which chip a one-eyed Jack removes, and how it
// replaces a dead card. Its choice is a Move; the match controller carries it out.
#pragma once

#include <optional>
#include <vector>

#include "platform/Random.h"
#include "rules/Board.h"
#include "rules/Move.h"
#include "rules/Vocabulary.h"

namespace jl {

// The state a computer turn reads and the few things it may change.
struct ComputerContext {
    const rules::Board& board;
    std::vector<int>& handCards;  // dead-card replacements are written here
    rules::Player player;         // whose turn it is
    rules::Difficulty difficulty;
    int& p2Jacks;  // Jacks allowed to "player2" at "medium" (shared with drawing)
    int& p3Jacks;
    Random& random;
};

struct ComputerTurn {
    enum class Action {
        PlayTwoEyedJack,  // a chip of the player on `cell`
        PlayOneEyedJack,  // the chip on `cell` comes off
        PlayBoardCard,    // a chip of the player on `cell`
        NoMove,           // nothing to play and nothing replaced: the controller calls findWinner
    };
    Action action = Action::NoMove;
    int slot = -1;         // hand slot of the card played
    int card = -1;         // catalogue index held by that slot (a Jack record or a board card)
    int cell = -1;         // board cell acted on
    int replacements = 0;  // dead cards replaced before the decision (each one re-decides the turn)
    // The choice as the rules' move; none for NoMove.
    std::optional<rules::Move> move() const;
    friend bool operator==(const ComputerTurn&, const ComputerTurn&) = default;
};

// One computer turn: Jacks first, then a card next to an own chip, then any free cell, then
// replace one dead card and decide again. Writes only replacements into handCards; the chosen
// move itself is left to the caller. Draws random numbers in the same order as the turn.
ComputerTurn compPlayer(ComputerContext& context);

// The cell a two-eyed Jack of the player goes on: a free cell completing four of five.
std::optional<int> chooseTwoEyedJackCell(const rules::Board& board, rules::Player player);

// The chip a one-eyed Jack of the player removes: an opponent's threat (refined, drawing at
// most one random number 0..3) or a blocker of the player's own line.
std::optional<int> chooseOneEyedJackTarget(const rules::Board& board, rules::Player player,
                                           Random& random);

// The replacement for a dead card of the computer: a catalogue index that is free and in no
// hand, honouring the difficulty's Jack limits; none when nothing qualifies.
std::optional<int> replacementForDeadCard(ComputerContext& context);

}  // namespace jl
