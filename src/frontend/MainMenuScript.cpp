// The main menu: start-of-screen reading, the prompts, the tap dispatcher and the screen changes.
#include "frontend/MainMenuScript.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ads/RewardedAdsMain.h"
#include "frontend/profileScript.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "screen/TabletScale.h"
#include "state/Campaign.h"
#include "state/GameSpeed.h"
#include "state/StoredKeys.h"
#include "state/StoredState.h"

namespace jl {

namespace {

constexpr int kLongestShownName = 10;  // the profile's longest name

bool isRateUsVisit(int visit) {
    return visit == 4 || visit == 10 || visit == 20 || visit == 30;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The name as the statistics show it: no control characters, at most the profile's length.
std::string shownName(const std::string& name) {
    std::string shown;
    int letters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7f) continue;
        const bool startsLetter = (byte & 0xC0) != 0x80;
        if (startsLetter && ++letters > kLongestShownName) {
            shown += "\u2026";
            break;
        }
        shown += name[i];
    }
    return shown;
}

bool isAvatarNumber(const std::string& text) {
    if (text.empty() || text.size() > 2 || text[0] == '0') return false;
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= 1 &&
           number <= kAvatarCount;
}

}  // namespace

std::string twoDigits(int value) {
    return value >= 0 && value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

double winRate(int won, int lost, int drawn) {
    const long long played = static_cast<long long>(won) + lost + drawn;
    if (played <= 0) return 0;
    // The quotient and the percentage in single precision, then two decimals with ties to
    // even: 1 win of 800 shows 0.12, not 0.13.
    const float quotient = static_cast<float>(won) / static_cast<float>(played);
    const float percent = quotient * 100.0f;
    return std::nearbyint(static_cast<double>(percent) * 100.0) / 100.0;
}

std::string rateText(double rate) {
    char text[32];
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no to_chars for doubles: the fewest digits that read
    // back as the same number, as to_chars gives for these rates.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, rate);
        if (std::strtod(text, nullptr) == rate) break;
    }
    return text;
#else
    auto [end, error] = std::to_chars(text, text + sizeof text, rate);
    if (error != std::errc()) return "0";
    return std::string(text, end);
#endif
}

void MainMenuScript::created() {
    JL_BIND(singlePlayerGroup), JL_BIND(singleOpponents), JL_BIND(singleDifficulty);
    JL_BIND(singleMainImage), JL_BIND(statsMain), JL_BIND(settingSlider);
    JL_BIND(profileImage), JL_BIND(clickSoundRef), JL_BIND(startScreen), JL_BIND(rateUsPopup);
    JL_BIND(levelPopup), JL_BIND(storePopup), JL_BIND(mainCoins), JL_BIND(levelMainText);
    JL_BIND(leaderName), JL_BIND(leaderVsCmp), JL_BIND(leaderVsReal), JL_BIND(leaderVsRealRate);
    JL_BIND(leaderSeqVsCmp), JL_BIND(leaderSeqVsReal), JL_BIND(leaderCoins);
    JL_BIND(dailyRewardsMain), JL_BIND(coinParticle), JL_BIND(doubleUp), JL_BIND(maskDoubleUp);
    JL_BIND(rewardsCoins);
    // The sound control is the settings' sound picture itself.
    settingSound = bind(menu::kSound);
    // The rules panel shares its name with the control that opens it: the panel is the one
    // that is not a control.
    scene().forEachInOrder([this](ObjectId id, const SceneObject& object) {
        if (!howToPlay && object.name == menu::kHowToPlay && !object.isControl)
            howToPlay = scene().handle(id);
    });
    if (!howToPlay) bind("howToPlay panel");
    for (int k = 1; k <= kDailySteps; ++k) {
        const std::string n = std::to_string(k);
        dailyDay[k - 1] = bind("dailyDay" + n);
        dailyTreasure[k - 1] = bind("dailyTreasure" + n);
        dayBlur[k - 1] = bind("day" + n + "Blur");
    }
    opponentMark_ = bind(menu::kOpponentMark);
    // The back key closes each panel with its close control. The welcome has none: the key puts
    // it away, and it greets again on the next visit until the tutorial is done.
    using namespace menu;
    backCloses_ = {{singlePlayerGroup, kBackButton},
                   {statsMain, kBackButtonLeader},
                   {howToPlay, kBackButtonRules},
                   {dailyRewardsMain, kRewardsCancel},
                   {levelPopup, kLevelPopup},
                   {storePopup, kStorePopup},
                   {rateUsPopup, kRateLater},
                   {startScreen, {}},
                   {scene().find(kContinuePanel), kContinueLater}};
    for (std::size_t i = 0; i < menu::kSpeedControls.size(); ++i)
        speedButtons_[i] = bind(std::string(menu::kSpeedControls[i]));
}

