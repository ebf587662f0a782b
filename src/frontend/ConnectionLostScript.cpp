// The connection watch.
#include "frontend/ConnectionLostScript.h"

#include <cstdio>

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "state/StoredKeys.h"

namespace jl {

void ConnectionLostScript::created() {
    connectionLost = bind("connectionLost");
    reconnectText = bind("reconnectText");
    AdsManager = bind("AdsManager");
}

void ConnectionLostScript::start() {
    gameID = androidGameID;
    AdsManager.hide();
    SettingsStore& store = platform().store;
    randomMode = store.getString(keys::kRandom, "");
    sound = store.getString(keys::kSound, sound);
}

// Outside random mode the watch has nothing more to do once the ads are on.
void ConnectionLostScript::update(const Frame& frame) {
    if (randomMode == "Y" || !adsInit) timerStep(frame);
}

NextChange ConnectionLostScript::nextChange() const {
    if ((randomMode != "Y" && adsInit) || !intTimerIsRunning) return NextChange::onInput();
    return NextChange::after(intTimeRemaining);
}

void ConnectionLostScript::timerStep(const Frame& frame) {
    if (!intTimerIsRunning) return;
    if (intTimeRemaining > 0) {
        intTimeRemaining -= frame.smoothDeltaTime;
        return;
    }
    if (platform().device.reachable()) {
        if (randomMode == "Y") {
            reconnectText.hide();
            connectionLost.hide();
        }
        if (!adsInit) {
            if (platform().ads.isInitialized()) {
                AdsManager.show();
                adsInit = true;
            } else {
                platform().ads.initialize(gameID, testMode, this);
            }
        }
    } else if (randomMode == "Y") {
        connectionLost.show();
    }
    // While the panel holds the match up, the network's return is looked for often, so that
    // the panel and its message go as soon as the network is back.
    intTimeRemaining = connectionLost.isShown() ? kCheckWhileLost : kCheckEvery;
}

void ConnectionLostScript::onInitializationComplete() {
    adsInit = true;
    AdsManager.show();
}

void ConnectionLostScript::onInitializationFailed(const std::string&, const std::string&) {
    adsInit = false;
}

void ConnectionLostScript::tap(ObjectHandle control) {
    if (control.name() != kRetryButton) return;
    if (sound == "on") connectionLost.playSound();
    reconnectText.show();
    // Trying again looks at the network in the next frame.
    intTimeRemaining = 0;
}

std::optional<std::string> ConnectionLostScript::field(std::string_view name) const {
    if (name == "adsInit") return adsInit ? "1" : "0";
    if (name == "intTimeRemaining") {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(intTimeRemaining));
        return std::string(text);
    }
    if (name == "randomMode") return randomMode;
    return std::nullopt;
}

}  // namespace jl
