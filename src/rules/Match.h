// The match as a value, the one step every move goes through, and the legal moves of a hand.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/Board.h"
#include "rules/Draws.h"
#include "rules/Move.h"
#include "rules/Sequences.h"
#include "rules/Vocabulary.h"

namespace jl::rules {

struct Match {
    Board board;
    std::vector<int> hands;  // 5 slots a player; catalogue indices or kNone
    int players = 2;
    Player turn = Player::One;
    std::array<int, kMaxPlayers> sequences{};
    int turnChanges = 0;  // from the 99th on, a full board ends the match
    MatchResult result = MatchResult::Undecided;

    // A fresh board and empty hands.
    static Match start(int players);
    bool decided() const { return result != MatchResult::Undecided; }
};

// What one step changed.
struct StepResult {
    bool legal = false;        // false: the match is as it was
    int chipPlaced = kNone;    // the cell that took a chip
    int chipRemoved = kNone;   // the cell a one-eyed Jack cleared
    int jackPlayed = kNone;    // the Jack record played
    SequencesFound sequences;  // the lines the move completed, now marked
    int drawn = -1;            // the record drawn into the hand, -1 for none
    bool turnEnded = false;    // an exchange keeps the turn
    MatchResult result = MatchResult::Undecided;
};

// Whether the move is one the mover may make now.
bool isLegal(const Match& match, const Move& move);

// One move of the player whose turn it is: the chip, the lines it completes (counted and
// marked at once), the draw into the hand, then the turn passes and the result is decided. An
// illegal move changes nothing.
StepResult applyMove(Match& match, const Move& move, DrawSource& draws);

// The part of a legal chip move (not an exchange) that is the card's own: the chip placed or
// taken away, the Jack played, the card out of the mover's hand (the human's twin of a board card
// keeping a free record). applyMove goes on from here with the draw and the turn's end; the
// match screen with its draw after the mover's looks and the turn's end after its shows.
StepResult playCard(Board& board, std::vector<int>& hands, Player mover, const Move& move);

// The turn passes without a move (nothing playable): the result is decided as at any turn end.
StepResult passTurn(Match& match);

// Every legal move of the player whose turn it is, slot by slot, cells in increasing order.
std::vector<Move> legalMoves(const Match& match);

// Whether a board card of the hand has no free cell left; Jacks never die.
bool isDeadCard(const Board& board, int record);

}  // namespace jl::rules