void MainMenuScript::start() {
    // The tablet rule first, then the stored state, then the one prompt of this visit; every
    // write of the start is one durable change.
    applyTabletScale(platform().device.modelName(), scene().find(menu::kCanvasRoot));
    // A coin match the last run left is paid before the menu reads the balance and statistics.
    const bool canContinue = settleLeftBehind();
    StoreBatch batch(platform().store);
    init();
    promptRule();
    if (canContinue) scene().find(menu::kContinuePanel).show();
    showForfeitNotice();
}

void MainMenuScript::complain(const std::string& line) {
    scene().logOnce("menu:" + line, "main menu: " + line);
}

// An integer key; a text stored under it by hand is not a number the menu can use.
int MainMenuScript::readInt(std::string_view key, int defaultValue) {
    const SettingsStore& store = platform().store;
    if (store.getString(key, "\x01") != "\x01") {
        complain(std::string(key) + " holds a text, not a number; read as " +
                 std::to_string(store.getInt(key, defaultValue)));
    }
    return store.getInt(key, defaultValue);
}

// A text key; a number stored under it by hand is not a text the menu can use.
std::string MainMenuScript::readText(std::string_view key, std::string_view defaultValue) {
    const SettingsStore& store = platform().store;
    if (store.getInt(key, INT_MIN) != INT_MIN || store.getInt(key, INT_MAX) != INT_MAX)
        complain(std::string(key) + " holds a number, not a text; ignored");
    return store.getString(key, defaultValue);
}

