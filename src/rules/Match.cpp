// The step: the move's change to the board, its lines, its draw, then the turn change with the
// end rules of the match (two lines win, a full board or a hand without cards is a draw).
#include "rules/Match.h"

#include "rules/Catalogue.h"
#include "rules/Hands.h"

namespace jl::rules {

namespace {

// The card a slot of the mover holds, or kNone.
int heldCard(const Match& match, int slot) {
    const SlotRange range = slotsOf(match.turn);
    if (slot < range.begin || slot >= range.end || slot >= static_cast<int>(match.hands.size()))
        return kNone;
    return match.hands[slot];
}

void putInFirstEmptySlot(Match& match, Player p, int record) {
    const SlotRange range = slotsOf(p);
    for (int slot = range.begin; slot < range.end; ++slot) {
        if (match.hands[slot] == kNone) {
            match.hands[slot] = record;
            return;
        }
    }
}

// A hand that cannot go on: every slot empty or holding a record that is no longer free.
bool handExhausted(const Match& match, Player p) {
    const SlotRange range = slotsOf(p);
    for (int slot = range.begin; slot < range.end; ++slot) {
        const int record = match.hands[slot];
        if (record != kNone && record >= 0 && record < kCatalogueSize &&
            match.board.recordFree(record))
            return false;
    }
    return true;
}

// Two sequences win; then a full board or a stuck hand of the player to move is a draw.
MatchResult decide(const Match& match) {
    for (int p = 0; p < match.players; ++p) {
        if (match.sequences[p] > 1) return winOf(playerAt(p));
    }
    if (match.board.freeCellCount() == 0 || handExhausted(match, match.turn))
        return MatchResult::Draw;
    return MatchResult::Undecided;
}

// Every turn end looks for the mover's lines, a passed turn too: a line refused beside another
// in an earlier check counts once it is found alone.
void endTurn(Match& match, StepResult& step) {
    step.turnEnded = true;
    step.sequences = findSequences(match.board, match.turn);
    match.sequences[indexOf(match.turn)] += step.sequences.lines();
    for (const SequenceLine* line : {&step.sequences.first, &step.sequences.second}) {
        for (int cell : line->cells()) {
            if (isBoardCell(cell)) match.board.markSequence(cell);
        }
    }
    if (match.sequences[0] > 1 || match.sequences[1] > 1 || match.sequences[2] > 1) {
        match.result = decide(match);
    } else if (++match.turnChanges > 98 && match.board.freeCellCount() == 0) {
        match.result = MatchResult::Draw;
    } else {
        match.turn = nextPlayer(match.turn, match.players);
        if (cardsHeld(match.hands, match.turn) == 0) match.result = MatchResult::Draw;
    }
    step.result = match.result;
}

}  // namespace

Match Match::start(int players) {
    Match match;
    match.players = players;
    match.hands.assign(kHandSize * players, kNone);
    return match;
}

bool isDeadCard(const Board& board, int record) {
    if (!isBoardCell(record)) return false;
    for (int cell : recordsOf(cardOfRecord(record))) {
        if (board.isFree(cell)) return false;
    }
    return true;
}

bool isLegal(const Match& match, const Move& move) {
    if (match.decided()) return false;
    const int record = heldCard(match, move.slot);
    if (record == kNone || record < 0 || record >= kCatalogueSize) return false;
    const Board& board = match.board;
    switch (move.kind) {
        case Move::Kind::Exchange:
            return isDeadCard(board, record);
        case Move::Kind::Place:
            if (!isBoardCell(move.cell) || !board.isFree(move.cell)) return false;
            return isTwoEyedJack(record) ||
                   (isBoardCell(record) && board.card(move.cell) == cardOfRecord(record));
        case Move::Kind::Remove:
            return isOneEyedJack(record) && isBoardCell(move.cell) && !board.isFree(move.cell) &&
                   !board.ownedBy(move.cell, match.turn) && !board.inSequence(move.cell);
    }
    return false;
}

StepResult playCard(Board& board, std::vector<int>& hands, Player mover, const Move& move) {
    StepResult step;
    step.legal = true;
    const bool held = move.slot >= 0 && move.slot < static_cast<int>(hands.size());
    const int record = held ? hands[move.slot] : kNone;
    if (move.kind == Move::Kind::Place) {
        board.place(move.cell, mover);
        step.chipPlaced = move.cell;
        // The human's twin of the card just played may hold the record of the cell just
        // taken: that slot takes the played slot's record, which stays free.
        if (mover == Player::One && isBoardCell(record)) {
            for (int slot = 0; slot < kHandSize; ++slot) {
                if (slot != move.slot && hands[slot] == move.cell) {
                    hands[slot] = record;
                    break;
                }
            }
        }
    } else {
        board.remove(move.cell);
        step.chipRemoved = move.cell;
    }
    if (isJack(record)) {
        board.playJack(record);
        step.jackPlayed = record;
    }
    if (held) hands[move.slot] = kNone;
    return step;
}

StepResult applyMove(Match& match, const Move& move, DrawSource& draws) {
    StepResult step;
    if (!isLegal(match, move)) return step;
    step.legal = true;
    const Player mover = match.turn;
    Board& board = match.board;

    if (move.kind == Move::Kind::Exchange) {
        match.hands[move.slot] = kNone;
        const int replacement = draws.replacement(board, match.hands, mover);
        // With nothing left to draw the dead card leaves the hand all the same.
        match.hands[move.slot] = replacement >= 0 ? replacement : kNone;
        step.drawn = replacement;
        return step;
    }

    step = playCard(board, match.hands, mover, move);
    step.drawn = draws.draw(board, match.hands, mover);
    if (step.drawn >= 0) putInFirstEmptySlot(match, mover, step.drawn);

    endTurn(match, step);
    return step;
}

StepResult passTurn(Match& match) {
    StepResult step;
    if (match.decided()) return step;
    step.legal = true;
    match.result = decide(match);
    if (!match.decided()) endTurn(match, step);
    step.result = match.result;
    return step;
}

std::vector<Move> legalMoves(const Match& match) {
    std::vector<Move> moves;
    if (match.decided()) return moves;
    const SlotRange range = slotsOf(match.turn);
    const Board& board = match.board;
    for (int slot = range.begin; slot < range.end && slot < static_cast<int>(match.hands.size());
         ++slot) {
        const int record = match.hands[slot];
        if (record == kNone || record < 0 || record >= kCatalogueSize) continue;
        if (isBoardCell(record)) {
            if (isDeadCard(board, record)) {
                moves.push_back({Move::Kind::Exchange, slot, kNone});
                continue;
            }
            for (int cell : recordsOf(cardOfRecord(record))) {
                if (board.isFree(cell)) moves.push_back({Move::Kind::Place, slot, cell});
            }
            continue;
        }
        for (int cell = 0; cell < kBoardCells; ++cell) {
            const Move move{isTwoEyedJack(record) ? Move::Kind::Place : Move::Kind::Remove, slot,
                            cell};
            if (isLegal(match, move)) moves.push_back(move);
        }
    }
    return moves;
}

}  // namespace jl::rules
