// Board effects: chip pictures, the chip and card flights, the sequence animation and its chip
// effect, the computer's Jack animation and the dead-card swap animation.
#include <algorithm>
#include <array>

#include "platform/Platform.h"
#include "state/ChipDesigns.h"
#include "state/StoredKeys.h"
#include "game/PlayerScript.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"

namespace jl {

namespace {
constexpr float kChipSpeed = 60.0f;  // world units per second of smoothed frame time
constexpr float kCardSpeed = 50.0f;
constexpr float kChipLands = 1.15f;
constexpr float kCardLands = 1.0f;
constexpr Vec3 kChipOnCell{-0.8f, -1.8f, 0};
constexpr Vec3 kBurstOnCell{0, -1.5f, 0};

// One step towards the goal, never past it: a slow frame lands instead of overshooting.
Vec3 stepTowards(Vec3 from, Vec3 goal, float step) {
    Vec3 delta = goal - from;
    float length = delta.length();
    if (length <= 0.00001f) return from;
    return from + delta * (std::min(step, length) / length);
}
}  // namespace

void PlayerScript::changeChips() {
    const int d = platform().store.getInt(keys::kSelectedChip, 1);
    if (d >= 2 && d <= kChipDesignCount) {
        const ChipDesign* design = chipDesign(d);
        coin1.setImage(design->humanChip);
        coin2.setImage(design->opponentChip);
    }
    if (randomMode != "Y") return;
    // The presented opponent never wears the human's design.
    int b = 0;
    do {
        b = platform().random.range(1, kRandomOpponentDesigns + 1);
    } while (b == d);
    coin2.setImage(randomOpponentChip(b, d));
}

void PlayerScript::cardAnimation(const std::string& cn) {
    // One card flies at a time: a card still in the air lands before the next one leaves.
    if (startCardAnimation) landFlyingCard();
    ObjectHandle& from = currentPlayer == "player2"   ? p2AnimCard
                         : currentPlayer == "player3" ? p3AnimCard
                                                      : p1AnimCard;
    cardObject = scene().copy(from, allCoins, "card_animation", from.position());
    cardObject.setScale(1.0f);
    cardObject.setImage("Cards/" + cn);
    cardObject.show();
    startCardAnimation = true;
}

void PlayerScript::landFlyingCard() {
    startCardAnimation = false;
    if (!cardObject.valid()) return;
    if (!centerCards.isShown()) centerCards.show();
    cardTarget.setImage(cardObject.image());
    cardObject.destroy();
    cardObject = {};
}

void PlayerScript::animationCard(const Frame& frame) {
    if (!startCardAnimation) return;
    if (!cardObject.valid()) {
        startCardAnimation = false;
        return;
    }
    const Vec3 goal = cardTarget.position();
    const Vec3 at = stepTowards(cardObject.position(), goal, kCardSpeed * frame.smoothDeltaTime);
    cardObject.moveTo(at);
    if (distance(at, goal) < kCardLands) landFlyingCard();
}

void PlayerScript::coinAnimation(const Frame& frame) {
    if (!coinAnimationOn || winner != "NA") return;
    if (!animCOIN_MAIN.valid()) {
        coinAnimationOn = false;
        return;
    }
    const Vec3 goal = animCOIN_TARGET.position() + kChipOnCell;
    const Vec3 at = stepTowards(animCOIN_MAIN.position(), goal, kChipSpeed * frame.smoothDeltaTime);
    animCOIN_MAIN.moveTo(at);
    if (distance(at, goal) >= kChipLands) return;
    coinAnimationOn = false;
    animCOIN_MAIN.moveTo(goal);
    if (animCOIN_MAIN.name() != "coin_555") return;
    // A one-eyed Jack's chip reached its target: both chips vanish in a burst.
    ps = scene().copy(particles, allCoins, "particle_555",
                      animCOIN_TARGET.position() + kBurstOnCell);
    ps.show();
    ps.playParticles();
    if (soundOn()) allCoins.playSound();
    animCOIN_MAIN.destroy();
    if (ObjectHandle removed = scene().find("coin_" + std::to_string(jackCardDestroyNumber))) {
        removed.destroy();
    }
    jackCardDestroyNumber = kNone;
}

void PlayerScript::timerSequenceAnimation(const Frame& frame) {
    if (!seqTimerRunning || seqCount < 0) return;
    // 1. Steps come 0.95 seconds apart.
    if (seqTimeRemaining > 0) {
        seqTimeRemaining -= frame.deltaTime;
        return;
    }
    // 2. The cells of this step, one of each line.
    const std::array<int, 5> first{seqAnim1, seqAnim2, seqAnim3, seqAnim4, seqAnim5};
    const std::array<int, 5> second{seqAnim11, seqAnim21, seqAnim31, seqAnim41, seqAnim51};
    const int k = seqCount1;
    seqAnimCard = {};
    seqAnimCard1 = {};
    if (k <= 3) {
        seqCount2 = first[k];
        seqAnimCard = overlayCell(seqCount2);
        if (second[k] != kNone) {
            seqCount3 = second[k];
            seqAnimCard1 = overlayCell(seqCount3);
        }
        ++seqCount1;
    } else if (k == 4 && seqCount > 1) {
        seqCount2 = seqAnim5;
        seqCount3 = seqAnim51;
        if (seqAnim5 != kNone) seqAnimCard = overlayCell(seqAnim5);
        if (seqAnim51 != kNone) seqAnimCard1 = overlayCell(seqAnim51);
        ++seqCount1;
    } else {
        seqCount2 = seqCount3 = kNone;
    }
    // 3 to 5.
    --seqCount;
    stepSequenceCell(seqAnimCard, seqCount2, seqAnimCoin);
    stepSequenceCell(seqAnimCard1, seqCount3, seqAnimCoin1);
    // 6, 7.
    if (seqCount != 0)
        seqTimeRemaining = kSeqStepTime;
    else
        finishSequenceAnimation();
}

void PlayerScript::stepSequenceCell(ObjectHandle overlay, int cell, ObjectHandle& madeCoin) {
    if (!overlay.valid() || overlay.isShown() || !isBoardCell(cell)) {
        madeCoin = {};
        return;
    }
    overlay.show();
    // The overlay's sound plays whatever the sound setting.
    if (!seqCanvas.isSoundPlaying()) seqCanvas.playSound();
    // A chip reused from an earlier sequence shows its sequence picture at once.
    const std::string picture = chipPicture(seqCheckPlayer).image();
    coinObject.setImage(cards()[cell].status == "S" ? seqVariant(picture) : picture);
    const Vec3 at = overlay.position();
    const std::string number = std::to_string(destroyCoinsCount);
    ObjectHandle burst =
        scene().copy(particles, sAllCoins, "particle_" + number, at + kBurstOnCell);
    burst.show();
    burst.playParticles();
    madeCoin = scene().copy(coinObject, sAllCoins, "scoin_" + number, at + kChipOnCell);
    madeCoin.setScale(0.9f);
    madeCoin.show();
    ++destroyCoinsCount;
    particleTimerRunning = true;
    if (ObjectHandle boardChip = scene().find("coin_" + std::to_string(cell))) {
        if (boardChip.image().find("_seq") == std::string::npos) {
            boardChip.setImage(seqVariant(boardChip.image()));
        }
    }
}

void PlayerScript::finishSequenceAnimation() {
    seqTimerRunning = false;
    seqTimeRemaining = kSeqStepTime;
    for (int n = 0; n < destroyCoinsCount; ++n) {
        const std::string number = std::to_string(n);
        if (ObjectHandle coin = scene().find("scoin_" + number)) coin.destroy();
        if (ObjectHandle burst = scene().find("particle_" + number)) burst.destroy();
    }
    // The recorded cells become chips of a completed sequence.
    const std::array<int, 5> first{seqAnim1, seqAnim2, seqAnim3, seqAnim4, seqAnim5};
    const std::array<int, 5> second{seqAnim11, seqAnim21, seqAnim31, seqAnim41, seqAnim51};
    for (int i = 1; i <= seqCount1 && i <= 5; ++i) {
        for (int cell : {first[i - 1], second[i - 1]}) {
            if (!isBoardCell(cell)) continue;
            overlayCell(cell).hide();
            cards()[cell].status = "S";
        }
    }
    seqCanvas.hide();
    seqConfetti.hide();
    seqAnim1 = seqAnim2 = seqAnim3 = seqAnim4 = seqAnim5 = kNone;
    seqAnim11 = seqAnim21 = seqAnim31 = seqAnim41 = seqAnim51 = kNone;
    seqCount2 = seqCount3 = kNone;
    seqCount = seqCount1 = 0;
    destroyCoinsCount = 0;
    seqAnimCard = seqAnimCard1 = {};
    seqCheckPlayer = "";
}

// Each overlay chip first shows the plain chip and turns into the sequence chip shortly after.
void PlayerScript::timerSeqAnimParticle(const Frame& frame) {
    if (!particleTimerRunning) return;
    if (particleTimeRemaining > 0) {
        particleTimeRemaining -= frame.deltaTime;
        return;
    }
    for (ObjectHandle* coin : {&seqAnimCoin, &seqAnimCoin1}) {
        if (coin->valid() && !coin->image().ends_with("_seq"))
            coin->setImage(seqVariant(coin->image()));
        *coin = {};
    }
    particleTimerRunning = false;
    particleTimeRemaining = kParticleTime;
}

void PlayerScript::timerJackAnimation(const Frame& frame) {
    if (!jackTimerRunning) return;
    float& r = jackTimeRemaining;
    if (r == kJackTime) {
        jackAnimObject.show();
        if (soundOn()) jackSoundRef.playSound();
        r -= frame.deltaTime;
    } else if (r <= 0) {
        coinAnimationOn = true;
        jackAnimObject.hide();
        r = kJackTime;
        jackTimerRunning = false;
        cardTarget.setImage(jackAnimCard.image());
        startChangeTimer();
    } else {
        r -= frame.deltaTime;
    }
}

void PlayerScript::timerSwapAnimation(const Frame& frame) {
    if (!swapTimerRunning) return;
    float& r = swapTimeRemaining;
    if (r == kSwapTime) {
        swapAnimObject.show();
        if (soundOn()) jackSoundRef.playSound();
        r -= frame.deltaTime;
    } else if (r <= 0) {
        swapAnimObject.hide();
        r = kSwapTime;
        swapTimerRunning = false;
        showSwappedSlots();
    } else {
        r -= frame.deltaTime;
    }
}

// The slot objects that took a replacement come back; a slot emptied or played meanwhile stays
// as the hand has it.
void PlayerScript::showSwappedSlots() {
    for (int slot : swapPendingSlots) {
        if (handCards[slot] != kNone && !slotObject(slot).isShown()) slotObject(slot).show();
    }
    swapPendingSlots.clear();
}

}  // namespace jl