void MainMenuScript::init() {
    SettingsStore& store = platform().store;

    // The balance, the daily rewards, the name, the level and the visit counter.
    pcoins = readInt(keys::kPlayerCoins, 0);
    rday = readInt(keys::kRewardsDay, 0);
    rstartDate = readText(keys::kRewardsDate1, "0000-00-00");
    pname = readText(keys::kPlayerName, "");
    level = readInt(keys::kLevel, 0);
    const int visits = readInt(keys::kIosRating, 0);
    iosRatingCounter = visits == INT_MAX ? visits : visits + 1;

    // Values no writer of the game produces are shown as the nearest sensible one; the store
    // keeps what it holds.
    if (pcoins < 0) {
        complain("the coin balance " + std::to_string(pcoins) + " is below 0; shown as 0");
        pcoins = 0;
    }
    if (rday < 0 || rday > kDailySteps) {
        complain("the daily-reward day " + std::to_string(rday) + " is not 0 to 6");
        rday = rday < 0 ? 0 : kDailySteps;
    }

    // A first start unlocks level 1.
    if (level == 0) {
        store.setInt(keys::kLevel, 1);
        level = 1;
    } else if (!isStoredLevel(level)) {
        // Read as every screen reads it: the campaign's start.
        complain("the level " + std::to_string(level) + " is not 1 to 13; shown as 1");
        level = 1;
    }
    // A finished campaign shows its last level.
    levelMainText.setText(twoDigits(std::min(level, kCampaignLevels)));
    mainCoins.setText(twoDigits(pcoins));

    if (readText(keys::kSound, "on") == "on") {
        sound = "on";
        settingSound.setImage("Extra/seqSound");
    } else {
        sound = "off";
        settingSound.setImage("Extra/seqSoundNo");
    }
    gameSpeed = std::string(gameSpeedName(gameSpeedOf(readText(keys::kGameSpeed, "normal"))));
    showGameSpeed();

    // Counters below 0 are shown as 0.
    auto count = [&](std::string_view key) {
        int value = readInt(key, 0);
        if (value >= 0) return value;
        complain(std::string(key) + " is " + std::to_string(value) + "; counted as 0");
        return 0;
    };
    seqOn = count(keys::kPlayerSeqOn);
    const std::string avatar = readText(keys::kAvatar, currentAvatar);
    if (isAvatarNumber(avatar))
        currentAvatar = avatar;
    else
        complain("the avatar \"" + avatar + "\" is not 1 to 16; showing " + currentAvatar);
    profileImage.setImage("Extra/seq_icon" + currentAvatar);

    wonOn = count(keys::kPlayerWonOn);
    lostOn = count(keys::kPlayerLostOn);
    drawOn = count(keys::kPlayerDrawOn);
    wonOff = count(keys::kPlayerWonOf);
    lostOff = count(keys::kPlayerLostOf);
    drawOff = count(keys::kPlayerDrawOf);
    seqOff = count(keys::kPlayerSeqOf);

    realRate = winRate(wonOn, lostOn, drawOn);

    // Without a name the label keeps the layout's text.
    const std::string shown = shownName(pname);
    if (shown != pname)
        complain("the player name is shown shortened or without control characters");
    if (!shown.empty()) leaderName.setText(shown);

    auto played = [](int won, int lost, int drawn) {
        return std::to_string(static_cast<long long>(won) + lost + drawn);
    };
    leaderVsCmp.setText(std::to_string(wonOff) + " / " + played(wonOff, lostOff, drawOff));
    leaderVsReal.setText(std::to_string(wonOn) + " / " + played(wonOn, lostOn, drawOn));
    leaderVsRealRate.setText(rateText(realRate) + "%");
    leaderSeqVsCmp.setText(std::to_string(seqOff));
    leaderSeqVsReal.setText(std::to_string(seqOn));
    leaderCoins.setText(twoDigits(pcoins));

    // Daily rewards once one was collected or the tutorial is done; before that, the welcome.
    if (rday != 0 || readText(keys::kDemo, "No") == "Yes") {
        DailyRewards();
    } else {
        startScreen.show();
        iosRatingCounter = 1;
    }
}

void MainMenuScript::promptRule() {
    SettingsStore& store = platform().store;
    const int v = iosRatingCounter;
    if (isRateUsVisit(v)) {
        // The rate-us prompt takes the visit even from a daily reward that was due.
        dailyRewardsMain.hide();
        rateUsPopup.show();
    } else if (v > 2 && !dailyRewardsMain.isActiveInHierarchy()) {
        if (readText(keys::kLevelPopup, "N") != "Y") {
            levelPopup.show();
            store.setString(keys::kLevelPopup, "Y");
        } else if (v >= 4 && readText(keys::kStorePopup, "N") != "Y") {
            storePopup.show();
            store.setString(keys::kStorePopup, "Y");
        }
    }
    store.setInt(keys::kIosRating, v);
}

// Closing the daily-reward panel invites to the levels; the second visit always does.
void MainMenuScript::levelInvitation() {
    if (iosRatingCounter == 2 || readText(keys::kLevelPopup, "N") != "Y") {
        levelPopup.show();
        platform().store.setString(keys::kLevelPopup, "Y");
    }
}

void MainMenuScript::clickSound() {
    if (soundOn()) clickSoundRef.playSound();
}

void MainMenuScript::ownSound(ObjectHandle control) {
    if (soundOn()) control.playSound();
}

void MainMenuScript::DelayedLoad(const std::string& sceneName) {
    delayedLoadAfterClick(sceneName, soundOn(), clickSoundRef);
}

RewardedAdsMain* MainMenuScript::rewardedAds() const {
    return companion<RewardedAdsMain>();
}

