// The level's goals: the forced opening draws, the records of Jack plays and sequences, the
// goal check at the end of a turn, the failure panel, and completing the level.
#include <algorithm>
#include <array>

#include "game/Hands.h"
#include "game/MatchRules.h"
#include "modes/LevelGameScript.h"
#include "modes/LevelGoals.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "rules/Geometry.h"
#include "state/StoredKeys.h"
#include "state/StoredState.h"

namespace jl {

namespace {

constexpr int kOneEyedJackOfLevel9 = 101;
constexpr int kTwoEyedJackOfLevel9 = 105;
constexpr int kCornerCardOfLevel5 = 0;
constexpr std::array<int, 4> kCorners{0, 9, 90, 99};

// Stores the cell in the first unused record; nothing when all four are used.
void record(const std::array<int*, 4>& records, int cell) {
    for (int* slot : records) {
        if (*slot == kNone) {
            *slot = cell;
            return;
        }
    }
}

bool contains(const std::array<int, 8>& values, int cell) {
    return cell != kNone && std::find(values.begin(), values.end(), cell) != values.end();
}

}  // namespace

// The first draws of the human's opening hand are fixed at levels 9 and 5.
void LevelGameScript::forceOpeningDraws() {
    if (level == 9)
        forcedHumanDraws = {kOneEyedJackOfLevel9, kTwoEyedJackOfLevel9};
    else if (level == 5)
        forcedHumanDraws = {kCornerCardOfLevel5};
    else
        forcedHumanDraws.clear();
}

void LevelGameScript::moveFinished(const MoveReport& move) {
    // The Jack first: a line the same move completed may run through its cell.
    if (move.mover == rules::Player::One) recordJackPlay(move);
    if (move.sequences.first.exists()) recordSequences(move);
}

// The cells of the human's Jack plays are kept for the goals, at every level.
void LevelGameScript::recordJackPlay(const MoveReport& move) {
    if (move.jackPlayed == kNone) return;
    if (isBoardCell(move.chipRemoved))
        record(oneEyedRecords(), move.chipRemoved);
    else if (isBoardCell(move.chipPlaced))
        record(twoEyedRecords(), move.chipPlaced);
}

std::array<int, 8> LevelGameScript::jackRecords() const {
    return {jacks11, jacks12, jacks13, jacks14, jacks21, jacks22, jacks23, jacks24};
}

bool LevelGameScript::touchesJackCell(const std::array<int, 5>& line) const {
    const std::array<int, 8> jacks = jackRecords();
    return std::any_of(line.begin(), line.end(), [&](int cell) { return contains(jacks, cell); });
}

void LevelGameScript::recordSequences(const MoveReport& move) {
    const std::array<int, 5> first = move.sequences.first.cells();
    const std::array<int, 5> second = move.sequences.second.cells();
    const bool twoLines = move.sequences.second.exists();

    if (level == 8 && move.mover == rules::Player::One) {
        // A corner line has four cells: its fifth record stays unused.
        auto copy = [](const std::array<int, 5>& from, const std::array<int*, 5>& to) {
            for (int k = 0; k < 4; ++k) *to[static_cast<std::size_t>(k)] = from[k];
            if (from[4] != kNone) *to[4] = from[4];
        };
        if (seqCard1 == kNone) {
            copy(first, firstSequence());
            if (twoLines) copy(second, secondSequence());
        } else if (seqCard21 == kNone) {
            copy(first, secondSequence());
        }
    }

    // Any player's line through a Jack cell spoils the no-Jack goals.
    const int touching =
        (touchesJackCell(first) ? 1 : 0) + (twoLines && touchesJackCell(second) ? 1 : 0);
    if (level == 6) {
        jackCnt += touching;
    } else if (level == 3) {
        jackCnt = touching;  // only the lines made last count
    }
}

void LevelGameScript::turnEnds() {
    const MatchState& s = state;
    if (s.seqP1 > 0 || s.seqP2 == 2 || (s.seqP2 >= 1 && level == 7)) LevelChecker();
}

int LevelGameScript::humanCornersInSequence() const {
    const rules::Board& board = state.board;
    return static_cast<int>(std::count_if(kCorners.begin(), kCorners.end(), [&](int corner) {
        return board.inSequence(corner) && board.ownedBy(corner, rules::Player::One);
    }));
}

bool LevelGameScript::kindHolds(const LevelGoal& goal) const {
    switch (goal.kind) {
        case LevelGoalKind::Sequences:
            return true;
        case LevelGoalKind::Corners:
            return humanCornersInSequence() >= goal.corners;
        case LevelGoalKind::NoJacks:
            return jackCnt == 0;
        case LevelGoalKind::SharedCard: {
            const std::array<int, 8> firstLine{seqCard1, seqCard2, seqCard3, seqCard4,
                                               seqCard5, kNone,    kNone,    kNone};
            const std::array<int, 5> secondLine{seqCard21, seqCard22, seqCard23, seqCard24,
                                                seqCard25};
            return std::any_of(secondLine.begin(), secondLine.end(),
                               [&](int cell) { return contains(firstLine, cell); });
        }
        case LevelGoalKind::JackReplaced: {
            const std::array<int, 8> removed{jacks11, jacks12, jacks13, jacks14,
                                             kNone,   kNone,   kNone,   kNone};
            const std::array<int, 4> placed{jacks21, jacks22, jacks23, jacks24};
            return std::any_of(placed.begin(), placed.end(),
                               [&](int cell) { return contains(removed, cell); });
        }
        case LevelGoalKind::FullBoard:
            return state.usedCards >= 99 && state.board.freeCellCount() == 0;
    }
    return false;
}

const GoalSpoiler* LevelGameScript::spoiler(const LevelGoal& goal) const {
    for (const GoalSpoiler& spoiler : goal.spoilers) {
        if (spoiler.reason.empty()) continue;
        if (spoiler.human.holds(state.seqP1) && spoiler.opponent.holds(state.seqP2) &&
            (!spoiler.kindUnmet || !kindHolds(goal)))
            return &spoiler;
    }
    return nullptr;
}

void LevelGameScript::LevelChecker() {
    const int p1 = state.seqP1, p2 = state.seqP2, p3 = state.seqP3;
    bool met = false;
    if (const LevelGoal* goal = levelGoal(level)) {
        met = goal->human.holds(p1) && goal->opponent.holds(p2) && kindHolds(*goal);
        if (goal->spoilersFailAtOnce && spoiler(*goal)) showFailure();
    }
    // A failed level stays failed, even when a later turn would meet the goal.
    if (met && !failed()) levelComplete = true;
    if ((p1 >= 2 || p2 >= 2 || p3 >= 2) && !levelComplete) showFailure();
}

void LevelGameScript::showFailure(bool left) {
    // The first reason stands: a failed level is not failed again for another.
    if (!failed()) scene().find("levelFailedReason").setText(failureReason(left));
    modeResultShown = true;
    levelFailedCoins.setText(std::to_string(coinBalance()));
    levelFailed.show();
    if (left) return;  // the quit dialog was the only panel open
    winnerAnim.hide();
    gameOverAnim.hide();
}

std::string LevelGameScript::failureReason(bool left) const {
    if (left) return "You left the level";
    // What spoiled this level's own goal, where the counts and records tell it.
    if (const LevelGoal* goal = levelGoal(level)) {
        if (const GoalSpoiler* spoiled = spoiler(*goal)) return std::string(spoiled->reason);
    }
    if (state.seqP2 >= 2) return displayName(rules::Player::Two) + " made two sequences";
    if (state.seqP3 >= 2) return displayName(rules::Player::Three) + " made two sequences";
    return "The goal was not met";
}

// A completed level stands still behind its panel: the turn no longer passes.
void LevelGameScript::changePlayer(rules::Player playerNow) {
    if (levelComplete) {
        levelAnimation();
        return;
    }
    PlayerScript::changePlayer(playerNow);
}

void LevelGameScript::levelAnimation() {
    if (!soundOn()) {
        levelStar1.setSoundMuted(true);
        levelStar2.setSoundMuted(true);
        levelStar3.setSoundMuted(true);
        levelAnimCoinMain.setSoundMuted(true);
    }
    if (winnerAnim.isShown())
        winnerAnim.hide();
    else if (gameOverAnim.isShown())
        gameOverAnim.hide();
    if (!rewardPaid_) {
        rewardPaid_ = true;
        SettingsStore& store = platform().store;
        const int reward = levelReward(level);
        const std::string goal(levelInfo(level).shortGoal);
        if (level < maxLevel) level += 1;
        {
            // The reward, the next level and the mark that settles the save are one change: a
            // crash keeps all or none. The save goes only after it.
            StoreBatch batch(store);
            store.setInt(keys::kLevel, level);
            addToInt(store, keys::kPlayerCoins, reward);
            settleSavedMatch(store);
        }
        forgetSavedMatch();
        levelCompCoins.setText("+" + std::to_string(reward));
        levelCompCoinsMain.setText(std::to_string(coinBalance()));
        scene().find("levelMainReason").setText("Goal met: " + goal);
    }
    levelMain.show();
}

}  // namespace jl
