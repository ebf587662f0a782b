// Drawing: the human's draw, a computer's draw and the human's dead-card swap.
#include <array>

#include "game/Hands.h"
#include "game/PlayerScript.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace jl {

namespace {
constexpr int kDrawAttempts = 22;
constexpr int kScanFromAttempt = 21;
constexpr int kSwapPicks = 10;
// A random pick covers indices 0..106: the last two-eyed Jack, 107, only comes by a scan.
constexpr int kRandomPickEnd = 107;
constexpr int kEasyPickEnd = 99;  // no Jack and not the corner 99
// state.testMode's scripted first picks: "d6", "d6", "j2", "dk", "da" on the fresh catalogue.
constexpr std::array<int, 5> kTrialPicks{1, 34, 106, 7, 8};
}  // namespace

bool PlayerScript::drawableIndex(int index) const {
    return isDrawable(cards(), state.handCards, index);
}

int PlayerScript::lowestDrawable(int limit) const {
    for (int i = 0; i < limit && i < static_cast<int>(cards().size()); ++i) {
        if (drawableIndex(i)) return i;
    }
    return -1;
}

void PlayerScript::cardPickup(int count) {
    // 1, 2: the selection ends and the played slot empties.
    state.cname = "";
    if (state.cardClicked >= 0) {
        slotObject(state.cardClicked).hide();
        state.handCards[state.cardClicked] = kNone;
    }
    state.cardClicked = -1;
    // 3. One draw per card, each of up to 22 attempts.
    Random& random = platform().random;
    for (int n = 0; n < count; ++n) {
        for (int attempt = 1; attempt <= kDrawAttempts; ++attempt) {
            int r = random.range(0, kRandomPickEnd);
            if (state.testMode && state.trialPickedCards <= 4)
                r = kTrialPicks[state.trialPickedCards++];
            if (attempt >= kScanFromAttempt) {
                r = lowestDrawable(kCatalogueSize);
                if (r < 0) continue;
            }
            if (drawableIndex(r)) {
                placeHumanDraw(r, count);
                break;
            }
        }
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
            state.tempCardUsed = object.name();
        return;
    }
}

// The medium allowance is taken before the status test: a played Jack that comes up still
// uses one up.
bool PlayerScript::passesComputerDrawTests(int candidate, const std::string& pname) {
    if (candidate < 0 || candidate >= static_cast<int>(cards().size())) return false;
    if (state.difficultyLevel == "medium" && isJack(candidate) &&
        !inAnyHand(state.handCards, candidate)) {
        int& allowed = pname == "player3" ? state.p3Jacks : state.p2Jacks;
        if (allowed >= 2) return false;
        ++allowed;
    }
    return drawableIndex(candidate);
}

void PlayerScript::compPickUp(int count, const std::string& pname) {
    Random& random = platform().random;
    SlotRange range = slotsOf(pname);
    for (int n = 0; n < count; ++n) {
        for (int attempt = 1; attempt <= kDrawAttempts; ++attempt) {
            int r;
            if (state.difficultyLevel == "easy") {
                r = random.range(0, kEasyPickEnd);
                state.difficultCardsCount = kBoardCells;
            } else {
                r = random.range(0, kRandomPickEnd);
                state.difficultCardsCount = kCatalogueSize;
            }
            int accepted = -1;
            if (attempt >= kScanFromAttempt) {
                for (int i = 0; i < state.difficultCardsCount; ++i) {
                    if (passesComputerDrawTests(i, pname)) {
                        accepted = i;
                        break;
                    }
                }
            } else if (passesComputerDrawTests(r, pname)) {
                accepted = r;
            }
            if (accepted < 0) continue;
            // A full hand keeps nothing; the draw still ends.
            for (int slot = range.begin;
                 slot < range.end && slot < static_cast<int>(state.handCards.size()); ++slot) {
                if (state.handCards[slot] == kNone) {
                    state.handCards[slot] = accepted;
                    break;
                }
            }
            break;
        }
    }
}

void PlayerScript::swapCards(const std::string&, const std::string& cardInHand) {
    const int slot = slotOfObjectName(cardInHand);
    if (slot < 0) return;
    Random& random = platform().random;
    int replacement = -1;
    for (int pick = 0; pick < kSwapPicks && replacement < 0; ++pick) {
        int r = random.range(0, kRandomPickEnd);
        if (drawableIndex(r)) replacement = r;
    }
    if (replacement < 0) replacement = lowestDrawable(kCatalogueSize);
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
