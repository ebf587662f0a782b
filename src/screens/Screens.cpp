// Every screen of the game, registered with its layout and its components in layout order.
#include "screens/Screens.h"

#include <memory>

#include "ads/InterstitialScript.h"
#include "ads/RewardedAdsMain.h"
#include "ads/RewardedAds.h"
#include "app/ScreenHost.h"
#include "frontend/CoinsStore.h"
#include "frontend/profileScript.h"
#include "frontend/MainMenuScript.h"
#include "frontend/RulesPages.h"
#include "game/CardsDatabase.h"
#include "game/PlayerScript.h"
#include "game/WinnerAnimation.h"
#include "layouts/LevelSelectionLayout.h"
#include "layouts/ProfileLayout.h"
#include "layouts/StoreLayout.h"
#include "modes/LevelSelectionScript.h"
#include "layouts/MainMenuLayout.h"
#include "layouts/DemoMainGameLayout.h"
#include "layouts/MainGameLayout.h"
#include "modes/DemoPlayerScript.h"
#include "layouts/RandomPlayerLayout.h"
#include "modes/RandomPlayer.h"
#include "layouts/LevelGameLayout.h"
#include "modes/LevelGameScript.h"

namespace jl {

namespace {
template <class T>
ComponentFactory component() {
    return [](ScreenContext& context) { return std::make_unique<T>(context); };
}
}  // namespace

void registerScreens(ScreenHost& host) {
    // The double-up ad sits on the daily-reward panel beside the menu's controller.
    host.registerScreen("MainMenu", {buildMainMenu,
                                     {component<MainMenuScript>(), component<RewardedAdsMain>(),
                                      component<RulesPages>()}});
    // The catalogue starts first: its rebuild comes before the match controller deals.
    host.registerScreen("MainGame",
                        {buildMainGame,
                         {component<CardsDatabase>(), component<PlayerScript>(),
                          component<WinnerAnimation>(), component<InterstitialScript>()}});
    // The store's ad button carries the rewarded ad that counts toward a locked design.
    host.registerScreen("Store",
                        {buildStore, {component<CoinsStore>(), component<RewardedAdsMain>()}});
    host.registerScreen("Profile", {buildProfile, {component<profileScript>()}});
    host.registerScreen("LevelSelection",
                        {buildLevelSelection, {component<LevelSelectionScript>()}});
    // The tutorial leaves without an ad, so its screen places no ad controller.
    host.registerScreen("DemoMainGame", {buildDemoMainGame,
                                         {component<CardsDatabase>(), component<DemoPlayerScript>(),
                                          component<WinnerAnimation>()}});
    // The out-of-coins panel carries the rewarded ad.
    host.registerScreen("RandomPlayer",
                        {buildRandomPlayer, {component<randomPlayer>(), component<RewardedAds>()}});
    host.registerScreen("LevelGame",
                        {buildLevelGame,
                         {component<CardsDatabase>(), component<LevelGameScript>(),
                          component<WinnerAnimation>(), component<InterstitialScript>()}});
}

}  // namespace jl
