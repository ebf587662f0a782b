// The winner panel's component.
#include "game/WinnerAnimation.h"

#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "state/StoredKeys.h"

namespace jl {

// It reads the stored mode with "Y" as its default, so with the key absent the panel takes its
// random-mode branch even in an ordinary match.
void WinnerAnimation::created() {
    mAnimation = bind("winnerAnim");
    randomMode = platform().store.getString(keys::kRandom, "Y");
    if (randomMode == "Y" && mAnimation.hasAnimation())
        mAnimation.fireTrigger("RandomMode");
    else
        mAnimation.fireTrigger("SinglePlayer");
}

std::optional<std::string> WinnerAnimation::field(std::string_view name) const {
    if (name == "randomMode") return randomMode;
    return std::nullopt;
}

}  // namespace jl
