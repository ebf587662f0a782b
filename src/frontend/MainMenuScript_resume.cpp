// The main menu's offer to continue the match the last run left unfinished, and its notice of
// a coin match that was closed and so counted as lost.
#include "frontend/MainMenuScript.h"
#include "game/CoinMatch.h"
#include "game/MatchResume.h"
#include "platform/Platform.h"

namespace jl {

bool MainMenuScript::settleLeftBehind() {
    const LeftBehind found = settleLeftBehindMatch(platform());
    if (found.forfeitPaid) {
        // The loss was paid by this start, so the notice comes once: the next start finds no
        // match left behind.
        forfeitNotice = "Your last coin match was closed before it ended, so it counts as a loss";
        forfeitNotice +=
            found.coinsLost > 0 ? ": -" + std::to_string(found.coinsLost) + " coins." : ".";
    }
    return found.match.has_value();
}

void MainMenuScript::showForfeitNotice() {
    if (forfeitNotice.empty()) return;
    const std::string name(menu::kForfeitNotice);
    scene().find(name + "Text").setText(forfeitNotice);
    scene().find(name).show();
}

void MainMenuScript::continueTapped() {
    clickSound();
    scene().find(menu::kContinuePanel).hide();
    const std::string screen = continueLeftBehindMatch(platform());
    if (!screen.empty()) screens().requestScreen(screen);
}

}  // namespace jl
