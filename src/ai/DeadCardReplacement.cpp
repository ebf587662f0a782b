// The card a computer gets for a dead one, within the difficulty's Jack allowance.
#include "ai/ComputerPlayer.h"
#include "rules/Geometry.h"
#include "rules/Hands.h"

namespace jl {

namespace {

int* jackAllowance(ComputerContext& context) {
    switch (context.player) {
        case rules::Player::Two:
            return &context.p2Jacks;
        case rules::Player::Three:
            return &context.p3Jacks;
        default:
            return nullptr;
    }
}

// At "medium" every Jack let through uses up one of the player's two allowances, whether or
// not a Jack then actually arrives.
bool allowJackAtMedium(ComputerContext& context) {
    int* allowance = jackAllowance(context);
    if (allowance == nullptr) return true;
    if (*allowance >= 2) return false;
    ++*allowance;
    return true;
}

bool qualifies(const ComputerContext& context, int index) {
    return rules::isDrawable(context.board, context.handCards, index);
}

}  // namespace

std::optional<int> replacementForDeadCard(ComputerContext& context) {
    const bool easy = context.difficulty == rules::Difficulty::Easy;
    const bool medium = context.difficulty == rules::Difficulty::Medium;

    // One random draw. Index 107 is never drawn; "easy" never draws a Jack or cell 99.
    int r = 0;
    if (easy) {
        r = context.random.range(0, 99);
    } else {
        r = context.random.range(0, 107);
        if (medium && r >= kFirstOneEyedJack && !allowJackAtMedium(context)) {
            r = context.random.range(0, 99);
        }
    }
    // Taken when it is free and in no hand.
    if (qualifies(context, r)) return r;

    // Otherwise the lowest qualifying index below the difficulty's limit.
    int limit = kCatalogueSize;
    if (easy) {
        limit = kBoardCells;
    } else if (medium) {
        limit = allowJackAtMedium(context) ? kCatalogueSize : kBoardCells;
    }
    for (int i = 0; i < limit; ++i) {
        if (qualifies(context, i)) return i;
    }
    return std::nullopt;
}

}  // namespace jl
