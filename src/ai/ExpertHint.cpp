// The expert's advice: the expert's own search on the player's seat, dead cards set aside.
#include "ai/ExpertHint.h"

#include "ai/ExpertPlayer.h"
#include "platform/SeededRandom.h"
#include "rules/Hands.h"

namespace jl {

namespace {
// A move looked at on its own brings no new card.
class NoHintDraws : public rules::DrawSource {
  public:
    int draw(const rules::Board&, const std::vector<int>&, rules::Player) override { return -1; }
    int replacement(const rules::Board&, const std::vector<int>&, rules::Player) override {
        return -1;
    }
};
}  // namespace

bool winsAtOnce(const rules::Match& match, const rules::Move& move) {
    rules::Match after = match;
    NoHintDraws none;
    const rules::Player mover = match.turn;
    return rules::applyMove(after, move, none).legal && rules::winnerOf(after.result) == mover;
}

std::optional<rules::Move> expertHint(const rules::Match& match, std::uint64_t seed) {
    if (match.decided()) return std::nullopt;
    // The expert would exchange a dead card before anything else; the advice looks at the
    // cards that can be played, so that a winning card is never hidden behind an exchange.
    rules::Match playable = match;
    int deadSlot = -1;
    const rules::SlotRange own = rules::slotsOf(match.turn);
    for (int slot = own.begin; slot < own.end && slot < static_cast<int>(match.hands.size());
         ++slot) {
        const int record = match.hands[slot];
        if (record == kNone || !rules::isDeadCard(match.board, record)) continue;
        if (deadSlot < 0) deadSlot = slot;
        playable.hands[slot] = kNone;
    }
    SeededRandom random(seed);
    const std::optional<rules::Move> best = chooseExpertMove(playable, random);
    if (deadSlot >= 0 && (!best || !winsAtOnce(match, *best)))
        return rules::Move{rules::Move::Kind::Exchange, deadSlot, kNone};
    return best;
}

}  // namespace jl