void MainMenuScript::update(const Frame& frame) {
    doubleUpWatch();
    coinCounter(frame);
    if (platform().device.backKeyPressed()) backKey();
}

NextChange MainMenuScript::nextChange() const {
    return updatePoints || doubleUpDue() ? NextChange::now() : NextChange::onInput();
}

// Escape on a desktop. Panels open over one another (a prompt over the daily rewards, the
// statistics over the settings), and the one drawn last lies on top.
void MainMenuScript::backKey() {
    BackClose* top = nullptr;
    scene().forEachInOrder([&](ObjectId id, const SceneObject&) {
        for (BackClose& row : backCloses_) {
            if (row.panel.id() == id && row.panel.isActiveInHierarchy()) top = &row;
        }
    });
    if (top) {
        ObjectHandle close =
            top->close.empty() ? ObjectHandle{} : scene().findActiveControl(top->close);
        if (close) {
            tap(close);
        } else {
            clickSound();
            top->panel.hide();
        }
    } else if (settingSliderOut) {
        tap(scene().findActiveControl(menu::kSetting));
    } else {
        platform().device.quit();
    }
}

void MainMenuScript::tap(ObjectHandle control) {
    const std::string name = control.name();
    using namespace menu;
    if (name == kBackButton) {
        clickSound();
        singlePlayerGroup.hide();
    } else if (name == kSinglePlayer) {
        ownSound(control);
        showSingleGroup();
        singlePlayerGroup.show();
    } else if (startsWith(name, kPlayerPrefix)) {
        const bool one = name == kOnePlayer;
        opponentCount = one ? "2" : "3";
        singleMainImage.setImage(one ? "Extra/single_player" : "Extra/multi_player");
        showSingleGroup();
    } else if (name == kDifficulties[0] || name == kDifficulties[1] || name == kDifficulties[2]) {
        clickSound();
        startMatch(name, false);
    } else if (name == kExpert) {
        clickSound();
        startMatch(kDifficulties[2], true);
    } else if (name == kMultiPlayer) {
        multiPlayerTapped(control);
    } else if (name == kStats) {
        ownSound(control);
        statsMain.show();
    } else if (name == kHowToPlay) {
        ownSound(control);
        howToPlay.show();
    } else if (name == kProfileBorderGroup) {
        DelayedLoad("Profile");
    } else if (name == kSetting) {
        ownSound(control);
        settingTapped();
    } else if (name == kSound) {
        ownSound(control);
        soundTapped();
    } else if (name == kSpeedControls[0] || name == kSpeedControls[1] ||
               name == kSpeedControls[2]) {
        ownSound(control);
        speedTapped(name == kSpeedControls[0] ? 0 : name == kSpeedControls[1] ? 1 : 2);
    } else if (name == kBackButtonLeader) {
        clickSound();
        statsMain.hide();
    } else if (name == kBackButtonRules) {
        clickSound();
        howToPlay.hide();
    } else if (name == kClaim) {
        clickSound();
        claimTapped();
    } else if (name == kDoubleUp) {
        clickSound();
        doubleUpTapped();
    } else if (name == kRewardsCancel) {
        clickSound();
        rewardsCancelTapped();
    } else if (name == kSsNext) {
        clickSound();
        ssNextTapped();
    } else if (name == kRateNow) {
        clickSound();
        rateNowTapped();
    } else if (name == kRateLater) {
        clickSound();
        rateUsPopup.hide();
    } else if (name == kLevelMain) {
        DelayedLoad("LevelSelection");
    } else if (name == kStoreButton) {
        storeButtonTapped();
    } else if (name == kLevelPopup) {
        clickSound();
        levelPopupTapped();
    } else if (name == kStorePopup) {
        clickSound();
        storePopup.hide();
    } else if (name == kContinueMatch) {
        continueTapped();
    } else if (name == kContinueLater) {
        clickSound();
        scene().find(kContinuePanel).hide();
    } else if (name == kForfeitNotice) {
        clickSound();
        control.hide();
    } else if (name == kNamePrompt) {
        control.hide();
        DelayedLoad("Profile");
    }
}

