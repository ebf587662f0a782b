// The level match's table of levels, its setup and goal popup, its taps and its fields.
#include "modes/LevelGameScript.h"

#include <array>

#include "platform/FieldText.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "state/Campaign.h"
#include "state/StoredKeys.h"
#include "state/StoredReads.h"

namespace jl {

namespace {

// The popup of each level, as the player reads it.
constexpr std::array<LevelInfo, kCampaignLevels + 1> kLevels{{
    {"LEVEL 01", "CREATE ONE SEQUENCE OF FIVE CARDS FOR COMPLETING THIS LEVEL", "level1Display",
     "One sequence"},
    {"LEVEL 02", "CREATE ONE SEQEUNCE FROM CORNER CARD FOR COMPLETING THIS LEVEL", "level2Display",
     "A corner sequence"},
    {"LEVEL 03", "CREATE ONE SEQUENCE WITHOUT USING ANY JACKS FOR COMPLETING THIS LEVEL",
     "level3Display", "A sequence, no Jacks"},
    {"LEVEL 04", "CREATE TWO SEQUENCES ANYWHERE ON BOARD FOR COMPLETING THIS LEVEL",
     "level4Display", "Two sequences"},
    {"LEVEL 05",
     "CREATE TWO SEQUENCES STARTING FROM TWO DIFFERENT CORNER CARDS FOR COMPLETING THIS LEVEL",
     "level5Display", "Two corner sequences"},
    {"LEVEL 06", "CREATE TWO SEQUENCES WITHOUT USING ANY JACKS FOR COMPLETING THIS LEVEL",
     "level6Display", "Two sequences, no Jacks"},
    {"LEVEL 07", "LET OPPONENT WIN THE GAME BY NOT CREATING ANY SEQUENCE FOR COMPLETING THIS LEVEL",
     "", "Lose with no sequence"},
    {"LEVEL 08",
     "CREATE TWO SEQUENCES OVERLAPPING EACH OTHER (ANY ONE CARD IN BOTH SEQUENCES SHOULD BE "
     "COMMON)",
     "level8Display", "Overlapping sequences"},
    {"LEVEL 09",
     "ELIMINATE OPPONENT'S CARD USING J1 AND PLACE J2 ON SAME CARD SUCH THAT IT WILL CREATE A "
     "SEQUENCE FOR YOU",
     "level9Display", "J1 then J2, a sequence"},
    {"LEVEL 10",
     "BLOCK OPPONENT FROM CREATING ANY SEQUENCE AND WIN THE GAME BY CREATING TWO SEQUENCES", "",
     "Two sequences to none"},
    {"LEVEL 11",
     "CREATE TWO OVERLAPPING SEQUENCES AT A SAME TIME BY PLACING LAST CARD WHICH IS A "
     "CONNECTING CARD BETWEEN BOTH SEQUENCES",
     "level11Display", "Two sequences at once"},
    {"LEVEL 12", "LET OPPONENT CREATE ONE SEQUENCE AND YOU WIN THE GAME BY CREATING TWO SEQUENCES",
     "", "Two sequences to one"},
    {"LEVEL 13", "COMING SOON", "", "Coming soon"},
}};

}  // namespace

const LevelInfo& levelInfo(int level) {
    if (level < 1 || level > kCampaignLevels) return kLevels.back();
    return kLevels[static_cast<std::size_t>(level - 1)];
}

LevelGameScript::LevelGameScript(ScreenContext& context) : PlayerScript(context) {
    // Level opponents always play at full strength, and never in random mode or as the expert,
    // whatever the menu stored.
    state.difficulty = rules::Difficulty::Hard;
    fixedDifficulty = rules::Difficulty::Hard;
    opponentsFromMenu = false;
    resumeScreen = "LevelGame";
    // Nothing is paid or counted in a level match, whatever the result: a completed level pays
    // its reward, and lets its save go with it.
    paysResults = false;
    boardViewPanels.emplace_back(controls::kViewBoardFailed, &levelFailed);
    boardViewPanels.emplace_back(controls::kViewBoardComplete, &levelMain);
}

void LevelGameScript::created() {
    PlayerScript::created();
    JL_BIND(levelStart), JL_BIND(levelPopupMain), JL_BIND(levelPopupText);
    JL_BIND(level1Display), JL_BIND(level2Display), JL_BIND(level3Display);
    JL_BIND(level4Display), JL_BIND(level5Display), JL_BIND(level6Display);
    JL_BIND(level8Display), JL_BIND(level9Display), JL_BIND(level11Display);
    JL_BIND(levelMain), JL_BIND(levelStar1), JL_BIND(levelStar2), JL_BIND(levelStar3);
    JL_BIND(levelAnimCoinMain), JL_BIND(levelCompCoins), JL_BIND(levelCompCoinsMain);
    JL_BIND(levelFailed), JL_BIND(levelFailedCoins);
}

void LevelGameScript::start() {
    state.difficulty = rules::Difficulty::Hard;
    readStoredLevel();
    PlayerScript::start();
    // The level's own panel keeps silent too, whether the match is new or goes on.
    if (!soundOn()) levelFailed.setSoundMuted(true);
    LevelPopupDisplay();
}

void LevelGameScript::readStoredLevel() {
    // A damaged level plays as the level selection showed it.
    StoredReads reads(platform().store);
    level = storedLevel(reads);
    reads.report(platform().log, "LevelGame");
    forceOpeningDraws();
}

ObjectHandle* LevelGameScript::displayObject(std::string_view name) {
    const std::array<std::pair<std::string_view, ObjectHandle*>, 9> displays{{
        {"level1Display", &level1Display},
        {"level2Display", &level2Display},
        {"level3Display", &level3Display},
        {"level4Display", &level4Display},
        {"level5Display", &level5Display},
        {"level6Display", &level6Display},
        {"level8Display", &level8Display},
        {"level9Display", &level9Display},
        {"level11Display", &level11Display},
    }};
    for (const auto& [displayName, object] : displays) {
        if (displayName == name) return object;
    }
    return nullptr;
}

void LevelGameScript::LevelPopupDisplay() {
    const LevelInfo& info = levelInfo(level);
    levelPopupText.setText(info.goal);
    levelPopupMain.setText(info.title);
    if (ObjectHandle* display = displayObject(info.display)) display->show();
    levelStart.show();
    // The goal stays in sight under the top bar while the level is played.
    scene().find("levelGoalText").setText("GOAL: " + std::string(info.shortGoal));
    scene().find("levelGoalBar").show();
}

void LevelGameScript::tap(ObjectHandle control) {
    using namespace controls;
    const std::string name = control.name();
    if (name.starts_with(kHandSlotPrefix) || control.tag() == kBoardCardTag) {
        // A level that is over takes no more moves, also while its board is looked at.
        if (!levelOver()) PlayerScript::tap(control);
    } else if (name == kQuitYes) {
        // Leaving a level fails it.
        tapSound();
        quit();
        showFailure(true);
    } else if (name == kExitGame || name == kQuitNo || name == kQuitCancel) {
        tapSound();
        quit();
    } else if (name == kLevelBack) {
        leaveMatch("LevelSelection");
    } else if (name == kWonReplay || name == kReplayButtonGO || name == kLevelPlayAgain ||
               name == kLevelNextLevel) {
        // The screen plays the level stored now: the next one after a completion.
        leaveMatch("LevelGame");
    } else if (name == kLevelStart) {
        levelStart.hide();
    } else {
        marksTap(name);
    }
}

// The level's own panels answer the back key as their controls do: the goal closes as START
// does, and a result (a failure too) leaves for the levels.
void LevelGameScript::backKey() {
    if (levelStart.isActiveInHierarchy())
        levelStart.hide();
    else if (matchDecided() || levelFailed.isActiveInHierarchy())
        leaveMatch("LevelSelection");
    else
        PlayerScript::backKey();
}

int LevelGameScript::coinBalance() const {
    return platform().store.getInt(keys::kPlayerCoins, 0);
}

#define JL_LEVEL_FIELD(f) \
    if (name == #f) return fieldText(f)

std::optional<std::string> LevelGameScript::field(std::string_view name) const {
    JL_LEVEL_FIELD(level);
    JL_LEVEL_FIELD(maxLevel);
    JL_LEVEL_FIELD(jackCnt);
    JL_LEVEL_FIELD(jacks11);
    JL_LEVEL_FIELD(jacks12);
    JL_LEVEL_FIELD(jacks13);
    JL_LEVEL_FIELD(jacks14);
    JL_LEVEL_FIELD(jacks21);
    JL_LEVEL_FIELD(jacks22);
    JL_LEVEL_FIELD(jacks23);
    JL_LEVEL_FIELD(jacks24);
    JL_LEVEL_FIELD(levelComplete);
    if (name == "levelCardPickUp") return fieldText(forcedDrawsTaken);
    JL_LEVEL_FIELD(seqCard1);
    JL_LEVEL_FIELD(seqCard2);
    JL_LEVEL_FIELD(seqCard3);
    JL_LEVEL_FIELD(seqCard4);
    JL_LEVEL_FIELD(seqCard5);
    JL_LEVEL_FIELD(seqCard21);
    JL_LEVEL_FIELD(seqCard22);
    JL_LEVEL_FIELD(seqCard23);
    JL_LEVEL_FIELD(seqCard24);
    JL_LEVEL_FIELD(seqCard25);
    return PlayerScript::field(name);
}

#undef JL_LEVEL_FIELD

}  // namespace jl
