// The rule steps of a match that need no screen.
#include "game/MatchRules.h"

#include "game/CardStatus.h"
#include "game/Hands.h"
#include "game/RulesBoard.h"
#include "rules/Draws.h"
#include "rules/Geometry.h"

namespace jl {

rules::Player turnAfter(std::optional<rules::Player> player, int totalPlayers) {
    if (player == rules::Player::One) return rules::Player::Two;
    if (player == rules::Player::Two && totalPlayers > 2) return rules::Player::Three;
    return rules::Player::One;
}

int freeCells(const std::vector<Cards>& cards) {
    int free = 0;
    for (int i = 0; i < kBoardCells && i < static_cast<int>(cards.size()); ++i) {
        if (isFree(cards[i])) ++free;
    }
    return free;
}

int lowestDrawable(const std::vector<Cards>& cards, const std::vector<int>& handCards, int limit) {
    return rules::lowestDrawable(boardOf(cards), handCards, limit);
}

bool humanHasPlayableCard(const std::vector<Cards>& cards, const std::vector<int>& handCards) {
    for (int slot = 0; slot < 5 && slot < static_cast<int>(handCards.size()); ++slot) {
        const int held = handCards[slot];
        if (held < 0 || held >= static_cast<int>(cards.size())) continue;
        const std::string& name = cards[held].cardName;
        for (int i = 0; i < kBoardCells; ++i) {
            const Cards& cell = cards[i];
            const bool fits = isTwoEyedJackCard(name) ? isFree(cell)
                              : isOneEyedJackCard(name)
                                  ? isTaken(cell) && recordOwner(cell) != rules::Player::One
                                  : cell.cardName == name && isFree(cell);
            if (fits) return true;
        }
    }
    return false;
}

int drawForHuman(const std::vector<Cards>& cards, MatchState& state, Random& random,
                 const std::function<int(int)>& forced) {
    return rules::drawForHuman(boardOf(cards), state.handCards, random,
                               state.testMode ? &state.trialPickedCards : nullptr, forced);
}

int drawForComputer(const std::vector<Cards>& cards, MatchState& state, std::string_view player,
                    Random& random) {
    const rules::Difficulty difficulty = state.difficulty;
    state.difficultCardsCount =
        difficulty == rules::Difficulty::Easy ? kBoardCells : kCatalogueSize;
    rules::JackAllowance jacks;
    jacks.taken[1] = state.p2Jacks;
    jacks.taken[2] = state.p3Jacks;
    const auto p = rules::playerNamed(player).value_or(rules::Player::Two);
    const int drawn =
        rules::drawForComputer(boardOf(cards), state.handCards, p, difficulty, jacks, random);
    state.p2Jacks = jacks.taken[1];
    state.p3Jacks = jacks.taken[2];
    return drawn;
}

int deadCardReplacement(const std::vector<Cards>& cards, const std::vector<int>& handCards,
                        Random& random) {
    return rules::deadCardReplacement(boardOf(cards), handCards, random);
}

}  // namespace jl
