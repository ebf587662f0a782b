// The main menu's controller: the hub from which every mode starts, its statistics, settings
// and one-time prompts, and the six daily rewards.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Calendar.h"
#include "platform/Component.h"
#include "state/DailyRewardTable.h"

namespace jl {

class RewardedAdsMain;

// Control names of the main menu, matched by the tap dispatcher in this order.
namespace menu {
inline constexpr std::string_view kBackButton = "backButton";
inline constexpr std::string_view kSinglePlayer = "singlePlayer";
inline constexpr std::string_view kPlayerPrefix = "player";
inline constexpr std::string_view kOnePlayer = "player1";
inline constexpr std::array<std::string_view, 3> kDifficulties{"easy", "medium", "hard"};
// The expert plays the cards "hard" receives, and chooses its moves by search.
inline constexpr std::string_view kExpert = "expert";
inline constexpr std::string_view kMultiPlayer = "multiPlayer";
inline constexpr std::string_view kStats = "stats";
inline constexpr std::string_view kHowToPlay = "howToPlay";
inline constexpr std::string_view kProfileBorderGroup = "profileBorderGroup";
inline constexpr std::string_view kSetting = "setting";
inline constexpr std::string_view kSound = "sound";
// The game speed's choices, in the order of the speeds (normal, fast, instant).
inline constexpr std::array<std::string_view, 3> kSpeedControls{"speedNormal", "speedFast",
                                                                "speedInstant"};
inline constexpr std::string_view kBackButtonLeader = "backButtonLeader";
inline constexpr std::string_view kBackButtonRules = "backButtonRules";
inline constexpr std::string_view kClaim = "claim";
inline constexpr std::string_view kDoubleUp = "doubleUp";
inline constexpr std::string_view kRewardsCancel = "rewardsCancel";
inline constexpr std::string_view kSsNext = "ssNext";
inline constexpr std::string_view kRateNow = "rateNow";
inline constexpr std::string_view kRateLater = "rateLater";
inline constexpr std::string_view kLevelMain = "levelMain";
inline constexpr std::string_view kStoreButton = "storeButton";
inline constexpr std::string_view kLevelPopup = "levelPopup";
inline constexpr std::string_view kStorePopup = "storePopup";
inline constexpr std::string_view kContinueMatch = "continueMatch";
inline constexpr std::string_view kContinueLater = "continueLater";
inline constexpr std::string_view kContinuePanel = "continuePanel";
// The notices of the coin match: the one left unfinished and paid as lost, and the name it needs.
inline constexpr std::string_view kForfeitNotice = "forfeitNotice";
inline constexpr std::string_view kNamePrompt = "namePrompt";

// Objects that are not controller fields but that the menu marks.
inline constexpr std::string_view kCanvasRoot = "Canvas";
inline constexpr std::string_view kOpponentMark = "opponentMark";
inline constexpr std::string_view kStoreAddress = "market://details?id=";
}  // namespace menu

inline constexpr float kRewardCounterBudget = 6.0f;  // seconds
inline constexpr int kRewardCounterSteps = 10;
inline constexpr int kRatedVisits = 31;  // the stored visit count once the player chose to rate

// "07" for 7, "00" for 0; 10 and above as they are.
std::string twoDigits(int value);
// The random-mode win rate in percent, two decimals, as the statistics show it.
double winRate(int won, int lost, int drawn);
// The shortest decimal text that reads back as the same double ("66.67", "12.5", "50").
std::string rateText(double rate);

class MainMenuScript : public Component {
  public:
    explicit MainMenuScript(ScreenContext& context) : Component(context) {}

    // ---- Component ----
    void created() override;
    void start() override;
    void update(const Frame& frame) override;
    // The coin counter runs frame by frame; the double-up cover follows the ad's state.
    NextChange nextChange() const override;
    void tap(ObjectHandle control) override;
    std::optional<std::string> field(std::string_view name) const override;

