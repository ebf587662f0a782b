// One computer turn: Jacks first, then a card beside an own chip, then any free cell, then a
// dead card swapped and the turn decided again.
#include "ai/ComputerPlayer.h"

#include <algorithm>
#include <array>

#include "rules/Catalogue.h"
#include "rules/CellSet.h"
#include "rules/Geometry.h"
#include "rules/Hands.h"
#include "rules/LineWalk.h"

namespace jl {

namespace {

// The rays the computer looks along for its own chips: the first seven directions. There is no
// up-right ray, so a chip up and to the right of a cell is not seen from it.
constexpr int kNeighbourRays = 7;

struct HandView {
    const rules::Board& board;
    const std::vector<int>& handCards;
    rules::SlotRange slots;

    bool holdsBoardCard(int slot) const { return isBoardCell(handCards[slot]); }
};

HandView viewOf(const ComputerContext& context) {
    rules::SlotRange slots = rules::slotsOf(context.player);
    // A two-player match has only ten slots.
    slots.end = std::min(slots.end, static_cast<int>(context.handCards.size()));
    slots.begin = std::min(slots.begin, slots.end);
    return {context.board, context.handCards, slots};
}

ComputerTurn decision(ComputerTurn::Action action, const HandView& hand, int slot, int cell) {
    return {action, slot, hand.handCards[slot], cell, 0};
}

// Jacks first, slot by slot; the first Jack that finds a cell is played.
std::optional<ComputerTurn> playJack(const ComputerContext& context, const HandView& hand) {
    for (int slot = hand.slots.begin; slot < hand.slots.end; ++slot) {
        const int card = hand.handCards[slot];
        if (isTwoEyedJack(card)) {
            if (auto cell = chooseTwoEyedJackCell(hand.board, context.player)) {
                return decision(ComputerTurn::Action::PlayTwoEyedJack, hand, slot, *cell);
            }
        } else if (isOneEyedJack(card)) {
            if (auto cell = chooseOneEyedJackTarget(hand.board, context.player, context.random)) {
                return decision(ComputerTurn::Action::PlayOneEyedJack, hand, slot, *cell);
            }
        }
    }
    return std::nullopt;
}

// The cells at distance 1 to 4 along the seven rays of each cell (made when the program starts:
// GCC 12 refuses to read one constant table of cell sets while it makes another).
const std::array<rules::CellSet, kBoardCells> kCellsInSight = [] {
    std::array<rules::CellSet, kBoardCells> sight{};
    for (int cell = 0; cell < kBoardCells; ++cell)
        for (int i = 0; i < kNeighbourRays; ++i) sight[cell] |= rules::kWalkCells[cell][i];
    return sight;
}();

// Whether an own chip lies at distance 1 to 4 along one of the seven rays; the cells in
// between are not looked at, so an opponent's chip in the way hides nothing.
bool ownChipInSight(const HandView& hand, int cell, rules::Player player) {
    return !(kCellsInSight[cell] & hand.board.chipsOf(player)).empty();
}

// A card whose free cell has an own chip in sight.
std::optional<ComputerTurn> playBesideOwnChip(const ComputerContext& context,
                                              const HandView& hand) {
    for (int slot = hand.slots.begin; slot < hand.slots.end; ++slot) {
        if (!hand.holdsBoardCard(slot)) continue;
        for (int cell : rules::recordsOf(rules::cardOfRecord(hand.handCards[slot]))) {
            if (!hand.board.isFree(cell)) continue;
            if (ownChipInSight(hand, cell, context.player)) {
                return decision(ComputerTurn::Action::PlayBoardCard, hand, slot, cell);
            }
        }
    }
    return std::nullopt;
}

// The first card with any free cell: its own cell first, then its twins in index order.
std::optional<ComputerTurn> playAnywhere(const HandView& hand) {
    for (int slot = hand.slots.begin; slot < hand.slots.end; ++slot) {
        if (!hand.holdsBoardCard(slot)) continue;
        const int card = hand.handCards[slot];
        if (hand.board.isFree(card)) {
            return decision(ComputerTurn::Action::PlayBoardCard, hand, slot, card);
        }
        for (int cell : rules::recordsOf(rules::cardOfRecord(card))) {
            if (hand.board.isFree(cell)) {
                return decision(ComputerTurn::Action::PlayBoardCard, hand, slot, cell);
            }
        }
    }
    return std::nullopt;
}

bool anyFreeCell(const HandView& hand) {
    return hand.board.freeCellCount() > 0;
}

// Dead: no record of the card's name is free. A board card needs both cells taken, "j" all
// four corners, a Jack all four records of its kind played.
bool isDead(const HandView& hand, int card) {
    for (int index : rules::recordsOf(rules::cardOfRecord(card))) {
        if (hand.board.recordFree(index)) return false;
    }
    return true;
}

// The first dead card that finds a replacement is swapped; a dead card with none stays and
// the next slot is examined.
bool replaceOneDeadCard(ComputerContext& context, const HandView& hand) {
    for (int slot = hand.slots.begin; slot < hand.slots.end; ++slot) {
        const int card = hand.handCards[slot];
        if (card < 0 || card >= kCatalogueSize) continue;
        if (!isDead(hand, card)) continue;
        if (auto replacement = replacementForDeadCard(context)) {
            context.handCards[slot] = *replacement;
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<rules::Move> ComputerTurn::move() const {
    switch (action) {
        case Action::PlayBoardCard:
        case Action::PlayTwoEyedJack:
            return rules::Move{rules::Move::Kind::Place, slot, cell};
        case Action::PlayOneEyedJack:
            return rules::Move{rules::Move::Kind::Remove, slot, cell};
        case Action::NoMove:
            break;
    }
    return std::nullopt;
}

ComputerTurn compPlayer(ComputerContext& context) {
    // The hand range of the player whose turn it is.
    const HandView hand = viewOf(context);

    // Jacks, then beside an own chip, then anywhere.
    if (auto turn = playJack(context, hand)) return *turn;
    if (auto turn = playBesideOwnChip(context, hand)) return *turn;
    if (auto turn = playAnywhere(hand)) return *turn;

    // With the board full nothing can be swapped: the match is over.
    if (!anyFreeCell(hand)) return {};
    if (!replaceOneDeadCard(context, hand)) return {};

    // Decide again with the new card. Every replacement is free, so this ends.
    ComputerTurn turn = compPlayer(context);
    ++turn.replacements;
    return turn;
}

}  // namespace jl
