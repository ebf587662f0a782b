// The out-of-coins rewarded ad.
#include "ads/RewardedAds.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "state/Campaign.h"
#include "state/DailyRewardTable.h"
#include "state/StoredKeys.h"
#include "state/StoredReads.h"
#include "state/StoredState.h"

namespace jl {

namespace {
constexpr std::string_view kOfferText = "Watch a video for 2000 coins.";
constexpr std::string_view kWatchText = "WATCH AD";
constexpr std::string_view kTryAgainText = "TRY AGAIN";

// Where else coins come from for this player: the level to win next, while the campaign lasts,
// and the daily rewards, while some are left.
std::string otherWaysToCoins(const SettingsStore& store) {
    StoredReads reads(store);
    const int level = reads.integer(keys::kLevel, 1, 1, kCampaignLevels + 1, 1);
    const int rewardsTaken = reads.integer(keys::kRewardsDay, 0, 0, kDailySteps, kDailySteps);
    const bool levelLeft = level <= kCampaignLevels;
    const bool rewardsLeft = rewardsTaken < kDailySteps;
    if (!levelLeft && !rewardsLeft) return "Try again later: a video may be available then.";
    std::string ways = "Other ways to get coins: ";
    if (levelLeft) ways += "win level " + std::to_string(level);
    if (levelLeft && rewardsLeft) ways += ", or ";
    if (rewardsLeft) ways += "collect your daily reward on the menu, a new one each day";
    return ways + ".";
}
}  // namespace

void RewardedAds::created() {
    outOfCoins = bind(kPanelName);
    rewardAnim = bind(kRewardAnimName);
    offer = bind(kOfferName);
    otherWays = bind(kOtherWaysName);
    watchControl = bind(kWatchControlName);
    picture = bind(kPictureName);
    selectAdUnit();
}

// It does not load by itself: opponent matching asks for the ad once the service is ready.
void RewardedAds::start() {
    otherWays.setText(otherWaysToCoins(platform().store));
    if (platform().device.reachable() && !platform().ads.isInitialized())
        platform().ads.initialize(gameID, testMode, this);
}

// The coins are paid when the reward animation's sound has ended, silent or not.
void RewardedAds::update(const Frame& frame) {
    adWait.update(frame.deltaTime);
    showWaitingTexts();
    if (!showingAnim || rewardAnim.isSoundPlaying()) return;
    rewarded = true;
    showingAnim = false;
    addToInt(platform().store, keys::kPlayerCoins, kReward);
}

// While a video can come the panel offers it with the coins it pays; when none can, it says so
// and tells the other ways to coins in their place.
void RewardedAds::showWaitingTexts() {
    const bool noVideo = adWait.state() == AdWait::State::Unavailable || adWait.noticeShowing();
    showText(offer, noVideo ? adWait.text() : kOfferText);
    if (otherWays.isShown() != noVideo) otherWays.setActive(noVideo);
    if (picture.isShown() == noVideo) picture.setActive(!noVideo);
    switch (adWait.state()) {
        case AdWait::State::Loading:
            showText(watchControl, kAdLoadingText);
            break;
        case AdWait::State::Ready:
            showText(watchControl, kWatchText);
            break;
        case AdWait::State::Unavailable:
            showText(watchControl, kTryAgainText);
            break;
    }
}

// A tap on the ad control while no ad is ready starts the wait again: the opponent search asks
// for the ad once the service is ready.
void RewardedAds::tap(ObjectHandle control) {
    if (control.name() != kWatchControlName || loaded) return;
    adWait.requested();
    showWaitingTexts();
}

void RewardedAds::ShowAd() {
    platform().ads.show(_adUnitId, this);
}

// A skipped or undetermined view of our own ad pays nothing either, and leaves the panel as it
// was.
void RewardedAds::onShowComplete(const std::string& placement, ShowCompletion state) {
    if (placement != _adUnitId) return;
    if (state != ShowCompletion::Completed) {
        adWait.endedUnpaid(state == ShowCompletion::Skipped);
        endUnpaid();
        return;
    }
    outOfCoins.hide();
    rewardAnim.show();
    if (!isSoundOn(platform().store)) {
        if (SceneObject* anim = rewardAnim.get(); anim && anim->sound) anim->sound->volume = 0;
    }
    rewardAnim.playSound();
    showingAnim = true;
}

// A shown ad is used up: the next one must be loaded before it can show.
void RewardedAds::endUnpaid() {
    unpaid = true;
    loaded = false;
}

std::optional<std::string> RewardedAds::field(std::string_view name) const {
    if (name == "unpaid") return unpaid ? "1" : "0";
    if (name == "showingAnim") return showingAnim ? "1" : "0";
    return RewardedAd::field(name);
}

}  // namespace jl
