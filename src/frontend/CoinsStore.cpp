// The chip store controller.
#include "frontend/CoinsStore.h"

#include <charconv>

#include "ads/RewardedAdsMain.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "state/Campaign.h"
#include "state/StoredKeys.h"
#include "state/StoredReads.h"

namespace jl {

namespace {
constexpr Color kTransparent{0, 0, 0, 0};
constexpr std::string_view kSelectedText = "SELECTED";
constexpr std::string_view kUnlockedText = "UNLOCKED";
constexpr std::string_view kSelectedImage = "Extra/green_tick";
constexpr std::string_view kUnlockedImage = "Extra/storeUnlocked";

// The design number of a control named "Chip" followed by digits only; none otherwise.
std::optional<int> designOfControl(std::string_view name) {
    // The name check comes before the parse, so a control without the prefix is turned away at
    // once. The number's range is not checked here: "Chip0" gives 0, and chipClicked sorts that
    // out with isDesign.
    if (!name.starts_with(storeControls::kChipPrefix)) return std::nullopt;
    std::string_view digits = name.substr(storeControls::kChipPrefix.size());
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // All three tests count: no digits after the prefix, a number too large for an int, and a
    // parse that stopped early. "Chip12" gives 12, while "Chip12b" stops at the b, so end is not
    // the end of the text and the result is none.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}
}  // namespace

// The host runs this before start, so the handles are bound by the time init writes the balance
// through storeCoins.
void CoinsStore::created() {
    JL_BIND(clickSoundRef), JL_BIND(chipShowCase), JL_BIND(showCaseImage);
    JL_BIND(showCaseText), JL_BIND(showCaseLevel), JL_BIND(showCaseAdCnt);
    JL_BIND(showCaseAdProgress), JL_BIND(chipSelectionAnim), JL_BIND(chipSelectionImg1);
    JL_BIND(chipSelectionImg2), JL_BIND(doubleUp), JL_BIND(maskDoubleUp), JL_BIND(storeCoins);
    JL_BIND(showCaseNeed), JL_BIND(showCaseLevels);
}

// The order matters: setChipsOnStart draws from the level, ownership and selection that init
// reads.
void CoinsStore::start() {
    init();
    setChipsOnStart();
}

void CoinsStore::init() {
    StoredReads reads(platform().store);
    pcoins = reads.integer(keys::kPlayerCoins, 0, 0, INT32_MAX, 0);
    level = storedLevel(reads);
    selectedChip = reads.integer(keys::kSelectedChip, 1, 1, maxChips, 1);
    // One slot more than there are designs, so that a design number is its own index; slot 0
    // stands for no design.
    chips.assign(static_cast<std::size_t>(maxChips + 1), "N");
    chipsAds.assign(static_cast<std::size_t>(maxChips + 1), 0);
    if (reads.text(keys::kSound, "on") == "on") sound = "on";
    chips[1] = "Y";  // design 1 is always owned and never stored
    for (int n = 2; n <= maxChips; ++n) {
        chipsAds[n] =
            reads.integer(keys::withNumber(keys::kChipsAdsPrefix, n), 0, 0, kAdsToUnlockChip, 0);
        const std::string owned = reads.text(keys::withNumber(keys::kChipPrefix, n), "N");
        if (owned != "Y" && owned != "N")
            reads.note(keys::withNumber(keys::kChipPrefix, n), "is neither Y nor N; read as N");
        chips[n] = owned == "Y" ? "Y" : "N";
    }
    // A selected design that is not owned would dress the match in a design never bought.
    if (chips[selectedChip] != "Y") {
        // Noted before the report below, so that it is part of it. The correction is made in
        // memory only; the stored key changes at the next select.
        reads.note(keys::kSelectedChip,
                   std::to_string(selectedChip) + " is not an owned design; read as 1");
        selectedChip = 1;
    }
    reads.report(platform().log, "Store");
    showBalance();
}

// Points the three shared handles at design n. chipsLevelChecker and select write through them, so
// this must run first with the same n, or another design's tile is changed.
void CoinsStore::lookUp(int n) {
    chipBlur = scene().find(std::string(kChipBlurPrefix) + std::to_string(n));
    chipTickImg = scene().find(std::string(kChipTickPrefix) + std::to_string(n));
    chipLockText = scene().find(std::string(kChipLockTextPrefix) + std::to_string(n));
}

void CoinsStore::setChipsOnStart() {
    for (int n = 1; n <= maxChips; ++n) {
        lookUp(n);
        const ChipDesign* design = chipDesign(n);
        // A design neither owned nor reached by level is left as the layout placed it.
        if (level >= design->requiredLevel || chips[n] == "Y") chipsLevelChecker(n);
    }
}

// Draws one design's tile in one of three states: for sale, owned, or owned and selected. It
// expects lookUp to have run for the same design.
void CoinsStore::chipsLevelChecker(int ic) {
    if (!isDesign(ic)) return;
    if (chips[ic] != "Y") {
        // Buyable by level but not owned: the cover clears, the price stays.
        chipBlur.setTint(kTransparent);
        return;
    }
    chipBlur.hide();
    const bool selected = ic == selectedChip;
    chipLockText.setText(selected ? kSelectedText : kUnlockedText);
    chipTickImg.setImage(selected ? kSelectedImage : kUnlockedImage);
}

// Decides what a tap or an earned reward does with design n: select it, unlock it or explain in
// the showcase why not. A reward sets aside both the level and the price. At level 4, an unowned
// design that requires level 6 opens the showcase on a tap but is unlocked by a reward.
void CoinsStore::chipClicked(int n, bool adsReward) {
    if (!isDesign(n)) {
        showCasePopup(n);
        return;
    }
    lookUp(n);
    const ChipDesign* design = chipDesign(n);
    // Ownership alone is enough, so a design unlocked by ads stays selectable below its required
    // level.
    const bool available = adsReward || chips[n] == "Y" || level >= design->requiredLevel;
    if (!available) {
        showCasePopup(n);
        return;
    }
    if (chips[n] == "N") chipSelectionImg2.setImage(design->storeImage);
    const int price = design->price;

    if (chips[n] == "Y") {
        if (n != selectedChip)
            select(n);
        else
            showCasePopup(n);  // closes again at once: nothing to show for an owned design
        return;
    }
    if (pcoins >= price || adsReward)
        unlock(n, adsReward, price);
    else
        showCasePopup(n);
}

void CoinsStore::unlock(int n, bool adsReward, int price) {
    if (adsReward) chipShowCase.hide();
    // Must come before select, which overwrites selectedChip: this picture is the design being
    // left, and chipClicked has already set the new one in chipSelectionImg2.
    chipSelectionImg1.setImage(chipDesign(selectedChip)->storeImage);
    chipSelectionAnim.show();
    chipSelectionAnim.playAnimation(kSelectionAnimation);
    if (soundOn()) chipSelectionAnim.playSound();
    // Ownership, the choice and the price are one change: a crash keeps all or none.
    StoreBatch batch(platform().store);
    // Called with the batch already open, because select writes the selected design to the store
    // itself.
    select(n);
    chips[n] = "Y";
    platform().store.setString(keys::withNumber(keys::kChipPrefix, n), "Y");
    if (!adsReward) {
        // Cannot go below zero: without a reward, chipClicked comes here only when the coins cover
        // the price. With 500 coins and a price of 300, 200 remain.
        pcoins -= price;
        platform().store.setInt(keys::kPlayerCoins, pcoins);
        showBalance();
    }
}

// Moves the selected mark from the old design to n. The handles must already point at n, and n
// must differ from selectedChip, or the later steps would mark it as merely unlocked.
void CoinsStore::select(int n) {
    chipBlur.hide();
    chipLockText.setText(kSelectedText);
    chipTickImg.setImage(kSelectedImage);
    // The shared handles belong to n, so the old design's objects are found by name, while
    // selectedChip still holds its number.
    scene()
        .find(std::string(kChipLockTextPrefix) + std::to_string(selectedChip))
        .setText(kUnlockedText);
    scene()
        .find(std::string(kChipTickPrefix) + std::to_string(selectedChip))
        .setImage(kUnlockedImage);
    selectedChip = n;
    platform().store.setInt(keys::kSelectedChip, n);
}

// Fills the showcase for an unowned design k and hides it for anything else. The ad count is taken
// from clickedChip, not from k, so tap sets clickedChip before it calls chipClicked.
void CoinsStore::showCasePopup(int k) {
    chipShowCase.show();
    if (!isDesign(k)) {
        chipShowCase.hide();
        return;
    }
    const int remembered = isDesign(clickedChip) ? chipsAds[clickedChip] : 0;
    if (chips[k] != "N") {
        chipShowCase.hide();
        return;
    }
    const ChipDesign* design = chipDesign(k);
    showCaseLevel.setText(design->levelText);
    showCaseText.setText(std::to_string(design->price));
    showCaseImage.setImage(design->showcaseImage);
    explainLock(*design);
    int count = remembered;
    if (isDesign(clickedChip)) {
        // Out-of-range counts were already reported when the store opened.
        StoredReads reads(platform().store);
        count = reads.integer(keys::withNumber(keys::kChipsAdsPrefix, clickedChip), remembered, 0,
                              kAdsToUnlockChip, remembered);
        chipsAds[clickedChip] = count;
    }
    showAdCount(count, remembered);
}

void CoinsStore::showAdCount(int count, int fillCount) {
    showCaseAdCnt.setText("( " + std::to_string(count) + " / " + std::to_string(kAdsToUnlockChip) +
                          " )");
    // Both sides are cast because integer division would leave the bar empty until the last ad. If
    // five ads were needed, a count of 2 would fill 0.4 of it.
    showCaseAdProgress.setFill(static_cast<float>(fillCount) /
                               static_cast<float>(kAdsToUnlockChip));
}

// The showcase says what the player still lacks, the level or the coins, and offers the levels
// while the campaign lasts: they open designs for sale and pay coins.
void CoinsStore::explainLock(const ChipDesign& design) {
    if (level < design.requiredLevel) {
        showCaseNeed.setText("You are at level " + std::to_string(level) +
                             ": win levels to reach it.");
    } else {
        // The difference is above zero here: with the level reached, chipClicked opens the
        // showcase only when the coins fall short. A price of 500 with 320 coins reads "180 more
        // to buy it."
        showCaseNeed.setText("You have " + std::to_string(pcoins) + " coins: " +
                             std::to_string(design.price - pcoins) + " more to buy it.");
    }
    // The last campaign level still counts as one to play, so the button goes only once the level
    // has passed kCampaignLevels.
    showCaseLevels.setActive(level <= kCampaignLevels);
}

void CoinsStore::showBalance() {
    storeCoins.setText(std::to_string(pcoins));
}

// May be null when the screen has no such companion, so callers test it before use.
RewardedAdsMain* CoinsStore::ad() const {
    return companion<RewardedAdsMain>();
}

void CoinsStore::update(const Frame&) {
    adCheck();
    // The selection flourish goes away once it has played.
    if (chipSelectionAnim.isShown() && !chipSelectionAnim.isAnimationPlaying())
        chipSelectionAnim.hide();
    if (platform().device.backKeyPressed()) backKey();
}

// The back key puts away what lies on top, the flourish of a new chip (the chip is bought
// already) or the showcase, as its close control does; on the bare store it leaves as the back
// arrow does.
void CoinsStore::backKey() {
    using namespace storeControls;
    if (chipSelectionAnim.isActiveInHierarchy()) {
        chipSelectionAnim.hide();
    } else if (chipShowCase.isActiveInHierarchy()) {
        // This is the component's own tap, not the host's: the key follows the same path as the
        // control, but the other components do not hear of it.
        tap(scene().findActiveControl(kBackButtonShowCase));
    } else {
        tap(scene().findActiveControl(kBackButton));
    }
}

// Tells the host whether update has work without any input. It must cover each such condition in
// update; one left out here could wait until the next tap, since the host may let the screen rest.
NextChange CoinsStore::nextChange() const {
    const bool flourishDone =
        chipSelectionAnim.isShown() && !chipSelectionAnim.isAnimationPlaying();
    return flourishDone || adCheckDue() ? NextChange::now() : NextChange::onInput();
}

// Repeats the conditions of adCheck without acting on them, so the two must change together. With
// the cover up, the only step left is to lift it; with it down, either a reward or a notice can
// put it back.
bool CoinsStore::adCheckDue() const {
    const RewardedAdsMain* rewardedAd = ad();
    if (!rewardedAd || !collectRewards) return false;
    if (maskDouble) return rewardedAd->loaded && !rewardedAd->adWait.noticeShowing();
    return (rewardedAdsStarted && rewardedAd->rewarded) || rewardedAd->adWait.noticeShowing();
}

// Moves the ad offer between covered and open, and credits a finished view to the clicked design.
// collectRewards says a design was tapped, rewardedAdsStarted that a view was begun from here, and
// maskDouble that the cover is up.
void CoinsStore::adCheck() {
    RewardedAdsMain* rewardedAd = ad();
    if (!rewardedAd) return;
    if (rewardedAdsStarted && collectRewards && !maskDouble && rewardedAd->rewarded) {
        maskDoubleUp.show();
        collectRewards = false;
        // Clearing this keeps one view from being counted again in the next frame; only another
        // tap on the ad button sets it.
        rewardedAdsStarted = false;
        maskDouble = true;
        if (isDesign(clickedChip)) {
            const int count = ++chipsAds[clickedChip];
            showAdCount(count, count);
            StoreBatch batch(platform().store);
            platform().store.setInt(keys::withNumber(keys::kChipsAdsPrefix, clickedChip), count);
            // The count grows by one per reward, so it meets the limit exactly on the last ad. The
            // unlock then runs while the batch holding the count is still open.
            if (count == kAdsToUnlockChip) chipClicked(clickedChip, true);
            // Arms the offer again for the same design, so that the last step below can lift the
            // cover, even in this same call if another ad is loaded.
            collectRewards = true;
        }
    }
    // A view that paid nothing puts the cover back for a moment, saying why.
    if (collectRewards && !maskDouble && rewardedAd->adWait.noticeShowing()) {
        maskDoubleUp.show();
        maskDouble = true;
    }
    // The cover lifts only when an ad is ready and the notice has gone, so the button is not
    // offered with nothing to show.
    if (collectRewards && maskDouble && rewardedAd->loaded && !rewardedAd->adWait.noticeShowing()) {
        maskDoubleUp.hide();
        maskDouble = false;
    }
}

// While the flourish of a new chip plays or the showcase is up, the designs lie under it: a
// tap that reaches one of them anyway (a second tap of an eager finger) buys nothing.
bool CoinsStore::designsCovered() const {
    return chipSelectionAnim.isActiveInHierarchy() || chipShowCase.isActiveInHierarchy();
}

void CoinsStore::tapSound() {
    if (soundOn()) clickSoundRef.playSound();
}

void CoinsStore::tap(ObjectHandle control) {
    using namespace storeControls;
    pointerName = control.name();
    if (pointerName == kBackButton) {
        DelayedLoad("MainMenu");
    } else if (pointerName == kBackButtonShowCase) {
        tapSound();
        chipShowCase.hide();
    } else if (pointerName == kShowCaseLevels) {
        DelayedLoad("LevelSelection");
    } else if (auto number = designOfControl(pointerName)) {
        if (designsCovered()) return;
        tapSound();
        // Set before chipClicked, because the showcase reads the ad count of clickedChip.
        clickedChip = *number;
        chipClicked(*number, false);
        collectRewards = true;
        // Treats the offer as covered after each design tap; adCheck opens it in an update once an
        // ad is loaded.
        maskDouble = true;
    } else if (pointerName == kDoubleUp) {
        tapSound();
        RewardedAdsMain* rewardedAd = ad();
        if (collectRewards && rewardedAd && rewardedAd->loaded) {
            // Set before ShowAd, so that adCheck recognises the reward as this view's however soon
            // it arrives.
            rewardedAdsStarted = true;
            rewardedAd->ShowAd();
        }
    }
}

void CoinsStore::DelayedLoad(const std::string& sceneName) {
    delayedLoadAfterClick(sceneName, soundOn(), clickSoundRef);
}

std::optional<std::string> CoinsStore::field(std::string_view name) const {
    auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    if (name == "selectedChip") return std::to_string(selectedChip);
    if (name == "clickedChip") return std::to_string(clickedChip);
    if (name == "pcoins") return std::to_string(pcoins);
    if (name == "level") return std::to_string(level);
    if (name == "sound") return sound;
    if (name == "maxChips") return std::to_string(maxChips);
    if (name == "pointerName") return pointerName;
    if (name == "collectRewards") return flag(collectRewards);
    if (name == "rewardedAdsStarted") return flag(rewardedAdsStarted);
    if (name == "maskDouble") return flag(maskDouble);
    if (name == "chips" || name == "chipsAds") {
        std::string all;
        // Starts at 1 to leave out the unused slot 0. With three designs and only the first owned,
        // "chips" reads "Y,N,N".
        for (int n = 1; n <= maxChips; ++n) {
            if (n > 1) all += ',';
            all += name == "chips" ? chips[n] : std::to_string(chipsAds[n]);
        }
        return all;
    }
    return std::nullopt;
}

}  // namespace jl
