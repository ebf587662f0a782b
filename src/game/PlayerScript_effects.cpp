// Board effects: chip pictures, the chip and card flights, the sequence animation and its chip
// effect, the computer's Jack animation and the dead-card swap animation.
#include <algorithm>
#include <array>

#include "game/BoardLook.h"
#include "game/Hands.h"
#include "game/PlayerScript.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "state/ChipDesigns.h"
#include "state/StoredKeys.h"

namespace jl {

namespace {
constexpr float kChipSpeed = 60.0f;  // world units per second of smoothed frame time
constexpr float kCardSpeed = 50.0f;
constexpr float kChipLands = 1.15f;
constexpr float kCardLands = 1.0f;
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
    if (keepsLayoutChips) return;
    const int d = platform().store.getInt(keys::kSelectedChip, 1);
    if (d >= 2 && d <= kChipDesignCount) {
        const ChipDesign* design = chipDesign(d);
        coin1.setImage(design->humanChip);
        coin2.setImage(design->opponentChip);
    }
    if (state.randomMode) {
        // The presented opponent never wears the human's design.
        int b = 0;
        do {
            b = platform().random.range(1, kRandomOpponentDesigns + 1);
        } while (b == d);
        coin2.setImage(randomOpponentChip(b, d));
    }
    // The third player keeps the layout's chips unless one of the others already wears them.
    coin3.setImage(chipPictureApartFrom(coin3.image(), coin1.image(), coin2.image()));
}

void PlayerScript::cardAnimation(const std::string& cn) {
    // One card flies at a time: a card still in the air lands before the next one leaves.
    if (state.startCardAnimation) landFlyingCard();
    ObjectHandle* const flyingFrom[] = {&p1AnimCard, &p2AnimCard, &p3AnimCard};
    ObjectHandle& from = *flyingFrom[seatOf(state.currentPlayer)];
    cardObject = scene().copy(from, allCoins, "card_animation", from.position());
    cardObject.setScale(1.0f);
    cardObject.setImage("Cards/" + cn);
    cardObject.show();
    state.startCardAnimation = true;
    marks.flyingCardOwner = state.currentPlayer;
}

void PlayerScript::landFlyingCard() {
    state.startCardAnimation = false;
    if (!cardObject.valid()) return;
    if (!centerCards.isShown()) centerCards.show();
    cardTarget.setImage(cardObject.image());
    if (marks.flyingCardOwner) markPileOwner(*marks.flyingCardOwner);
    cardObject.destroy();
    cardObject = {};
}

void PlayerScript::animationCard(const Frame& frame) {
    if (!state.startCardAnimation) return;
    // The card flies most frames of a turn: it is looked up once a frame and moved in place.
    SceneObject* const flying = cardObject.get();
    if (!flying) {
        state.startCardAnimation = false;
        return;
    }
    const Vec3 goal = cardTarget.position();
    const Vec3 at = stepTowards(flying->position, goal, kCardSpeed * frame.smoothDeltaTime);
    flying->position = at;
    if (distance(at, goal) < kCardLands) landFlyingCard();
}

void PlayerScript::coinAnimation(const Frame& frame) {
    if (!state.coinAnimationOn || state.winner != rules::MatchResult::Undecided) return;
    SceneObject* const chip = animCOIN_MAIN.get();
    if (!chip) {
        state.coinAnimationOn = false;
        return;
    }
    const Vec3 goal = animCOIN_TARGET.position() + kChipOnCell;
    const Vec3 at = stepTowards(chip->position, goal, kChipSpeed * frame.smoothDeltaTime);
    chip->position = at;
    if (distance(at, goal) >= kChipLands) return;
    state.coinAnimationOn = false;
    chip->position = goal;
    if (!state.removalFlight) return;
    state.removalFlight = false;
    // A one-eyed Jack's chip reached its target: both chips vanish in a burst.
    ps = scene().copy(particles, allCoins, "particle_555",
                      animCOIN_TARGET.position() + kBurstOnCell);
    ps.show();
    ps.playParticles();
    if (soundOn()) allCoins.playSound();
    animCOIN_MAIN.destroy();
    if (ObjectHandle removed =
            scene().find("coin_" + std::to_string(state.jackCardDestroyNumber))) {
        leaveGhost(removed);
        removed.destroy();
    }
    state.jackCardDestroyNumber = kNone;
}

void PlayerScript::timerSequenceAnimation(const Frame& frame) {
    // Steps come 0.95 seconds apart; each shows one cell of each line.
    Countdown& step = state.seqTimer;
    if (!step.running || state.seqCount < 0 || !step.expired(frame.deltaTime)) return;
    const std::array<int, 5> first{state.seqAnim1, state.seqAnim2, state.seqAnim3, state.seqAnim4,
                                   state.seqAnim5};
    const std::array<int, 5> second{state.seqAnim11, state.seqAnim21, state.seqAnim31,
                                    state.seqAnim41, state.seqAnim51};
    const int k = state.seqCount1;
    seqAnimCard = {};
    seqAnimCard1 = {};
    if (k <= 3) {
        state.seqCount2 = first[k];
        seqAnimCard = overlayCell(state.seqCount2);
        if (second[k] != kNone) {
            state.seqCount3 = second[k];
            seqAnimCard1 = overlayCell(state.seqCount3);
        }
        ++state.seqCount1;
    } else if (k == 4 && state.seqCount > 1) {
        state.seqCount2 = state.seqAnim5;
        state.seqCount3 = state.seqAnim51;
        if (state.seqAnim5 != kNone) seqAnimCard = overlayCell(state.seqAnim5);
        if (state.seqAnim51 != kNone) seqAnimCard1 = overlayCell(state.seqAnim51);
        ++state.seqCount1;
    } else {
        state.seqCount2 = state.seqCount3 = kNone;
    }
    --state.seqCount;
    stepSequenceCell(seqAnimCard, state.seqCount2, seqAnimCoin);
    stepSequenceCell(seqAnimCard1, state.seqCount3, seqAnimCoin1);
    if (state.seqCount != 0)
        step.remaining = step.start();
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
    const std::string picture = shownLineChip();
    coinObject.setImage(state.sequenceCellsBefore.test(cell) ? seqVariant(picture) : picture);
    const Vec3 at = overlay.position();
    const std::string number = std::to_string(state.destroyCoinsCount);
    ObjectHandle burst =
        scene().copy(particles, sAllCoins, "particle_" + number, at + kBurstOnCell);
    burst.show();
    burst.playParticles();
    madeCoin = scene().copy(coinObject, sAllCoins, "scoin_" + number, at + kChipOnCell);
    madeCoin.setScale(0.9f);
    madeCoin.show();
    ++state.destroyCoinsCount;
    state.particleTimer.run();
    // The board chip beneath is the line owner's and becomes a sequence chip.
    if (ObjectHandle boardChip = scene().find("coin_" + std::to_string(cell)))
        boardChip.setImage(seqVariant(picture));
}

std::string PlayerScript::shownLineChip() {
    return chipPicture(state.seqCheckPlayer.value_or(rules::Player::One)).image();
}

void PlayerScript::finishSequenceAnimation() {
    recordSequence();
    state.seqTimer.reset();
    for (int n = 0; n < state.destroyCoinsCount; ++n) {
        const std::string number = std::to_string(n);
        if (ObjectHandle coin = scene().find("scoin_" + number)) coin.destroy();
        if (ObjectHandle burst = scene().find("particle_" + number)) burst.destroy();
    }
    // The shown cells are chips of a completed sequence (the check marked them already when the
    // show followed a move).
    const std::array<int, 5> first{state.seqAnim1, state.seqAnim2, state.seqAnim3, state.seqAnim4,
                                   state.seqAnim5};
    const std::array<int, 5> second{state.seqAnim11, state.seqAnim21, state.seqAnim31,
                                    state.seqAnim41, state.seqAnim51};
    for (int i = 1; i <= state.seqCount1 && i <= 5; ++i) {
        for (int cell : {first[i - 1], second[i - 1]}) {
            if (!isBoardCell(cell)) continue;
            overlayCell(cell).hide();
            state.board.markSequence(cell);
        }
    }
    seqCanvas.hide();
    seqConfetti.hide();
    state.seqAnim1 = state.seqAnim2 = state.seqAnim3 = state.seqAnim4 = state.seqAnim5 = kNone;
    state.seqAnim11 = state.seqAnim21 = state.seqAnim31 = state.seqAnim41 = state.seqAnim51 = kNone;
    state.seqCount2 = state.seqCount3 = kNone;
    state.seqCount = state.seqCount1 = 0;
    state.destroyCoinsCount = 0;
    seqAnimCard = seqAnimCard1 = {};
    state.seqCheckPlayer.reset();
}

// Each overlay chip first shows the plain chip and turns into the sequence chip shortly after.
void PlayerScript::timerSeqAnimParticle(const Frame& frame) {
    Countdown& particle = state.particleTimer;
    if (!particle.running || !particle.expired(frame.deltaTime)) return;
    for (ObjectHandle* coin : {&seqAnimCoin, &seqAnimCoin1}) {
        if (coin->valid()) coin->setImage(seqVariant(shownLineChip()));
        *coin = {};
    }
    // Later chips of the same animation turn a little sooner than the first.
    particle.running = false;
    particle.remaining = kParticleTime;
}

void PlayerScript::timerJackAnimation(const Frame& frame) {
    Countdown& show = state.jackTimer;
    if (!show.running) return;
    float& r = show.remaining;
    if (show.atStart()) {
        jackAnimObject.show();
        if (soundOn()) jackSoundRef.playSound();
        r -= frame.deltaTime;
    } else if (r <= 0) {
        state.coinAnimationOn = true;
        jackAnimObject.hide();
        show.reset();
        cardTarget.setImage(jackAnimCard.image());
        markPileOwner(state.currentPlayer);
        startChangeTimer();
    } else {
        r -= frame.deltaTime;
    }
}

void PlayerScript::timerSwapAnimation(const Frame& frame) {
    Countdown& show = state.swapTimer;
    if (!show.running) return;
    float& r = show.remaining;
    if (show.atStart()) {
        swapAnimObject.show();
        if (soundOn()) jackSoundRef.playSound();
        r -= frame.deltaTime;
    } else if (r <= 0) {
        swapAnimObject.hide();
        show.reset();
        showSwappedSlots();
    } else {
        r -= frame.deltaTime;
    }
}

// The slot objects that took a replacement come back; a slot emptied or played meanwhile stays
// as the hand has it.
void PlayerScript::showSwappedSlots() {
    for (int slot : state.swapPendingSlots) {
        if (state.handCards[slot] != kNone && !slotObject(slot).isShown()) slotObject(slot).show();
    }
    state.swapPendingSlots.clear();
}

}  // namespace jl
