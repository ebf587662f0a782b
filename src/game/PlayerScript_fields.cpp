// The match controller's fields by name, as text, for tests and the headless tool.
#include "game/PlayerScript.h"
#include "platform/FieldText.h"
#include "state/StoredState.h"

namespace jl {

// Looks up the match controller's fields by text name and returns their values as text. A lookup
// runs down a chain of string comparisons, each macro expanding to an if that returns on a match,
// and a name that matches nothing falls through to an empty optional. The numeric time list
// repeats the remaining-time names of that chain, so a timer added or renamed in one place must be
// changed in the other.
#define JL_FIELD(f) \
    if (name == #f) return fieldText(state.f)
// A field kept typed, shown in the texts the store and the tools use.
#define JL_FIELD_TEXT(f, toText) \
    if (name == #f) return std::string(toText(state.f))
// A typed field under the name the tools have always asked for.
#define JL_FIELD_AS(fieldName, text) \
    if (name == #fieldName) return std::string(text)
// One Countdown answers to two names: with arrowTimer, timerIsRunning gives its running flag and
// timeRemaining its seconds left. The last return has no semicolon because the line using the
// macro supplies it.
#define JL_TIMER(runningName, remainingName, timer)                  \
    if (name == #runningName) return fieldText(state.timer.running); \
    if (name == #remainingName) return fieldText(state.timer.remaining)

// JL_FIELD and JL_FIELD_TEXT turn the member's own spelling into the name asked for, so renaming
// such a member in the state also renames it for callers. JL_FIELD_AS keeps the outside name
// fixed.
std::optional<std::string> PlayerScript::field(std::string_view name) const {
    JL_FIELD(totalPlayers);
    JL_FIELD_AS(difficultyLevel, rules::nameOf(state.difficulty));
    JL_FIELD_AS(sound, soundText(state.soundOn));
    JL_FIELD_TEXT(randomMode, randomModeText);
    JL_FIELD(oppoName);
    JL_FIELD(oppoAvatar);
    JL_FIELD(pAvatar);
    if (name == "identifier") return identifier;
    JL_FIELD_TEXT(currentPlayer, rules::nameOf);
    JL_FIELD_TEXT(winner, winnerName);
    JL_FIELD(p1Played);
    JL_FIELD(usedCards);
    JL_FIELD(checkEmptyCards);
    JL_FIELD(startLoop);
    JL_FIELD(endLoop);
    JL_FIELD(remainingCardsCount);
    JL_FIELD(handCards);
    // Slots count from 0 but the text counts from 1: slot 0 gives the prefix followed by 1. A
    // negative slot means no drawn card is waiting to be shown.
    JL_FIELD_AS(tempCardUsed, state.lateShownSlot < 0
                                  ? std::string("NA")
                                  : std::string(controls::kHandSlotPrefix) +
                                        std::to_string(state.lateShownSlot + 1));
    JL_FIELD_AS(cname, state.selectedCard ? rules::cardName(*state.selectedCard)
                                          : std::string_view{});
    JL_FIELD(testMode);
    JL_FIELD(trialPickedCards);
    JL_FIELD(showingAd);
    JL_FIELD(nextSceneAfterAd);
    JL_FIELD(p2Jacks);
    JL_FIELD(p3Jacks);
    JL_FIELD(difficultCardsCount);
    JL_FIELD(cardNo);
    JL_FIELD(cardClicked);
    JL_FIELD(cardSelectedMain);
    JL_FIELD(seqP1);
    JL_FIELD(seqP2);
    JL_FIELD(seqP3);
    // Empty text while no line is being checked, which differs from the empty optional of an
    // unknown name.
    JL_FIELD_AS(seqCheckPlayer,
                state.seqCheckPlayer ? rules::nameOf(*state.seqCheckPlayer) : std::string_view{});
    JL_FIELD(seqAnim1);
    JL_FIELD(seqAnim2);
    JL_FIELD(seqAnim3);
    JL_FIELD(seqAnim4);
    JL_FIELD(seqAnim5);
    JL_FIELD(seqAnim11);
    JL_FIELD(seqAnim21);
    JL_FIELD(seqAnim31);
    JL_FIELD(seqAnim41);
    JL_FIELD(seqAnim51);
    // seqCount holds the animation steps still to run, seqCount1 the index of the next step, and
    // seqCount2 and seqCount3 the cells shown last, one per line.
    JL_FIELD(seqCount);
    JL_FIELD(seqCount1);
    JL_FIELD(seqCount2);
    JL_FIELD(seqCount3);
    JL_FIELD(destroyCoinsCount);
    JL_FIELD(coinAnimationOn);
    JL_FIELD(jackCardDestroyNumber);
    JL_FIELD(startCardAnimation);
    JL_TIMER(timerIsRunning, timeRemaining, arrowTimer);
    JL_TIMER(changeTimerRunning, changeTimeRemaining, changeTimer);
    JL_TIMER(timerCmpIsRunning, timeCmpRemaining, thinkTimer);
    JL_TIMER(indicatorIsRunning, indicatorTimeRemaining, turnTimer);
    JL_TIMER(seqTimerRunning, seqTimeRemaining, seqTimer);
    JL_TIMER(particleTimerRunning, particleTimeRemaining, particleTimer);
    JL_TIMER(jackTimerRunning, jackTimeRemaining, jackTimer);
    JL_TIMER(swapTimerRunning, swapTimeRemaining, swapTimer);
    JL_TIMER(gameOverTimerIsRunning, gameOverTimeRemaining, gameOverTimer);
    JL_FIELD(indicatorTime);
    JL_FIELD(indicatorCount);
    JL_FIELD(tempIndicatorCount);
    JL_FIELD(turnMissedIndicator);
    JL_FIELD(indicatorClock);
    JL_FIELD(gameOverShown);
    JL_FIELD(pointsGiven);
    // These last two do not live in the state, so the macros cannot reach them.
    if (name == "hint") return hintField();
    if (name == "undoUsed") return fieldText(assist.undoUsed);
    return std::nullopt;
}

#undef JL_TIMER
#undef JL_FIELD_AS
#undef JL_FIELD_TEXT
#undef JL_FIELD

// Remaining times are reported whether or not their timer is running.
std::vector<std::pair<std::string, float>> PlayerScript::timers() const {
    return {
        {"timeRemaining", state.arrowTimer.remaining},
        {"changeTimeRemaining", state.changeTimer.remaining},
        {"timeCmpRemaining", state.thinkTimer.remaining},
        {"indicatorTimeRemaining", state.turnTimer.remaining},
        {"seqTimeRemaining", state.seqTimer.remaining},
        {"particleTimeRemaining", state.particleTimer.remaining},
        {"jackTimeRemaining", state.jackTimer.remaining},
        {"swapTimeRemaining", state.swapTimer.remaining},
        {"gameOverTimeRemaining", state.gameOverTimer.remaining},
        {"indicatorTime", state.indicatorTime},
    };
}

}  // namespace jl
