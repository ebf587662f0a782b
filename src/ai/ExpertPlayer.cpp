// The expert's search. It starts from the match with every other hand emptied, so nothing it
// does can depend on cards it cannot see; the deals of those cards are made from the records
// that are still free and not in its own hand, and the same deals serve every candidate so that
// candidates are compared on the same luck.
#include "ai/ExpertPlayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "rules/Draws.h"
#include "rules/Hands.h"

namespace jl {

namespace {

using rules::Match;
using rules::Move;
using rules::Player;

constexpr double kWin = 1e6;

// The search plays with no new cards: what a hand draws next is unknown to everyone.
class NoDraws : public rules::DrawSource {
  public:
    int draw(const rules::Board&, const std::vector<int>&, Player) override { return -1; }
    int replacement(const rules::Board&, const std::vector<int>&, Player) override { return -1; }
};

double valueFor(const Match& match, Player p) {
    if (!match.decided()) return expertScore(match, p);
    const std::optional<Player> winner = rules::winnerOf(match.result);
    if (!winner) return 0.0;
    return *winner == p ? kWin : -kWin;
}

// The mover's reply that looks best to it right after it, exchanges aside; false when it has
// none.
bool bestReply(const Match& match, Match& after) {
    NoDraws none;
    const Player mover = match.turn;
    double best = -std::numeric_limits<double>::infinity();
    bool found = false;
    for (const Move& move : rules::legalMoves(match)) {
        if (move.kind == Move::Kind::Exchange) continue;
        Match next = match;
        rules::applyMove(next, move, none);
        const double value = valueFor(next, mover);
        if (value > best) {
            best = value;
            after = std::move(next);
            found = true;
            if (value >= kWin) break;
        }
    }
    return found;
}

// The match as the mover sees it: the other hands are unknown, so they are left empty.
Match visiblePart(const Match& match) {
    Match view = match;
    const rules::SlotRange own = rules::slotsOf(match.turn);
    for (int slot = 0; slot < static_cast<int>(view.hands.size()); ++slot) {
        if (slot < own.begin || slot >= own.end) view.hands[slot] = kNone;
    }
    return view;
}

// What the others may hold: every record still free and not in the mover's own hand.
std::vector<int> unseenRecords(const Match& view) {
    std::vector<int> pool;
    for (int record = 0; record < kCatalogueSize; ++record) {
        if (rules::isDrawable(view.board, view.hands, record)) pool.push_back(record);
    }
    return pool;
}

// One deal of the hidden cards: full hands for the others from a shuffle of the unseen records.
Match dealt(const Match& view, std::vector<int>& pool, Random& random) {
    Match deal = view;
    const int wanted = std::min<int>(rules::kHandSize * (view.players - 1), pool.size());
    for (int i = 0; i < wanted; ++i) {
        std::swap(pool[i], pool[random.range(i, static_cast<int>(pool.size()))]);
    }
    int next = 0;
    for (Player p = rules::nextPlayer(view.turn, view.players); p != view.turn;
         p = rules::nextPlayer(p, view.players)) {
        const rules::SlotRange range = rules::slotsOf(p);
        for (int slot = range.begin; slot < range.end && next < wanted; ++slot) {
            deal.hands[slot] = pool[next++];
        }
    }
    return deal;
}

// After the expert's move: each other player answers with its best-looking reply, then the
// expert makes its best follow-up from what is left in its hand.
double playOut(Match match, Player me) {
    while (!match.decided() && match.turn != me) {
        Match next;
        if (bestReply(match, next)) {
            match = std::move(next);
        } else {
            rules::passTurn(match);
        }
    }
    if (match.decided()) return valueFor(match, me);
    Match next;
    if (!bestReply(match, next)) return expertScore(match, me);
    return valueFor(next, me);
}

}  // namespace

std::optional<Move> chooseExpertMove(const Match& match, Random& random,
                                     const ExpertBudget& budget) {
    if (match.decided()) return std::nullopt;
    const Player me = match.turn;
    const Match view = visiblePart(match);
    const std::vector<Move> moves = rules::legalMoves(view);
    if (moves.empty()) return std::nullopt;
    // A dead card goes first: the exchange keeps the turn and brings a card that may play.
    for (const Move& move : moves) {
        if (move.kind == Move::Kind::Exchange) return move;
    }

    // The quick look: every move by the position right after it; a winning move ends the search.
    // The others' hands are empty here, which the rules would call a draw: the board decides.
    NoDraws none;
    std::vector<std::pair<double, int>> ranked;
    for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
        Match next = view;
        rules::applyMove(next, moves[i], none);
        if (rules::winnerOf(next.result) == me) return moves[i];
        ranked.push_back({expertScore(next, me), i});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    ranked.resize(std::min<std::size_t>(ranked.size(), std::max(1, budget.candidates)));
    if (ranked.size() == 1) return moves[ranked.front().second];

    std::vector<int> pool = unseenRecords(view);
    std::vector<Match> deals;
    for (int s = 0; s < std::max(1, budget.samples); ++s)
        deals.push_back(dealt(view, pool, random));

    double best = -std::numeric_limits<double>::infinity();
    int chosen = ranked.front().second;
    for (const auto& [quick, index] : ranked) {
        double total = 0.0;
        for (const Match& deal : deals) {
            Match after = deal;
            rules::applyMove(after, moves[index], none);
            total += playOut(std::move(after), me);
        }
        // Ties keep the order of the quick look.
        if (total > best) {
            best = total;
            chosen = index;
        }
    }
    return moves[chosen];
}

}  // namespace jl
