// The winner panel's component.
#include "game/WinnerAnimation.h"

#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "state/StoredState.h"

namespace jl {

// It reads the stored mode with "Y" as its default, so with the key absent the panel takes its
// random-mode branch even in an ordinary match.
void WinnerAnimation::created() {
    mAnimation = bind("winnerAnim");
    randomMode = isRandomModeOn(platform().store, true);
    if (randomMode && mAnimation.hasAnimation())
        mAnimation.fireTrigger("RandomMode");
    else
        mAnimation.fireTrigger("SinglePlayer");
}

std::optional<std::string> WinnerAnimation::field(std::string_view name) const {
    if (name == "randomMode") return std::string(randomModeText(randomMode));
    return std::nullopt;
}

}  // namespace jl