// The single-player group goes straight to the difficulty; the opponent choice sits beside it.
void MainMenuScript::showSingleGroup() {
    singleOpponents.hide();
    singleDifficulty.show();
    singleMainImage.show();
    markOpponentChoice();
}

void MainMenuScript::markOpponentChoice() {
    ObjectHandle chosen = scene().find(opponentCount == "2" ? "player1" : "player2");
    if (chosen && opponentMark_) opponentMark_.moveTo(chosen.position());
}

void MainMenuScript::startMatch(std::string_view difficulty, bool expert) {
    {
        StoreBatch batch(platform().store);
        platform().store.setString(keys::kSingleDifficulty, difficulty);
        // Nothing stored means the classic computer: a player who never picks the expert
        // never has the key written.
        const std::string_view opponent = expert ? "expert" : "classic";
        if (platform().store.getString(keys::kOpponent, "classic") != opponent)
            platform().store.setString(keys::kOpponent, opponent);
        singlePlayerGroup.hide();
        platform().store.setString(keys::kSingleOpponent, opponentCount);
        platform().store.setString(keys::kRandom, "N");
    }
    // The match opens at once, without waiting for the click.
    screens().requestScreen("MainGame");
}

void MainMenuScript::multiPlayerTapped(ObjectHandle control) {
    // Opponent matching needs a name: without one the profile comes first, and a prompt says
    // why before it opens.
    if (platform().store.getString(keys::kPlayerName) != "") {
        platform().store.setString(keys::kSingleOpponent, opponentCount);
        DelayedLoad("RandomPlayer");
    } else {
        ownSound(control);
        scene().find(menu::kNamePrompt).show();
    }
}

void MainMenuScript::settingTapped() {
    settingSlider.playAnimation(settingSliderOut ? "settingSliderClose" : "settingSlider");
    settingSliderOut = !settingSliderOut;
}

void MainMenuScript::soundTapped() {
    const std::string shown = settingSound.imageName();
    if (shown == "seqSound") {
        settingSound.setImage("Extra/seqSoundNo");
        platform().store.setString(keys::kSound, "off");
        sound = "off";
    } else if (shown == "seqSoundNo") {
        settingSound.setImage("Extra/seqSound");
        platform().store.setString(keys::kSound, "on");
        sound = "on";
    }
}

// The choice is stored at once; a player who never chooses keeps the normal speed unstored.
void MainMenuScript::speedTapped(std::size_t choice) {
    gameSpeed = std::string(kGameSpeedNames[choice]);
    platform().store.setString(keys::kGameSpeed, gameSpeed);
    showGameSpeed();
}

void MainMenuScript::showGameSpeed() {
    for (std::size_t i = 0; i < speedButtons_.size(); ++i) {
        speedButtons_[i].setImage(kGameSpeedNames[i] == gameSpeed ? "Extra/buttonGreen"
                                                                  : "Extra/buttonGrey");
    }
}

void MainMenuScript::ssNextTapped() {
    startScreen.hide();
    if (readText(keys::kDemo, "No") != "Yes") DelayedLoad("DemoMainGame");
}

// The store page opens through the device whatever comes of it; the prompt never returns.
void MainMenuScript::rateNowTapped() {
    rateUsPopup.hide();
    platform().device.openUrl(std::string(menu::kStoreAddress) + platform().device.applicationId());
    platform().store.setInt(keys::kIosRating, kRatedVisits);
}

void MainMenuScript::storeButtonTapped() {
    if (storePopup.isShown()) storePopup.hide();
    DelayedLoad("Store");
}

void MainMenuScript::levelPopupTapped() {
    levelPopup.hide();
    if (readText(keys::kStorePopup, "N") != "Y") {
        storePopup.show();
        platform().store.setString(keys::kStorePopup, "Y");
    }
}

}  // namespace jl
