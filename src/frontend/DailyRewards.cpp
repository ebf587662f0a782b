// The main menu's six daily rewards: the check at start, the panel's marks, paying a step, the
// double-up ad and the panel's coin counter.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "ads/RewardedAdsMain.h"
#include "frontend/MainMenuScript.h"
#include "platform/Calendar.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "state/StoredKeys.h"

namespace jl {

namespace {

constexpr std::string_view kOfferedBox = "Extra/seqGreenBox";
constexpr std::string_view kCollectedBox = "Extra/seqBlueBox";
constexpr std::string_view kOpenedTreasure = "Extra/treasure5";
constexpr std::string_view kContinueText = "CONTINUE";

int sumWithinRange(int a, int b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

void MainMenuScript::DailyRewards() {
    if (rday >= kDailySteps) return;  // all six are collected
    rewardsCoins.setText(std::to_string(pcoins));
    const DateTime now = platform().calendar.now();
    if (rday == 0) {
        // The first step is offered at once.
        setDailyRewards(true);
        lastDateTime = now;
        dailyRewardsMain.show();
        collectDailyRewards = true;
        collectDay = 1;
        maskDouble = true;
        return;
    }
    if (std::optional<DateTime> last = platform().calendar.parse(rstartDate)) {
        lastDateTime = *last;
        diffDateTime = hoursBetween(lastDateTime, now);
    } else {
        // A date the calendar no longer reads (the culture changed, or the file was edited)
        // counts as long ago: the next step is offered and its collection writes a new date.
        complain("the last daily reward's date \"" + rstartDate +
                 "\" does not read as a date; the next reward is offered");
        diffDateTime = kHoursBetweenRewards;
    }
    // A clock set back before the last collection gives a negative gap: nothing is offered.
    if (diffDateTime >= kHoursBetweenRewards) {
        setDailyRewards(true);
        collectDailyRewards = true;
        collectDay = rday + 1;
        dailyRewardsMain.show();
        maskDouble = true;
    } else {
        collectDailyRewards = false;
        rewardedAdsStarted = false;
        maskDouble = false;
    }
}

void MainMenuScript::setDailyRewards(bool showNext) {
    const int n = rday;
    if (n == 0) {
        dailyDay[0].setImage(kOfferedBox);
    } else if (n >= 1 && n < kDailySteps) {
        for (int k = 0; k < n; ++k) {
            dayBlur[k].show();
            dailyTreasure[k].setImage(kOpenedTreasure);
        }
        if (showNext) dailyDay[n].setImage(kOfferedBox);
    } else if (n == kDailySteps) {
        for (int k = 0; k < kDailySteps; ++k) {
            dailyTreasure[k].setImage(kOpenedTreasure);
            dayBlur[k].show();
        }
    }
}

void MainMenuScript::giveDailyRewards(int adsMultiple) {
    if (collectDay < 1 || collectDay > kDailySteps) return;
    SettingsStore& store = platform().store;
    // The day, its date and the new balance are one change: a crash keeps all or none.
    StoreBatch batch(store);

    // The step counts as collected now.
    ++rday;
    store.setInt(keys::kRewardsDay, rday);
    rstartDate = platform().calendar.format(platform().calendar.now());
    store.setString(keys::kRewardsDate1, rstartDate);

    // The burst rises from the day's treasure, and the day's box turns to collected.
    const int k = collectDay - 1;
    const Vec3 treasure = dailyTreasure[k].position();
    coinParticle.moveTo({treasure.x + 1, treasure.y, 0});
    dailyDay[k].setImage(kCollectedBox);
    collectCoins = adsMultiple * kDailyRewardCoins[k];
    coinParticle.show();
    coinParticle.playParticles();

    // The stored balance is complete at once; the panel's counter only catches up with it.
    const int balance = sumWithinRange(pcoins, collectCoins);
    store.setInt(keys::kPlayerCoins, balance);
    updatePoints = true;
    mainCoins.setText(std::to_string(balance));
    leaderCoins.setText(std::to_string(balance));
    collectCoins /= kRewardCounterSteps;
    if (soundOn()) coinParticle.playSound();

    setDailyRewards(false);
    collectDailyRewards = false;
    rewardedAdsStarted = false;
    // Nothing is left to collect in this visit: the claim control now only closes the panel,
    // and there is nothing to double.
    scene().find(menu::kClaim).setText(kContinueText);
    doubleUp.hide();
    maskDoubleUp.hide();
}

void MainMenuScript::claimTapped() {
    if (collectDailyRewards && !rewardedAdsStarted) {
        giveDailyRewards(1);  // the panel stays open while the counter runs
        return;
    }
    dailyRewardsMain.hide();
    levelInvitation();
}

void MainMenuScript::doubleUpTapped() {
    RewardedAdsMain* ads = rewardedAds();
    if (!collectDailyRewards || !ads || !ads->loaded) return;
    rewardedAdsStarted = true;
    ads->ShowAd();
}

void MainMenuScript::rewardsCancelTapped() {
    dailyRewardsMain.hide();
    collectDailyRewards = false;
    rewardedAdsStarted = false;
    levelInvitation();
}

bool MainMenuScript::doubleUpDue() const {
    const RewardedAdsMain* ads = rewardedAds();
    if (!ads || !collectDailyRewards) return false;
    if (maskDouble) return ads->loaded && !ads->adWait.noticeShowing();
    return (rewardedAdsStarted && ads->rewarded) || ads->adWait.noticeShowing();
}

void MainMenuScript::doubleUpWatch() {
    RewardedAdsMain* ads = rewardedAds();
    if (!ads) return;
    // A watched ad pays the step twice over.
    if (rewardedAdsStarted && collectDailyRewards && !maskDouble && ads->rewarded) {
        maskDoubleUp.show();
        giveDailyRewards(2);
    }
    // A view that paid nothing puts the cover back for a moment, saying why; another ad may
    // still double the step.
    if (collectDailyRewards && !maskDouble && ads->adWait.noticeShowing()) {
        maskDoubleUp.show();
        maskDouble = true;
    }
    // The cover comes off once an ad is ready.
    if (collectDailyRewards && maskDouble && ads->loaded && !ads->adWait.noticeShowing()) {
        maskDoubleUp.hide();
        maskDouble = false;
    }
}

// Ten equal steps, one every ten frames, within a budget of six seconds; once per visit.
void MainMenuScript::coinCounter(const Frame& frame) {
    if (!updatePoints) return;
    if (upPointsCount > 0 && counterUpPoints1 < kRewardCounterSteps) {
        upPointsCount -= frame.deltaTime;
        ++counterUpPoints;
        if (counterUpPoints % kRewardCounterSteps == 0) {
            ++counterUpPoints1;
            pcoins = sumWithinRange(pcoins, collectCoins);
            rewardsCoins.setText(std::to_string(pcoins));
        }
    } else {
        updatePoints = false;
        upPointsCount = 0;
    }
}

}  // namespace jl
