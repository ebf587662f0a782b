// The engine-only match: the deal as the match screen deals, then each side's move through
// applyMove.
#include "EngineMatch.h"

#include <vector>

#include "BotChoice.h"
#include "ExpertSide.h"
#include "ai/ComputerPlayer.h"
#include "ai/ExpertPlayer.h"
#include "platform/SeededRandom.h"
#include "rules/Draws.h"
#include "rules/Hands.h"
#include "rules/Match.h"

namespace jl::sim {
namespace {

// A match that goes on past this many steps has stalled (a full match takes about 150).
constexpr int kStepLimit = 2000;

void dealInto(rules::Match& match, rules::Player p, int card) {
    const rules::SlotRange range = rules::slotsOf(p);
    for (int slot = range.begin; slot < range.end; ++slot) {
        if (match.hands[slot] == kNone) {
            match.hands[slot] = card;
            return;
        }
    }
}

BotHand botHand(const rules::Match& match) {
    BotHand hand;
    for (int slot = 0; slot < rules::kHandSize; ++slot) {
        const int record = match.hands[slot];
        if (record >= 0 && record < kCatalogueSize) hand[slot] = rules::cardOfRecord(record);
    }
    return hand;
}

// The free cells a board card lights when the bot selects it, in increasing order.
std::vector<int> litCells(const rules::Board& board, rules::Card card) {
    std::vector<int> lit;
    for (int cell : rules::recordsOf(card)) {
        if (board.isFree(cell)) lit.push_back(cell);
    }
    return lit;
}

enum class Turn { Moved, Stalled };

// The bot's turn as it plays it on the screen: a dead card is exchanged first (the turn stays),
// then the chosen card goes where the bot likes it best.
Turn botTurn(rules::Match& match, rules::DrawSource& draws, bool thirdSeen) {
    for (int exchanges = 0; exchanges <= rules::kHandSize; ++exchanges) {
        const BotHand hand = botHand(match);
        const int dead = deadSlot(match.board, hand);
        if (dead >= 0) {
            if (!applyMove(match, {rules::Move::Kind::Exchange, dead, kNone}, draws).legal)
                return Turn::Stalled;
            continue;
        }
        const BotPlan plan = chooseBotPlan(match.board, hand, thirdSeen ? 3 : 2);
        if (plan.slot < 0) {
            // Nothing to play: the match passes the turn only when nothing can be drawn either.
            if (lowestDrawable(match.board, match.hands, kCatalogueSize) >= 0) return Turn::Stalled;
            rules::passTurn(match);
            return Turn::Moved;
        }
        rules::Move move{rules::Move::Kind::Place, plan.slot, plan.cell};
        if (*hand[plan.slot] == rules::kOneEyedJack) {
            move.kind = rules::Move::Kind::Remove;
        } else if (!plan.jack) {
            move.cell =
                bestLitCell(match.board, litCells(match.board, *hand[plan.slot]), match.players);
        }
        return applyMove(match, move, draws).legal ? Turn::Moved : Turn::Stalled;
    }
    return Turn::Stalled;
}

// The expert on the human's side, from the cards its slots show: a dead card is exchanged
// first, as the bot exchanges it.
Turn humanExpertTurn(rules::Match& match, rules::DrawSource& draws, Random& random) {
    for (int exchanges = 0; exchanges <= rules::kHandSize; ++exchanges) {
        const std::optional<rules::Move> move = chooseHumanExpertMove(
            match.board, botHand(match), {match.sequences[0], match.sequences[1],
                                          match.sequences[2]},
            match.players, random);
        if (!move) {
            if (lowestDrawable(match.board, match.hands, kCatalogueSize) >= 0) return Turn::Stalled;
            rules::passTurn(match);
            return Turn::Moved;
        }
        if (!applyMove(match, *move, draws).legal) return Turn::Stalled;
        if (move->kind != rules::Move::Kind::Exchange) return Turn::Moved;
    }
    return Turn::Stalled;
}

// The expert computer's turn as the match screen takes it: the expert sees the board, its hand
// and the counts; a dead card it gives up is replaced as the classic computer's is (with
// nothing left to draw it leaves the hand all the same), and it decides again.
rules::StepResult expertComputerTurn(rules::Match& match, rules::RandomDraws& draws,
                                     rules::Difficulty difficulty, Random& random) {
    rules::JackAllowance& jacks = draws.jacks();
    rules::Match view = rules::Match::start(match.players);
    view.hands = match.hands;
    view.turn = match.turn;
    view.sequences = match.sequences;
    for (int exchanges = 0; exchanges <= rules::kHandSize; ++exchanges) {
        view.board = match.board;
        const std::optional<rules::Move> move = chooseExpertMove(view, random);
        if (!move) break;
        if (move->kind != rules::Move::Kind::Exchange) return applyMove(match, *move, draws);
        ComputerContext context{match.board,    match.hands,    match.turn, difficulty,
                                jacks.taken[1], jacks.taken[2], random};
        match.hands[move->slot] = replacementForDeadCard(context).value_or(kNone);
        view.hands = match.hands;
    }
    return rules::passTurn(match);
}

// The computer's turn: its dead cards are replaced as it decides, then its move is made.
rules::StepResult computerTurn(rules::Match& match, rules::RandomDraws& draws,
                               rules::Difficulty difficulty, Random& random) {
    rules::JackAllowance& jacks = draws.jacks();
    ComputerContext context{match.board,    match.hands,    match.turn, difficulty,
                            jacks.taken[1], jacks.taken[2], random};
    const std::optional<rules::Move> move = jl::compPlayer(context).move();
    // Nothing to play and nothing to replace: the turn passes.
    return move ? applyMove(match, *move, draws) : rules::passTurn(match);
}

std::string nameOfResult(rules::MatchResult result) {
    const auto winner = rules::winnerOf(result);
    if (!winner) return "draw";
    return *winner == rules::Player::One ? "won" : "wonlost";
}

}  // namespace

MatchReport playEngineMatch(int players, rules::Difficulty difficulty, int number,
                            std::uint64_t seed, const EngineSides& sides) {
    MatchReport report;
    report.number = number;
    report.seed = seed;
    SeededRandom random(seed);
    rules::RandomDraws draws(random, difficulty);
    rules::Match match = rules::Match::start(players);
    SeededRandom humanRandom(humanExpertSeed(seed));

    // The deal: the human's five, then each computer's five; the human moves first.
    for (int p = 0; p < players; ++p) {
        for (int n = 0; n < rules::kHandSize; ++n) {
            const int card = draws.draw(match.board, match.hands, rules::playerAt(p));
            if (card >= 0) dealInto(match, rules::playerAt(p), card);
        }
    }

    // The bot believes in a third player while it sees one of that player's marks: a chip on
    // the board or a Jack the third player played.
    bool thirdPlayedJack = false;
    bool stalled = false;
    for (int step = 0; step < kStepLimit && !match.decided(); ++step) {
        if (match.turn == rules::Player::One) {
            const bool thirdSeen =
                thirdPlayedJack || match.board.chipsOf(rules::Player::Three).count() > 0;
            const Turn turn = sides.humanExpert ? humanExpertTurn(match, draws, humanRandom)
                                                : botTurn(match, draws, thirdSeen);
            stalled = turn == Turn::Stalled;
            if (stalled) break;
        } else {
            const rules::Player mover = match.turn;
            const rules::StepResult step =
                sides.opponentExpert ? expertComputerTurn(match, draws, difficulty, random)
                                     : computerTurn(match, draws, difficulty, random);
            thirdPlayedJack =
                thirdPlayedJack || (mover == rules::Player::Three && step.jackPlayed != kNone);
        }
    }

    report.turns = match.turnChanges;
    for (int p = 0; p < players; ++p) report.seq[p] = match.sequences[p];
    report.stalled = stalled || !match.decided();
    report.result = report.stalled ? "stalled" : nameOfResult(match.result);
    const auto winner = rules::winnerOf(match.result);
    report.winner = winner ? std::string(rules::nameOf(*winner))
                           : (match.result == rules::MatchResult::Draw ? "gameOver" : "NA");
    return report;
}

}  // namespace jl::sim
