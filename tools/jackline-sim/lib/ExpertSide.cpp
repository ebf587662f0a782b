// The human's side played by the expert: its view of the match from the screen's cards.
#include "ExpertSide.h"

#include "ai/ExpertPlayer.h"
#include "rules/Hands.h"

namespace jl::sim {

rules::Match humanView(const rules::Board& board, const BotHand& hand,
                       const std::array<int, 3>& sequences, int players) {
    rules::Match view = rules::Match::start(players);
    view.board = board;
    view.turn = rules::Player::One;
    for (int p = 0; p < players; ++p) view.sequences[p] = sequences[p];
    // The screen shows cards, not records: of a card's records the hand is taken to hold one
    // that is still free (a dead card's are all taken, and any of them will do).
    for (int slot = 0; slot < rules::kHandSize; ++slot) {
        if (!hand[slot]) continue;
        int chosen = kNone;
        for (int record : rules::recordsOf(*hand[slot])) {
            if (rules::inAnyHand(view.hands, record)) continue;
            if (chosen == kNone) chosen = record;
            if (board.recordFree(record)) {
                chosen = record;
                break;
            }
        }
        view.hands[slot] = chosen;
    }
    return view;
}

std::optional<rules::Move> chooseHumanExpertMove(const rules::Board& board, const BotHand& hand,
                                                 const std::array<int, 3>& sequences, int players,
                                                 Random& random) {
    return chooseExpertMove(humanView(board, hand, sequences, players), random);
}

std::uint64_t humanExpertSeed(std::uint64_t matchSeed) {
    return matchSeed * 0x9e3779b97f4a7c15ULL + 0x5bd1e995ULL;
}

}  // namespace jl::sim
