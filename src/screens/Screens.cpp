// Every screen of the game, registered with its layout and its components in layout order.
#include "screens/Screens.h"

#include <memory>

#include "ads/InterstitialScript.h"
#include "app/ScreenHost.h"
#include "game/CardsDatabase.h"
#include "game/PlayerScript.h"
#include "game/WinnerAnimation.h"
#include "layouts/LevelGameLayout.h"
#include "layouts/MainGameLayout.h"
#include "modes/LevelGameScript.h"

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
    host.registerScreen("LevelGame",
                        {buildLevelGame,
                         {component<CardsDatabase>(), component<LevelGameScript>(),
                          component<WinnerAnimation>(), component<InterstitialScript>()}});
}

}  // namespace jl