    // ---- The menu (MainMenuScript.cpp) ----
    void init();
    void promptRule();
    void levelInvitation();
    void DelayedLoad(const std::string& sceneName);
    void clickSound();
    void ownSound(ObjectHandle control);
    // The back key: closes the panel on top as its own close control does; only the bare
    // menu leaves the game.
    void backKey();

    // ---- Daily rewards (DailyRewards.cpp) ----
    void DailyRewards();
    void setDailyRewards(bool showNext);
    void giveDailyRewards(int adsMultiple);
    void claimTapped();
    void doubleUpTapped();
    void rewardsCancelTapped();
    void doubleUpWatch();
    // Whether doubleUpWatch would change anything in the next frame.
    bool doubleUpDue() const;
    void coinCounter(const Frame& frame);

    // ---- The match left unfinished (MainMenuScript_resume.cpp) ----
    // Settles what the last run left behind; true when a match it left may be continued.
    bool settleLeftBehind();
    void continueTapped();
    // Tells, once, that the coin match the last run closed was paid as lost.
    void showForfeitNotice();

    // Screen objects.
    ObjectHandle singlePlayerGroup, singleOpponents, singleDifficulty, singleMainImage;
    ObjectHandle statsMain, howToPlay, settingSlider, settingSound, profileImage, clickSoundRef;
    ObjectHandle startScreen, rateUsPopup, levelPopup, storePopup;
    ObjectHandle mainCoins, levelMainText;
    ObjectHandle leaderName, leaderVsCmp, leaderVsReal, leaderVsRealRate, leaderSeqVsCmp,
        leaderSeqVsReal, leaderCoins;
    ObjectHandle dailyRewardsMain, coinParticle, doubleUp, maskDoubleUp, rewardsCoins;
    std::array<ObjectHandle, kDailySteps> dailyDay{}, dailyTreasure{}, dayBlur{};

    // State of the menu.
    std::string opponentCount = "2";
    std::string currentAvatar = "3";
    std::string pname;
    std::string sound = "on";
    int pcoins = 0, level = 0;
    int wonOn = 0, lostOn = 0, drawOn = 0, seqOn = 0, wonOff = 0, lostOff = 0, drawOff = 0,
        seqOff = 0;
    double realRate = 0;
    int iosRatingCounter = 0;
    bool settingSliderOut = false;
    std::string gameSpeed = "normal";
    // What the forfeit notice says this visit; "" when there is nothing to tell.
    std::string forfeitNotice;

    // State of the daily rewards.
    int rday = 0;
    std::string rstartDate;
    int collectDay = 0;
    int collectCoins = 0;
    DateTime lastDateTime;
    double diffDateTime = 0;  // hours since the last collection
    bool collectDailyRewards = false;
    bool rewardedAdsStarted = false;
    bool maskDouble = false;
    bool updatePoints = false;
    float upPointsCount = kRewardCounterBudget;
    int counterUpPoints = 0, counterUpPoints1 = 0;

  private:
    bool soundOn() const { return sound == "on"; }
    void markOpponentChoice();
    void showSingleGroup();
    // The difficulty's cards, and whether the expert or the classic computer plays them.
    void startMatch(std::string_view difficulty, bool expert);
    void multiPlayerTapped(ObjectHandle control);
    void settingTapped();
    void soundTapped();
    void speedTapped(std::size_t choice);
    void showGameSpeed();
    void ssNextTapped();
    void rateNowTapped();
    void storeButtonTapped();
    void levelPopupTapped();
    // Readers that tell the log once about a value the menu cannot use.
    int readInt(std::string_view key, int defaultValue);
    std::string readText(std::string_view key, std::string_view defaultValue);
    void complain(const std::string& line);
    RewardedAdsMain* rewardedAds() const;

    // The panels the back key closes, each with the control that closes it (none: the panel
    // is simply put away).
    struct BackClose {
        ObjectHandle panel;
        std::string_view close;
    };
    std::vector<BackClose> backCloses_;
    ObjectHandle opponentMark_;
    std::array<ObjectHandle, 3> speedButtons_{};
};

}  // namespace jl
