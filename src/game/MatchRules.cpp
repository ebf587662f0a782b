// The rule steps of a match that need no screen.
#include "game/MatchRules.h"

#include <array>

#include "rules/Geometry.h"
#include "game/Hands.h"

namespace jl {

namespace {
constexpr int kDrawAttempts = 22;
constexpr int kScanFromAttempt = 21;
constexpr int kSwapPicks = 10;
// A random pick covers indices 0..106: the last two-eyed Jack, 107, only comes by a scan.
constexpr int kRandomPickEnd = 107;
constexpr int kEasyPickEnd = 99;  // no Jack and not the corner 99
// Test mode's scripted first picks: "d6", "d6", "j2", "dk", "da" on the fresh catalogue.
constexpr std::array<int, 5> kTrialPicks{1, 34, 106, 7, 8};

// The medium allowance is taken before the status test: a played Jack that comes up still
// uses one up.
bool passesComputerDrawTests(const std::vector<Cards>& cards, MatchState& state, int candidate,
                             std::string_view player) {
    if (candidate < 0 || candidate >= static_cast<int>(cards.size())) return false;
    if (state.difficultyLevel == "medium" && isJack(candidate) &&
        !inAnyHand(state.handCards, candidate)) {
        int& allowed = player == "player3" ? state.p3Jacks : state.p2Jacks;
        if (allowed >= 2) return false;
        ++allowed;
    }
    return isDrawable(cards, state.handCards, candidate);
}
}  // namespace

std::string nextPlayer(std::string_view player, int totalPlayers) {
    if (player == "player1") return "player2";
    if (player == "player2" && totalPlayers > 2) return "player3";
    return "player1";
}

int cardsHeld(const std::vector<int>& handCards, std::string_view player) {
    const SlotRange range = slotsOf(player);
    int held = 0;
    for (int slot = range.begin; slot < range.end && slot < static_cast<int>(handCards.size());
         ++slot) {
        if (handCards[slot] != kNone) ++held;
    }
    return held;
}

int freeCells(const std::vector<Cards>& cards) {
    int free = 0;
    for (int i = 0; i < kBoardCells && i < static_cast<int>(cards.size()); ++i) {
        if (cards[i].status == "Y") ++free;
    }
    return free;
}

int lowestDrawable(const std::vector<Cards>& cards, const std::vector<int>& handCards, int limit) {
    for (int i = 0; i < limit && i < static_cast<int>(cards.size()); ++i) {
        if (isDrawable(cards, handCards, i)) return i;
    }
    return -1;
}

bool humanHasPlayableCard(const std::vector<Cards>& cards, const std::vector<int>& handCards) {
    for (int slot = 0; slot < 5 && slot < static_cast<int>(handCards.size()); ++slot) {
        const int held = handCards[slot];
        if (held < 0 || held >= static_cast<int>(cards.size())) continue;
        const std::string& name = cards[held].cardName;
        for (int i = 0; i < kBoardCells; ++i) {
            const Cards& cell = cards[i];
            const bool fits = name == "j2"   ? cell.status == "Y"
                              : name == "j1" ? cell.status == "R" && cell.playerName != "player1"
                                             : cell.cardName == name && cell.status == "Y";
            if (fits) return true;
        }
    }
    return false;
}

int drawForHuman(const std::vector<Cards>& cards, MatchState& state, Random& random,
                 const std::function<int(int)>& forced) {
    for (int attempt = 1; attempt <= kDrawAttempts; ++attempt) {
        int r = random.range(0, kRandomPickEnd);
        if (state.testMode && state.trialPickedCards <= 4)
            r = kTrialPicks[state.trialPickedCards++];
        if (attempt >= kScanFromAttempt) {
            r = lowestDrawable(cards, state.handCards, kCatalogueSize);
            if (r < 0) continue;
        }
        if (forced) r = forced(r);
        if (isDrawable(cards, state.handCards, r)) return r;
    }
    return -1;
}

int drawForComputer(const std::vector<Cards>& cards, MatchState& state, std::string_view player,
                    Random& random) {
    for (int attempt = 1; attempt <= kDrawAttempts; ++attempt) {
        int r;
        if (state.difficultyLevel == "easy") {
            r = random.range(0, kEasyPickEnd);
            state.difficultCardsCount = kBoardCells;
        } else {
            r = random.range(0, kRandomPickEnd);
            state.difficultCardsCount = kCatalogueSize;
        }
        if (attempt >= kScanFromAttempt) {
            for (int i = 0; i < state.difficultCardsCount; ++i) {
                if (passesComputerDrawTests(cards, state, i, player)) return i;
            }
        } else if (passesComputerDrawTests(cards, state, r, player)) {
            return r;
        }
    }
    return -1;
}

int deadCardReplacement(const std::vector<Cards>& cards, const std::vector<int>& handCards,
                        Random& random) {
    for (int pick = 0; pick < kSwapPicks; ++pick) {
        const int r = random.range(0, kRandomPickEnd);
        if (isDrawable(cards, handCards, r)) return r;
    }
    return lowestDrawable(cards, handCards, kCatalogueSize);
}

}  // namespace jl
