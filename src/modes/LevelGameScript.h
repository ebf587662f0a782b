// The level match of "LevelGame": the standard match with a goal for each level of the
// campaign, the goal's popup, the records the goals are checked on, and the complete and
// failure panels.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/PlayerScript.h"
#include "state/Campaign.h"

namespace jl {

struct LevelGoal;
struct GoalSpoiler;

// Control names only the level match handles.
namespace controls {
inline constexpr std::string_view kLevelStart = "LevelStart";
inline constexpr std::string_view kLevelBack = "levelBack";
inline constexpr std::string_view kLevelPlayAgain = "levelPlayAgain";
inline constexpr std::string_view kLevelNextLevel = "levelNextLevel";
inline constexpr std::string_view kViewBoardFailed = "viewBoardFailed";
inline constexpr std::string_view kViewBoardComplete = "viewBoardComplete";
}  // namespace controls

// One level of the campaign: its popup title, its goal text, the illustration shown with it
// ("" when the level has none) and the goal in a few words, for one line.
struct LevelInfo {
    std::string_view title;
    std::string_view goal;
    std::string_view display;
    std::string_view shortGoal;
};

const LevelInfo& levelInfo(int level);

// The reward of a completed level.
inline constexpr int levelReward(int level) {
    return level * 1000;
}

class LevelGameScript : public PlayerScript {
  public:
    explicit LevelGameScript(ScreenContext& context);

    // ---- Component ----
    void created() override;
    void start() override;
    void tap(ObjectHandle control) override;
    void backKey() override;
    std::optional<std::string> field(std::string_view name) const override;

    // ---- The changed operation of the match ----
    // A completed level stands still behind its panel: the turn no longer passes.
    void changePlayer(rules::Player playerNow) override;

    // ---- The level's own operations ----
    void LevelPopupDisplay();
    void LevelChecker();
    void levelAnimation();
    // The failure panel with the unchanged balance and why the level failed (left is true when
    // the player left it); showing it again changes nothing.
    void showFailure(bool left = false);
    // Why the level failed, in one line, as the counts and records stand now.
    std::string failureReason(bool left) const;

    // ---- Fields ----
    int level = 1;
    int maxLevel = kCampaignLevels;  // the highest level a completion may advance to
    int jackCnt = 0;
    // The board cells of the human's one-eyed Jack removals and two-eyed Jack placements, in
    // the order made; kNone where unused. Only the first four of each kind are kept.
    int jacks11 = kNone, jacks12 = kNone, jacks13 = kNone, jacks14 = kNone;
    int jacks21 = kNone, jacks22 = kNone, jacks23 = kNone, jacks24 = kNone;
    bool levelComplete = false;
    // The cells of the human's first and second sequence, for the overlap goal.
    int seqCard1 = kNone, seqCard2 = kNone, seqCard3 = kNone, seqCard4 = kNone, seqCard5 = kNone;
    int seqCard21 = kNone, seqCard22 = kNone, seqCard23 = kNone, seqCard24 = kNone,
        seqCard25 = kNone;

    // ---- Screen objects of the level ----
    ObjectHandle levelStart, levelPopupMain, levelPopupText;
    ObjectHandle level1Display, level2Display, level3Display, level4Display, level5Display,
        level6Display, level8Display, level9Display, level11Display;
    ObjectHandle levelMain, levelStar1, levelStar2, levelStar3, levelAnimCoinMain;
    ObjectHandle levelCompCoins, levelCompCoinsMain, levelFailed, levelFailedCoins;

  protected:
    // The records the goals are checked on, from what each move changed.
    void moveFinished(const MoveReport& move) override;
    void turnEnds() override;
    void saveModeFields(std::map<std::string, int>& fields) const override;
    bool restoreModeFields(const std::map<std::string, int>& fields) override;

  private:
    std::array<int*, 4> oneEyedRecords() { return {&jacks11, &jacks12, &jacks13, &jacks14}; }
    std::array<int*, 4> twoEyedRecords() { return {&jacks21, &jacks22, &jacks23, &jacks24}; }
    std::array<int, 8> jackRecords() const;
    std::array<int*, 5> firstSequence() {
        return {&seqCard1, &seqCard2, &seqCard3, &seqCard4, &seqCard5};
    }
    std::array<int*, 5> secondSequence() {
        return {&seqCard21, &seqCard22, &seqCard23, &seqCard24, &seqCard25};
    }
    ObjectHandle* displayObject(std::string_view name);
    void recordJackPlay(const MoveReport& move);
    void recordSequences(const MoveReport& move);
    // Whether one of a new sequence's cells is a cell of the human's Jack plays.
    bool touchesJackCell(const std::array<int, 5>& line) const;
    int humanCornersInSequence() const;
    // Whether what the level asks beyond the counts holds now.
    bool kindHolds(const LevelGoal& goal) const;
    // The first of the goal's spoilers that the counts and records show now; none if none.
    const GoalSpoiler* spoiler(const LevelGoal& goal) const;
    int coinBalance() const;
    // A failed level stays failed: its panel stands for the match's result.
    bool failed() const { return modeResultShown; }
    bool levelOver() const { return levelComplete || failed(); }
    // The stored level, as the match starts.
    void readStoredLevel();
    // The level's opening draws, once the level is known.
    void forceOpeningDraws();

    bool rewardPaid_ = false;  // one reward per completed match
};

}  // namespace jl
