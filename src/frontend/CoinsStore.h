// The chip store of "Store": nine chip designs, bought with coins once the campaign is far
// enough, or unlocked at any level by five watched ads; an owned design is chosen by a tap.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "state/ChipDesigns.h"

namespace jl {

class RewardedAdsMain;

namespace storeControls {
inline constexpr std::string_view kBackButton = "backButton";
inline constexpr std::string_view kBackButtonShowCase = "backButtonShowCase";
inline constexpr std::string_view kChipPrefix = "Chip";
inline constexpr std::string_view kDoubleUp = "doubleUp";
// The showcase's road to a locked design through the campaign.
inline constexpr std::string_view kShowCaseLevels = "showCaseLevels";
}  // namespace storeControls

// Names of the per-design objects, each followed by the design number.
inline constexpr std::string_view kChipBlurPrefix = "ChipBlur";
inline constexpr std::string_view kChipTickPrefix = "ChipTick";
inline constexpr std::string_view kChipLockTextPrefix = "ChipLockText";

class CoinsStore : public Component {
  public:
    explicit CoinsStore(ScreenContext& context) : Component(context) {}

    void created() override;
    void start() override;
    void update(const Frame& frame) override;
    // The ad's cover follows the ad's state; the flourish goes once it has played.
    NextChange nextChange() const override;
    void tap(ObjectHandle control) override;
    std::optional<std::string> field(std::string_view name) const override;

    void init();
    void setChipsOnStart();
    void chipsLevelChecker(int ic);
    void chipClicked(int clickedChip, bool adsReward);
    void showCasePopup(int currentSelected);
    void DelayedLoad(const std::string& sceneName);

    ObjectHandle clickSoundRef;
    ObjectHandle chipShowCase;
    ObjectHandle showCaseImage;
    ObjectHandle showCaseText;
    ObjectHandle showCaseLevel;
    ObjectHandle showCaseAdCnt;
    ObjectHandle showCaseAdProgress;
    // What still stands between the player and a locked design, and the way to the levels.
    ObjectHandle showCaseNeed, showCaseLevels;
    ObjectHandle chipSelectionAnim;
    ObjectHandle chipSelectionImg1, chipSelectionImg2;
    ObjectHandle doubleUp;
    ObjectHandle maskDoubleUp;
    ObjectHandle chipBlur, chipTickImg, chipLockText;
    // The balance shown at the top of the store.
    ObjectHandle storeCoins;

    int pcoins = 0;
    int level = 1;
    int maxChips = kChipDesignCount;
    int selectedChip = 1;
    int clickedChip = 0;
    std::vector<std::string> chips;
    std::vector<int> chipsAds;
    std::string sound = "off";
    std::string pointerName;
    bool collectRewards = false;
    bool rewardedAdsStarted = false;
    bool maskDouble = false;

    static constexpr std::string_view kSelectionAnimation = "chipSelect";

  private:
    void lookUp(int n);
    void select(int n);
    void unlock(int n, bool adsReward, int price);
    void adCheck();
    // Whether adCheck would change anything in the next frame.
    bool adCheckDue() const;
    void backKey();
    void showAdCount(int count, int fillCount);
    void explainLock(const ChipDesign& design);
    void showBalance();
    bool designsCovered() const;
    void tapSound();
    bool soundOn() const { return sound == "on"; }
    bool isDesign(int n) const { return n >= 1 && n <= maxChips; }
    RewardedAdsMain* ad() const;
};

}  // namespace jl
