// Opponent matching.
#include "modes/RandomPlayer.h"

#include "ads/AdIdentifiers.h"
#include "ads/RewardedAds.h"
#include "modes/OpponentTable.h"
#include "platform/AdService.h"
#include "platform/Device.h"
#include "platform/FieldText.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "screen/TabletScale.h"
#include "state/StoredKeys.h"
#include "state/StoredState.h"

namespace jl {

namespace {
// The interface root, whose match factor the tablet rule sets.
constexpr std::string_view kRandomCanvasRoot = "Canvas";
constexpr const char* kUnableToConnect = "Unable to Connect! Restarting Game";
constexpr const char* kTryingToReconnect = "Trying To Reconnect...";

std::string avatarImage(int avatar) {
    return "Extra/seq_icon" + std::to_string(avatar);
}
}  // namespace

void randomPlayer::created() {
    JL_BIND(playerImage), JL_BIND(opponentImage), JL_BIND(treasureBox), JL_BIND(clickSoundRef);
    JL_BIND(connectionLost), JL_BIND(noCoins), JL_BIND(playerName), JL_BIND(opponentName);
    JL_BIND(reconnectText), JL_BIND(searchText), JL_BIND(coinsText);
    rewardedAd_ = companion<RewardedAds>();
    if (!rewardedAd_) scene().logOnce("rewardedAds", "opponent matching has no RewardedAds");

    applyTabletScale(platform().device.modelName(), scene().find(kRandomCanvasRoot));
    gameID = ads::kAndroidGameID;
    pcoins = platform().store.getInt(keys::kPlayerCoins, 0);
    if (pcoins < kMatchCoins) {
        noCoins.show();
        loadAds = true;
    }
}

void randomPlayer::start() {
    SettingsStore& store = platform().store;
    pname = store.getString(keys::kPlayerName, pname);
    pcoins = store.getInt(keys::kPlayerCoins, 0);
    // Only the profile writes the avatar, and only digits; a damaged value shows the default.
    pAvatar = readDecimalText(store, keys::kAvatar, 3);
    playerName.setText(pname);
    showAvatar(playerImage, pAvatar);
    r1 = platform().random.range(min, max);
    soundOn_ = isSoundOn(store);
    if (platform().device.reachable()) {
        if (!platform().ads.isInitialized()) platform().ads.initialize(gameID, testMode, nullptr);
        connected = true;
        reconnectText.hide();
        connectionLost.hide();
    } else {
        connectionLost.show();
        connected = false;
    }
    showCoins();
    showStatus();
}

void randomPlayer::update(const Frame& frame) {
    if (leaving) return;
    // Before the search and the countdown: a back key in the frame the match would open leaves
    // instead, and the match does not open.
    if (platform().device.backKeyPressed()) backKey();
    if (leaving) return;
    if (!connected) {
        intTimerIsRunning = true;
        reachabilityRetest(frame);
        // A search cut off by the network starts again from the beginning.
        oppoTimerIsRunning = false;
        intOppoTimeRemaining = kSearchSeconds;
        if (opponentImage.isSoundPlaying()) opponentImage.stopSound();
        showStatus();
        return;
    }
    if (oname.empty() && pcoins >= kMatchCoins) {
        if (!opponentImage.isSoundPlaying() && soundOn()) opponentImage.playSound();
        oppoTimerIsRunning = true;
    }
    search(frame);
    matchCountdown(frame);
    adStep();
    showStatus();
}

void randomPlayer::reachabilityRetest(const Frame& frame) {
    if (!intTimerIsRunning) return;
    intTimeRemaining -= frame.smoothDeltaTime;
    if (intTimeRemaining > 0) return;
    if (platform().device.reachable()) {
        connected = true;
        intTimerIsRunning = false;
        reconnectText.hide();
        connectionLost.hide();
    } else {
        connectionLost.show();
        connected = false;
    }
    intTimeRemaining = kRetestSeconds;
}

void randomPlayer::search(const Frame& frame) {
    if (!oppoTimerIsRunning) return;
    if (intOppoTimeRemaining > 0) {
        ++tempCountOppImage;
        if (tempCountOppImage % kFlipFrames == 0) {
            tempAvatar = platform().random.range(1, 16);
            showAvatar(opponentImage, tempAvatar);
        }
        intOppoTimeRemaining -= frame.deltaTime;
        return;
    }
    if (connectionLost.isShown()) {
        reconnectText.setText(kUnableToConnect);
        reconnectText.show();
        oppoTimerIsRunning = false;
        DelayedLoad("MainMenu");
        return;
    }
    opponentFound();
}

void randomPlayer::opponentFound() {
    m = r1 == 1 ? "medium" : (r1 == 2 ? "hard" : "easy");
    if (soundOn()) opponentImage.stopSound();
    intOppoTimeRemaining = 0;
    oppoTimerIsRunning = false;
    oname = selectEnemies();
    opponentName.setText(oname);
    showAvatar(opponentImage, oAvatar);
    {
        // The match reads these four together: they are one change.
        SettingsStore& store = platform().store;
        StoreBatch batch(store);
        store.setString(keys::kOppoAvatar, std::to_string(oAvatar));
        store.setString(keys::kOppoName, oname);
        store.setString(keys::kRandom, "Y");
        store.setString(keys::kSingleDifficulty, m);
    }
    if (soundOn()) treasureBox.playSound();
    if (const SceneObject* box = treasureBox.get(); box && !box->animations.empty())
        treasureBox.playAnimation(box->animations.front().name);
    timerIsRunning = true;
}

std::string randomPlayer::selectEnemies() {
    const int k = platform().random.range(0, kOpponentCount);
    const OpponentEntry& entry = kOpponentTable[static_cast<std::size_t>(k)];
    oAvatar = entry.avatar;
    return std::string(entry.name);
}

void randomPlayer::matchCountdown(const Frame& frame) {
    if (!timerIsRunning) return;
    timeRemaining -= frame.deltaTime;
    if (timeRemaining > 0) return;
    timeRemaining = 0;
    timerIsRunning = false;
    screens().requestScreen("MainGame");
}

void randomPlayer::adStep() {
    if (!rewardedAd_) return;
    if (loadAds && platform().ads.isInitialized() && !showingAd) {
        rewardedAd_->LoadAd();
        loadAds = false;
    } else if (showingAd && rewardedAd_->rewarded) {
        noCoins.hide();
        pcoins = platform().store.getInt(keys::kPlayerCoins, 0);
        showingAd = false;
        loadAds = false;
        showCoins();
    } else if (showingAd && rewardedAd_->unpaid) {
        // An ad that did not pay changes nothing: the panel stays, and the next ad is loaded so
        // that "getCoins" can show it.
        rewardedAd_->unpaid = false;
        showingAd = false;
        loadAds = true;
    }
}

void randomPlayer::tap(ObjectHandle control) {
    const std::string name = control.name();
    if (name == controls::kBackButton) {
        leave();
        SettingsStore& store = platform().store;
        StoreBatch batch(store);
        store.setString(keys::kOppoAvatar, "");
        store.setString(keys::kOppoName, "");
        store.setString(keys::kRandom, "N");
        DelayedLoad("MainMenu");
    } else if (name == controls::kConnectionLostButton) {
        if (soundOn()) connectionLost.playSound();
        reconnectText.setText(kTryingToReconnect);
        reconnectText.show();
    } else if (name == controls::kGetCoins) {
        if (soundOn()) clickSoundRef.playSound();
        // One ad at a time: a second tap while one is on its way would pay twice.
        if (showingAd || !rewardedAd_) return;
        if (platform().ads.isInitialized() && rewardedAd_->loaded) {
            rewardedAd_->ShowAd();
            showingAd = true;
        } else {
            if (!platform().ads.isInitialized())
                platform().ads.initialize(gameID, testMode, nullptr);
            loadAds = true;
        }
    } else if (name == controls::kCancelCoins) {
        leave();
        noCoins.hide();
        DelayedLoad("MainMenu");
    }
}

// The back key closes the out-of-coins panel as its CANCEL does, and otherwise leaves as the
// back arrow does, clearing an opponent already found. While a video or the coins it pays are
// on their way it waits: leaving then would lose what the player watched for.
void randomPlayer::backKey() {
    if (showingAd) return;
    const bool panel = noCoins.isActiveInHierarchy() && !connectionLost.isActiveInHierarchy();
    tap(scene().findActiveControl(panel ? controls::kCancelCoins : controls::kBackButton));
}

// Leaving stops the search and the countdown, so that neither stores an opponent nor opens
// the match while the click sound of the way out plays.
void randomPlayer::leave() {
    leaving = true;
    oppoTimerIsRunning = false;
    timerIsRunning = false;
    if (opponentImage.isSoundPlaying()) opponentImage.stopSound();
}

void randomPlayer::DelayedLoad(const std::string& sceneName) {
    delayedLoadAfterClick(sceneName, soundOn(), clickSoundRef);
}

void randomPlayer::showAvatar(ObjectHandle& image, int avatar) {
    image.setImage(avatarImage(avatar));
}

// What the screen is doing, in the line under the opponent; written only when it changes.
void randomPlayer::showStatus() {
    std::string status;
    if (!oname.empty())
        status = "Opponent found";
    else if (!connected)
        status = "Waiting for the network...";
    else if (pcoins < kMatchCoins)
        status = "A coin match needs " + std::to_string(kMatchCoins) + " coins";
    else
        status = "Finding an opponent\xE2\x80\xA6";
    if (statusShown_ == status) return;
    statusShown_ = status;
    searchText.setText(status);
}

void randomPlayer::showCoins() {
    if (coinsShown_ == pcoins) return;
    coinsShown_ = pcoins;
    coinsText.setText(std::to_string(pcoins) + " coins");
}

std::optional<std::string> randomPlayer::field(std::string_view name) const {
    // The countdowns with six decimals, as the tools have always read them.
    auto number = [](float value) { return std::to_string(value); };
    if (name == "pname") return pname;
    if (name == "oname") return oname;
    if (name == "m") return m;
    if (name == "sound") return std::string(soundText(soundOn_));
    if (name == "pAvatar") return fieldText(pAvatar);
    if (name == "oAvatar") return fieldText(oAvatar);
    if (name == "tempAvatar") return fieldText(tempAvatar);
    if (name == "tempCountOppImage") return fieldText(tempCountOppImage);
    if (name == "r1") return fieldText(r1);
    if (name == "pcoins") return fieldText(pcoins);
    if (name == "intTimeRemaining") return number(intTimeRemaining);
    if (name == "intOppoTimeRemaining") return number(intOppoTimeRemaining);
    if (name == "timeRemaining") return number(timeRemaining);
    if (name == "connected") return fieldText(connected);
    if (name == "timerIsRunning") return fieldText(timerIsRunning);
    if (name == "intTimerIsRunning") return fieldText(intTimerIsRunning);
    if (name == "oppoTimerIsRunning") return fieldText(oppoTimerIsRunning);
    if (name == "showingAd") return fieldText(showingAd);
    if (name == "loadAds") return fieldText(loadAds);
    if (name == "gameID") return gameID;
    return std::nullopt;
}

}  // namespace jl
