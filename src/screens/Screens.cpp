// Every screen of the game, registered with its layout and its components in layout order.
#include "screens/Screens.h"

#include <memory>

#include "ads/BannerAdsManager.h"
#include "ads/InterstitialScript.h"
#include "ads/RewardedAds.h"
#include "ads/RewardedAdsMain.h"
#include "app/ScreenHost.h"
#include "frontend/CoinsStore.h"
#include "frontend/ConnectionLostScript.h"
#include "frontend/MainMenuScript.h"
#include "frontend/RulesPages.h"
#include "frontend/profileScript.h"
#include "game/CardsDatabase.h"
#include "game/PlayerScript.h"
#include "game/WinnerAnimation.h"
#include "layouts/DemoMainGameLayout.h"
#include "layouts/LevelGameLayout.h"
#include "layouts/LevelSelectionLayout.h"
#include "layouts/MainGameLayout.h"
#include "layouts/MainMenuLayout.h"
#include "layouts/ProfileLayout.h"
#include "layouts/RandomPlayerLayout.h"
#include "layouts/StoreLayout.h"
#include "modes/DemoPlayerScript.h"
#include "modes/LevelGameScript.h"
#include "modes/LevelSelectionScript.h"
#include "modes/RandomPlayer.h"
#include "screen/SafeAreaMain.h"
#include "screen/TallScreenFit.h"

namespace jl {

namespace {
template <class T>
ComponentFactory component() {
    return [](ScreenContext& context) { return std::make_unique<T>(context); };
}
// The interface panel that the layout fits into the safe area: each of these screens' canvas.
ComponentFactory safeArea() {
    return [](ScreenContext& context) { return std::make_unique<SafeAreaMain>(context, "Canvas"); };
}

// The menu's banner sits at the bottom, clear of its header and of every match.
ComponentFactory bottomBanner() {
    return [](ScreenContext& context) {
        auto banner = std::make_unique<BannerAdsManager>(context);
        banner->_bannerPosition = BannerPosition::BottomCenter;
        return banner;
    };
}

}  // namespace

void registerScreens(ScreenHost& host) {
    // The double-up ad sits on the daily-reward panel beside the menu's controller.
    host.registerScreen("MainMenu", {buildMainMenu,
                                     {component<MainMenuScript>(), component<RewardedAdsMain>(),
                                      component<RulesPages>(), bottomBanner(), safeArea()}});
    // The catalogue starts first: its rebuild comes before the match controller deals. The match
    // screens lay themselves out for a phone taller than 9:16 once their canvas is fitted into the
    // safe area; the menus keep their column.
    host.registerScreen(
        "MainGame", {buildMainGame,
                     {component<CardsDatabase>(), component<PlayerScript>(),
                      component<WinnerAnimation>(), component<InterstitialScript>(),
                      component<ConnectionLostScript>(), safeArea(), component<TallScreenFit>()}});
    // The store's ad button carries the rewarded ad that counts toward a locked design.
    host.registerScreen("Store",
                        {buildStore, {component<CoinsStore>(), component<RewardedAdsMain>()}});
    host.registerScreen("Profile", {buildProfile, {component<profileScript>(), safeArea()}});
    host.registerScreen("LevelSelection",
                        {buildLevelSelection, {component<LevelSelectionScript>()}});
    // The tutorial leaves without an ad, so its screen places no ad controller.
    host.registerScreen("DemoMainGame",
                        {buildDemoMainGame,
                         {component<CardsDatabase>(), component<DemoPlayerScript>(),
                          component<WinnerAnimation>(), safeArea(), component<TallScreenFit>()}});
    // The out-of-coins panel carries the rewarded ad.
    host.registerScreen(
        "RandomPlayer",
        {buildRandomPlayer, {component<randomPlayer>(), component<RewardedAds>(), safeArea()}});
    host.registerScreen(
        "LevelGame", {buildLevelGame,
                      {component<CardsDatabase>(), component<LevelGameScript>(),
                       component<WinnerAnimation>(), component<InterstitialScript>(),
                       component<ConnectionLostScript>(), safeArea(), component<TallScreenFit>()}});
}

}  // namespace jl
