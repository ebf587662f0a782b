// The per-frame order, the change timer, passing the turn, the think timer, the turn countdown
// of random mode and leaving the match.
#include <algorithm>
#include <cmath>

#include "ads/InterstitialScript.h"
#include "game/Hands.h"
#include "game/MatchRules.h"
#include "game/PlayerScript.h"
#include "game/TurnClock.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "rules/Draws.h"

namespace jl {

namespace {
constexpr Color kBlinkRed{1, 0, 0, 1};
constexpr int kLongestThink = 14;
}  // namespace

void PlayerScript::update(const Frame& frame) {
    // The waits in which the player has nothing to do run at the chosen game speed; the arrows,
    // the board clearing and above all the turn countdown keep the frame's own time. Only the
    // time is scaled: every timer keeps its place in this order and its start value, so the
    // events, and the random draws made at them, come in the same order at every speed.
    Frame waiting = frame;
    waiting.deltaTime = waitTime(state.gameSpeed, frame.deltaTime);
    waiting.smoothDeltaTime = waitTime(state.gameSpeed, frame.smoothDeltaTime);
    // Most frames run few of these steps: the test each step opens with is read here as well,
    // just before it would run, so that a step with nothing to do costs no call.
    if (state.arrowTimer.running) timer(frame);
    if (state.changeTimer.running) changeTimer(waiting);
    if (state.coinAnimationOn) coinAnimation(waiting);
    if (state.startCardAnimation) animationCard(waiting);
    if (state.seqTimer.running) timerSequenceAnimation(waiting);
    if (state.particleTimer.running) timerSeqAnimParticle(waiting);
    if (state.jackTimer.running) timerJackAnimation(waiting);
    if (state.swapTimer.running) timerSwapAnimation(waiting);
    if (state.gameOverTimer.running) gameOverTimer(frame);
    if (state.turnTimer.running) turnCountdown(frame);
    // The seconds show only while the countdown runs: once hidden they wait for it to run.
    if (state.turnTimer.running || secondsShown_ != -1) showTurnSeconds();
    if (state.thinkTimer.running) thinkTimer(waiting);
    if (state.showingAd) adHandOff();
    updateMarks(frame);
    if (assist.offered) updateAssist(frame);
    if (platform().device.backKeyPressed()) backKey();
}

// Each step of update above, asked whether its next frame would do anything. Anything that
// moves or counts frame by frame (a move's turn change, the flights, the sequence animation,
// the Jack and swap shows, the deal, a fading ghost, the turn countdown's bar) is now.
NextChange PlayerScript::nextChange() const {
    const MatchState& s = state;
    const bool chipFlies = s.coinAnimationOn && s.winner == rules::MatchResult::Undecided;
    if (s.changeTimer.running || chipFlies || s.startCardAnimation || s.seqTimer.running ||
        s.particleTimer.running || s.jackTimer.running || s.swapTimer.running || s.showingAd ||
        marks.dealing || marks.ghostLeft > 0)
        return NextChange::now();
    const NextChange countdown = turnCountdownNextChange();
    if (countdown.isNow() || turnSecondsNow() != secondsShown_) return NextChange::now();
    // The marks: the turn's frames, the scores, the corner hint's first look, the sequence
    // banner and the final board's rings follow the match in the next frame.
    const int counts[] = {s.seqP1, s.seqP2, s.seqP3};
    for (int p = 0; p < 3; ++p) {
        if (marks.scoresShown[p] != counts[p]) return NextChange::now();
    }
    if (matchDecided() ? !marks.turnFramesCleared : s.currentPlayer != marks.turnShown)
        return NextChange::now();
    if (!marks.cornerHintGiven && !matchDecided() && s.handCards != marks.handLookedAt)
        return NextChange::now();
    if (marks.sequenceShown || (matchDecided() && !marks.finalBoardMarked))
        return NextChange::now();
    if (marks.hintLeft > 0 && matchDecided()) return NextChange::now();
    // What is left are waits that end at a known time.
    NextChange next = soonest(nextChangeOf(s.arrowTimer), nextChangeOf(s.gameOverTimer));
    next = soonest(next, nextChangeOf(s.thinkTimer, waitRate(s.gameSpeed)));
    if (marks.cueLeft > 0) next = soonest(next, NextChange::after(marks.cueLeft));
    if (marks.hintLeft > 0) next = soonest(next, NextChange::after(marks.hintLeft));
    next = soonest(next, assistNextChange());
    return soonest(next, countdown);
}

// The countdown empties its bar tick by tick, so it changes every frame until the bar is
// empty; then only its blinks, the human's seconds and its end are left. It stands still for
// the human while a panel takes the taps.
NextChange PlayerScript::turnCountdownNextChange() const {
    const MatchState& s = state;
    if (!s.turnTimer.running) return NextChange::onInput();
    if (matchDecided()) return NextChange::now();
    if (s.currentPlayer == rules::Player::One && humanClockHeld()) return NextChange::onInput();
    if (s.indicatorTime > 0) return NextChange::now();
    // The next tick that blinks, as turnCountdown counts the ticks due.
    const int blinkTick = (s.indicatorCount / kTicksPerBlink + 1) * kTicksPerBlink;
    NextChange next = NextChange::after((blinkTick - 1e-3) / kTicksPerSecond - s.indicatorClock);
    next = soonest(next, NextChange::after(s.turnTimer.remaining));
    if (const int seconds = turnSecondsNow(); seconds > 0) {
        const double left = countdownSecondsLeft(s) - 1e-3;
        next = soonest(next, NextChange::after(left - (seconds - 1)));
    }
    return next;
}

// The back key (Escape on a desktop) opens the quit dialog and closes it again; once the match
// has a result it leaves for the menu, as the end panel's close control does. While the
// connection watch's panel holds the match it does nothing: that panel lies over the dialog,
// which would open unseen beneath it.
void PlayerScript::backKey() {
    if (scene().find(controls::kConnectionLost).isActiveInHierarchy()) return;
    if (matchDecided()) {
        leaveMatch("MainMenu");
        return;
    }
    tapSound();
    quit();
}

void PlayerScript::changeTimer(const Frame& frame) {
    Countdown& change = state.changeTimer;
    if (!change.running) return;
    float& r = change.remaining;
    const float dt = frame.deltaTime;
    if (change.atStart()) {
        // The first frame after a move: the countdown closes without a loss, the mover's
        // draw shows, and the lines the move made begin their show.
        state.turnMissedIndicator = false;
        state.indicatorTime = 1;
        state.turnTimer.remaining = 0;
        pickupObject(state.currentPlayer).playAnimation("pickup");
        if (soundOn()) p2Main.playSound();
        showMoveSequences();
        r -= dt;
        // A frame without elapsed time must not run the first-frame work twice.
        if (change.atStart()) r = std::nextafter(kChangeTime, 0.0f);
    } else if (r > 0.5f && r < 0.55f && state.lateShownSlot >= 0) {
        if (state.currentPlayer == rules::Player::One) slotObject(state.lateShownSlot).show();
        state.lateShownSlot = -1;
        r -= dt;
    } else if (r <= 0) {
        // No frame fell inside the reveal window: show the new card now.
        if (state.currentPlayer == rules::Player::One && state.lateShownSlot >= 0) {
            slotObject(state.lateShownSlot).show();
            state.lateShownSlot = -1;
        }
        if (state.seqTimer.running) {
            r = kChangeHoldTime;  // the turn waits for the sequence animation
        } else {
            change.reset();
            turnEnds();
            if (state.winner == rules::MatchResult::Undecided) changePlayer(state.currentPlayer);
        }
    } else {
        r -= dt;
    }
}

void PlayerScript::changePlayer(rules::Player playerNow) {
    const rules::Player before = state.currentPlayer;
    // Two sequences end the match.
    if (state.seqP1 > 1 || state.seqP2 > 1 || state.seqP3 > 1) {
        findWinner();
        return;
    }
    // From the 99th turn change on, a full board ends it too.
    state.checkEmptyCards = 0;
    state.usedCards += 1;
    if (state.usedCards > 98) {
        state.checkEmptyCards = state.board.freeCellCount();
        if (state.checkEmptyCards == 0) {
            findWinner();
            return;
        }
    }
    // The burst of the last one-eyed Jack removal lives until here.
    if (ps.valid()) {
        scene().find("particle_555").destroy();
        ps = {};
    }
    // The next player, and the turn marker moves to them.
    // (playerNow is often the current player itself, so it is read before the change.)
    turnMarker(playerNow).hide();
    state.currentPlayer = turnAfter(playerNow, state.totalPlayers);
    turnMarker(state.currentPlayer).show();
    const SlotRange range = slotsOf(state.currentPlayer);
    state.startLoop = range.begin;
    state.endLoop = range.end;
    if (state.currentPlayer == rules::Player::One) state.p1Played = false;
    state.remainingCardsCount = cardsHeld(state.handCards, state.currentPlayer);
    // A player without cards ends the match; otherwise random mode counts the turn down.
    if (state.remainingCardsCount == 0) {
        state.turnTimer.remaining = 0;
        state.turnMissedIndicator = false;
        state.turnTimer.running = true;
        findWinner();
    } else if (state.randomMode) {
        // Every turn's countdown may end in the missed-turn loss, also when the previous one
        // closed early (a computer slower than its countdown) and a move cleared the mark since.
        state.turnMissedIndicator = true;
        state.turnTimer.restart();
    }
    if (state.currentPlayer == rules::Player::One && state.remainingCardsCount > 0)
        passIfHumanIsStuck();
    // A computer with cards starts thinking; a presented opponent thinks 1 to 14 seconds.
    if (state.currentPlayer != rules::Player::One && state.remainingCardsCount > 0) {
        state.thinkTimer.remaining =
            state.randomMode
                ? static_cast<float>(platform().random.range(1, kLongestThink + 1))
                : kThinkTime;
        state.thinkTimer.running = true;
    }
    saveForResume();
    recordTurnForUndo();
    if (state.currentPlayer != before && !matchDecided()) turnPassed();
}

void PlayerScript::thinkTimer(const Frame& frame) {
    Countdown& think = state.thinkTimer;
    if (!think.running || !think.expired(frame.deltaTime)) return;
    think.reset();
    // A match that already has a result takes no further move.
    if (!matchDecided()) compPlayer();
}

void PlayerScript::turnCountdown(const Frame& frame) {
    if (!state.turnTimer.running) return;
    // Once the match has a result the countdown only closes: it never ends the match again.
    if (matchDecided()) {
        closeCountdown(false);
        return;
    }
    // The human's time is only the time the human can use: it stands still while the cards
    // are still being dealt and while a panel takes every tap (the quit dialog, the lost
    // connection).
    if (state.currentPlayer == rules::Player::One && humanClockHeld()) return;
    if (state.turnTimer.remaining <= 0) {
        closeCountdown(true);
        return;
    }
    state.turnTimer.remaining -= frame.deltaTime;
    state.indicatorClock += frame.deltaTime;
    const auto due = static_cast<int>(std::floor(state.indicatorClock * kTicksPerSecond + 1e-3));
    while (state.indicatorCount < due) {
        if (!countdownTick(state.indicatorTime, state.indicatorCount)) continue;
        if (state.currentPlayer == rules::Player::One && !p1Turn.isSoundPlaying() && soundOn())
            p1Turn.playSound();
        bool& red = countdownRed(state.currentPlayer);
        red = !red;
        turnBackground(state.currentPlayer).setTint(red ? kBlinkRed : kWhite);
        if (++state.tempIndicatorCount >= kBlinks) {
            state.turnTimer.remaining = 0;
            break;
        }
    }
    turnBar(state.currentPlayer).setFill(state.indicatorTime);
}

bool PlayerScript::humanClockHeld() const {
    if (marks.dealing) return true;
    return std::any_of(blockers_.begin(), blockers_.end(),
                       [](const ObjectHandle& sheet) { return sheet.isActiveInHierarchy(); });
}

// The human's bar says in whole seconds how long the turn has left; it shows only while that
// countdown can still be missed.
void PlayerScript::showTurnSeconds() {
    const int seconds = turnSecondsNow();
    if (seconds == secondsShown_) return;
    secondsShown_ = seconds;
    turnSeconds_.setActive(seconds >= 0);
    if (seconds >= 0) turnSeconds_.setText(std::to_string(seconds) + " s");
}

int PlayerScript::turnSecondsNow() const {
    const bool counting = state.turnTimer.running && state.currentPlayer == rules::Player::One &&
                          !state.p1Played && !matchDecided();
    return counting ? static_cast<int>(std::ceil(countdownSecondsLeft(state) - 1e-3f)) : -1;
}

void PlayerScript::closeCountdown(bool mayLose) {
    state.turnTimer.reset();
    state.indicatorCount = 0;
    state.tempIndicatorCount = 0;
    state.indicatorClock = 0;
    if (p1Turn.isSoundPlaying()) p1Turn.stopSound();
    const bool expired = mayLose && state.turnMissedIndicator;
    if (expired && state.currentPlayer == rules::Player::One) {
        // A missed turn loses the match; the result also closes the board to further taps.
        state.winner = kOverWithoutWinner;
        marks.ending = MatchEnding::TimeRanOut;
        gameOver(EndResult::Lost);
    }
    if (expired && state.currentPlayer != rules::Player::One) {
        // A computer's countdown running out costs nobody anything: the bar is reset and the
        // computer goes on thinking.
        state.indicatorTime = 1;
    } else {
        turnMarker(state.currentPlayer).hide();
    }
    turnBar(state.currentPlayer).setFill(state.indicatorTime);
    countdownRed(state.currentPlayer) = false;
    turnBackground(state.currentPlayer).setTint(kWhite);
    state.turnMissedIndicator = true;
}

void PlayerScript::quit() {
    marks.quitShown = !marks.quitShown;
    if (marks.quitShown)
        quitGame.show();
    else
        quitGame.hide();
}

InterstitialScript* PlayerScript::interstitial() const {
    return companion<InterstitialScript>();
}

void PlayerScript::leaveMatch(const std::string& target) {
    forgetSavedMatch();
    InterstitialScript* ad = interstitial();
    if (AdsManager.isActiveInHierarchy() && ad && ad->adLoaded()) {
        ad->ShowAd();
        state.nextSceneAfterAd = target;
        state.showingAd = true;
        return;
    }
    state.showingAd = false;
    DelayedLoad(target);
}

void PlayerScript::adHandOff() {
    if (!state.showingAd || state.nextSceneAfterAd.empty()) return;
    InterstitialScript* ad = interstitial();
    if (!ad || !ad->adOver()) return;
    DelayedLoad(state.nextSceneAfterAd);
    state.showingAd = false;
}

void PlayerScript::DelayedLoad(const std::string& sceneName) {
    delayedLoadAfterClick(sceneName, soundOn(), arrowExitGame);
}

// A human whose cards can go nowhere while nothing is left to draw could only wait forever:
// the match ends if it can, and otherwise the turn passes as after a move.
void PlayerScript::passIfHumanIsStuck() {
    if (state.currentPlayer != rules::Player::One || state.p1Played || matchDecided()) return;
    if (rules::lowestDrawable(state.board, state.handCards, kCatalogueSize) >= 0 ||
        humanHasPlayableCard(state.board, state.handCards))
        return;
    findWinner();
    if (matchDecided()) return;
    state.p1Played = true;
    startChangeTimer();
}

}  // namespace jl
