// Every screen of the game, registered with its layout and its components in layout order.
#include "screens/Screens.h"

#include <memory>

#include "ads/InterstitialScript.h"
#include "ads/RewardedAds.h"
#include "app/ScreenHost.h"
#include "game/CardsDatabase.h"
#include "game/PlayerScript.h"
#include "game/WinnerAnimation.h"
#include "layouts/MainGameLayout.h"
#include "layouts/RandomPlayerLayout.h"
#include "modes/RandomPlayer.h"

namespace jl {

namespace {
template <class T>
ComponentFactory component() {
    return [](ScreenContext& context) { return std::make_unique<T>(context); };
}
}  // namespace

void registerScreens(ScreenHost& host) {
    // The catalogue starts first: its rebuild comes before the match controller deals.
    host.registerScreen("MainGame",
                        {buildMainGame,
                         {component<CardsDatabase>(), component<PlayerScript>(),
                          component<WinnerAnimation>(), component<InterstitialScript>()}});
    // The out-of-coins panel carries the rewarded ad.
    host.registerScreen("RandomPlayer",
                        {buildRandomPlayer, {component<randomPlayer>(), component<RewardedAds>()}});
}

}  // namespace jl
