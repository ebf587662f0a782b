// Drawing: the human's draw, a computer's draw and the human's dead-card swap.
#include <array>

#include "game/Hands.h"
#include "game/MatchRules.h"
#include "game/PlayerScript.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "rules/Draws.h"

namespace jl {

void PlayerScript::cardPickup(int count) {
    // The selection ends and the played slot empties.
    state.selectedCard.reset();
    if (state.cardClicked >= 0) {
        slotObject(state.cardClicked).hide();
        state.handCards[state.cardClicked] = kNone;
    }
    state.cardClicked = -1;
    // One draw per card.
    for (int n = 0; n < count; ++n) {
        const int r = drawForHuman(state, drawSource(rules::Player::One), [this](int pick) {
            if (forcedDrawsTaken >= static_cast<int>(forcedHumanDraws.size())) return pick;
            return forcedHumanDraws[static_cast<std::size_t>(forcedDrawsTaken++)];
        });
        if (r < 0) continue;
        placeHumanDraw(r, count);
        if (count == 1) move_.drawn = r;  // the draw after a move, not the deal
    }
}

// A new card goes into the first hidden slot object whose slot is empty. A hidden slot that
// still holds a card (a swapped card waiting for its animation, a drawn card waiting to be
// shown) keeps it: taking it would drop a card from the hand.
void PlayerScript::placeHumanDraw(int r, int count) {
    for (int slot = 0; slot < 5; ++slot) {
        ObjectHandle& object = slotObject(slot);
        if (state.handCards[slot] != kNone) continue;
        object.setImage("Cards/" + cards()[r].cardName);
        state.handCards[slot] = r;
        if (count == 5)
            object.show();
        else
            state.lateShownSlot = slot;
        return;
    }
}

void PlayerScript::compPickUp(int count, rules::Player player) {
    const SlotRange range = rules::slotsOf(player);
    for (int n = 0; n < count; ++n) {
        const int accepted = drawForComputer(state, player, drawSource(player));
        if (accepted < 0) continue;
        // A full hand keeps nothing; the draw still ends.
        for (int slot = range.begin;
             slot < range.end && slot < static_cast<int>(state.handCards.size()); ++slot) {
            if (state.handCards[slot] == kNone) {
                state.handCards[slot] = accepted;
                if (count == 1) move_.drawn = accepted;
                break;
            }
        }
    }
}

Random& PlayerScript::drawSource(rules::Player player) {
    Random* source = player == rules::Player::One ? humanDraws : computerDraws;
    return source ? *source : platform().random;
}

void PlayerScript::swapCards(const std::string& cardInHand) {
    const int slot = slotOfObjectName(cardInHand);
    if (slot < 0) return;
    const int replacement =
        rules::deadCardReplacement(state.board, state.handCards, platform().random);
    // The exchange ends the selection: the new card is tapped like any other once it shows.
    state.selectedCard.reset();
    state.cardClicked = -1;
    ObjectHandle& object = slotObject(slot);
    if (replacement < 0) {
        // Nothing left to draw: the dead card leaves the hand without a replacement.
        state.handCards[slot] = kNone;
        object.hide();
        passIfHumanIsStuck();
        return;
    }
    state.handCards[slot] = replacement;
    const std::string newPicture = "Cards/" + cards()[replacement].cardName;
    swapAnimCard1.setImage(object.image());
    swapAnimCard2.setImage(newPicture);
    object.setImage(newPicture);
    object.hide();
    state.swapTimer.run();
    state.swapPendingSlots.push_back(slot);
}

}  // namespace jl
