// The main menu's offer to continue the match the last run left unfinished.
#include "frontend/MainMenuScript.h"
#include "game/MatchResume.h"
#include "platform/Platform.h"

namespace jl {

bool MainMenuScript::settleLeftBehind() {
    return settleLeftBehindMatch(platform()).has_value();
}

void MainMenuScript::continueTapped() {
    clickSound();
    scene().find(menu::kContinuePanel).hide();
    const std::string screen = continueLeftBehindMatch(platform());
    if (!screen.empty()) screens().requestScreen(screen);
}

}  // namespace jl
