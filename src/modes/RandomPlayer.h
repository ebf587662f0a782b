// Opponent matching, the screen "RandomPlayer": shows the human, searches for an opponent with
// flipping avatars, presents one from the opponent table and opens the match in random mode.
// It waits while the network is unreachable and while the player has fewer than 500 coins, and
// offers a rewarded ad for coins.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/CoinMatch.h"
#include "platform/Component.h"

namespace jl {

class RewardedAds;

// Control names of the screen, matched in the tap handler in this order.
namespace controls {
inline constexpr std::string_view kBackButton = "backButton";
inline constexpr std::string_view kConnectionLostButton = "connectionLostButton";
inline constexpr std::string_view kGetCoins = "getCoins";
inline constexpr std::string_view kCancelCoins = "cancelCoins";
}  // namespace controls

class randomPlayer : public Component {
  public:
    explicit randomPlayer(ScreenContext& context) : Component(context) {}

    static constexpr int kMatchCoins = kCoinMatchStake;  // a match needs at least the stake
    static constexpr float kRetestSeconds = 3;
    static constexpr float kSearchSeconds = 3;
    static constexpr float kOpenSeconds = 2.5f;
    static constexpr int kFlipFrames = 10;  // the searched avatar changes every tenth frame

    void created() override;
    void start() override;
    void update(const Frame& frame) override;
    void tap(ObjectHandle control) override;
    std::optional<std::string> field(std::string_view name) const override;

    // Draws an entry of the opponent table: sets oAvatar and returns the name.
    std::string selectEnemies();
    void DelayedLoad(const std::string& sceneName);

    // ---- Screen objects, bound by name when the screen is created ----
    ObjectHandle playerImage, opponentImage, treasureBox, clickSoundRef, connectionLost, noCoins;
    ObjectHandle playerName, opponentName, reconnectText;
    // The line under the opponent that says what the screen is doing, and the balance.
    ObjectHandle searchText, coinsText;

    // ---- State ----
    std::string pname = "Guest1234";
    std::string oname;
    std::string m;
    int pAvatar = 3;
    int min = 1, max = 2;
    int oAvatar = 0;
    int tempAvatar = 0;
    int tempCountOppImage = 0;
    int r1 = 1;
    int pcoins = 0;
    float intTimeRemaining = kRetestSeconds;
    float intOppoTimeRemaining = kSearchSeconds;
    float timeRemaining = kOpenSeconds;
    bool connected = false;
    bool timerIsRunning = false;
    bool intTimerIsRunning = false;
    bool oppoTimerIsRunning = false;
    bool showingAd = false;
    bool loadAds = false;
    std::string gameID;
    bool testMode = false;
    // The player chose to leave: nothing may find, store or open a match any more.
    bool leaving = false;

  private:
    void reachabilityRetest(const Frame& frame);
    void search(const Frame& frame);
    void matchCountdown(const Frame& frame);
    void adStep();
    void opponentFound();
    void leave();
    void backKey();
    bool soundOn() const { return soundOn_; }
    bool soundOn_ = true;
    void showAvatar(ObjectHandle& image, int avatar);
    void showStatus();
    void showCoins();

    RewardedAds* rewardedAd_ = nullptr;
    std::string statusShown_;
    int coinsShown_ = -1;
};

}  // namespace jl
