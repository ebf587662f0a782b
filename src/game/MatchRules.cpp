// The rule steps of a match that need no screen.
#include "game/MatchRules.h"

#include "game/CardNames.h"
#include "game/Hands.h"
#include "rules/Draws.h"
#include "rules/Geometry.h"

namespace jl {

// The turn goes round the seats: with totalPlayers 2, Two falls through to One; with 3, Two gives
// Three, and Three falls through to One.
rules::Player turnAfter(rules::Player player, int totalPlayers) {
    if (player == rules::Player::One) return rules::Player::Two;
    if (player == rules::Player::Two && totalPlayers > 2) return rules::Player::Three;
    return rules::Player::One;
}

bool humanHasPlayableCard(const rules::Board& board, const std::vector<int>& handCards) {
    for (int slot = 0; slot < 5 && slot < static_cast<int>(handCards.size()); ++slot) {
        const int held = handCards[slot];
        // An empty slot holds 555, past the last record, so it is skipped before cardOfRecord is
        // asked about it.
        if (held < 0 || held >= kCatalogueSize) continue;
        const rules::Card card = rules::cardOfRecord(held);
        for (int i = 0; i < kBoardCells; ++i) {
            // A chip in a finished sequence cannot be taken, so it never counts as a target for a
            // one-eyed Jack.
            const bool plainChip = !board.isFree(i) && !board.inSequence(i);
            // The Jacks are tested first because their records lie after the board cells, so
            // comparing cards cell by cell would find them no place.
            const bool fits = isTwoEyedJackCard(card) ? board.isFree(i)
                              : isOneEyedJackCard(card)
                                  ? plainChip && !board.ownedBy(i, rules::Player::One)
                                  : rules::cardOfRecord(i) == card && board.isFree(i);
            if (fits) return true;
        }
    }
    return false;
}

int drawForHuman(MatchState& state, Random& random, const std::function<int(int)>& forced) {
    // The scripted-pick counter is handed over only in test mode; null means random picks.
    return rules::drawForHuman(state.board, state.handCards, random,
                               state.testMode ? &state.trialPickedCards : nullptr, forced);
}

int drawForComputer(MatchState& state, rules::Player player, Random& random) {
    const rules::Difficulty difficulty = state.difficulty;
    state.difficultCardsCount =
        difficulty == rules::Difficulty::Easy ? kBoardCells : kCatalogueSize;
    // The Jack counts go in by seat and are copied back after the draw, so the limit holds over
    // the whole match and not just for one draw.
    rules::JackAllowance jacks;
    jacks.taken[1] = state.p2Jacks;
    jacks.taken[2] = state.p3Jacks;
    const int drawn =
        rules::drawForComputer(state.board, state.handCards, player, difficulty, jacks, random);
    state.p2Jacks = jacks.taken[1];
    state.p3Jacks = jacks.taken[2];
    return drawn;
}

}  // namespace jl
