// The level selection controller.
#include "modes/LevelSelectionScript.h"

#include <charconv>

#include "platform/Device.h"
#include "platform/Platform.h"
#include "state/StoredKeys.h"
#include "state/StoredReads.h"
#include "state/StoredState.h"

namespace jl {

namespace {
constexpr std::string_view kCompletedImage = "Extra/levelCompleted";
constexpr std::string_view kLevelUnlockedImage = "Extra/levelUnlocked";

// Below 10 a number gets a leading zero: 7 reads 07.
std::string levelDigits(int value) {
    // Zero reads 00, while a negative number is left without the extra zero.
    return (value < 10 && value >= 0 ? "0" : "") + std::to_string(value);
}
}  // namespace

// The buttons are bound under the same prefix that tap later strips to get the level number back,
// so both must keep using kLevelPrefix. Level n sits at index n - 1.
void LevelSelectionScript::created() {
    clickSoundRef = bind("clickSoundRef");
    for (int n = 1; n <= kCampaignLevels; ++n) {
        lvl[n - 1] = bind(std::string(levelControls::kLevelPrefix) + std::to_string(n));
        lvlText[n - 1] = bind("lvlText" + std::to_string(n));
    }
    Coins = bind("Coins");
    starsText = bind("starsText");
    levelHint = bind("levelHint");
}

void LevelSelectionScript::start() {
    init();
}

// Works on the handles that created binds, so it must run after it.
void LevelSelectionScript::init() {
    StoredReads reads(platform().store);
    // A level outside the campaign (a damaged store) shows the campaign's start rather than
    // nothing to play or stars beyond the 36 there are, as the level match plays it.
    level = storedLevel(reads);
    pcoins = reads.integer(keys::kPlayerCoins, 0, 0, INT32_MAX, 0);
    reads.report(platform().log, "LevelSelection");
    Coins.setText(levelDigits(pcoins));
    soundOn_ = soundTextOn(reads.text(keys::kSound, "on"));
    if (level >= 2) {
        // Three stars for each level below the open one: at level 5 four are won, so 5 * 3 - 3
        // gives 12 and the text reads "12 / 36". At level 1 stars stays 0 and the text is not
        // touched.
        stars = level * 3 - 3;
        starsText.setText(levelDigits(stars) + " / 36");
    }
    // With level 3 open, levels 1 and 2 get the completed image, 3 the unlocked one, and the
    // numbers 1 to 3 are shown; later levels are not touched.
    if (level >= 1 && level <= kCampaignLevels) {
        for (int n = 1; n < level; ++n) lvl[n - 1].setImage(kCompletedImage);
        lvl[level - 1].setImage(kLevelUnlockedImage);
        for (int n = 1; n <= level; ++n) lvlText[n - 1].show();
    } else if (level == kCampaignFinished) {
        // With the campaign finished no level is open, so every button is marked completed and
        // level is not used as an index.
        for (int n = 1; n <= kCampaignLevels; ++n) {
            lvl[n - 1].setImage(kCompletedImage);
            lvlText[n - 1].show();
        }
    }
}

// The screen has no panel of its own: the back key leaves as the back arrow does.
void LevelSelectionScript::update(const Frame&) {
    // Going through tap gives the key the same path as the button, click sound included.
    if (platform().device.backKeyPressed())
        tap(scene().findActiveControl(levelControls::kBackButton));
}

void LevelSelectionScript::tap(ObjectHandle control) {
    const std::string name = control.name();
    if (name == levelControls::kBackButton) {
        DelayedLoad("MainMenu");
    } else if (name.starts_with(levelControls::kLevelPrefix)) {
        std::string_view digits = std::string_view(name).substr(levelControls::kLevelPrefix.size());
        int number = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole rest of the name must be a number: from_chars stops at the first character
        // that is not a digit, so "level3x" is caught by the end check and "levelHint" by the
        // error.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return;
        if (number == level)
            DelayedLoad(levelScreen);
        else
            explainLevel(number);
    }
}

void LevelSelectionScript::explainLevel(int number) {
    // A name can parse to a number with no level behind it, such as 0; that tap stays silent and
    // keeps the hint.
    if (number < 1 || number > kCampaignLevels) return;
    // Played here because this path loads no scene; DelayedLoad hands the sound on with the load
    // instead.
    if (soundOn()) clickSoundRef.playSound();
    const std::string n = std::to_string(number);
    const std::string open = std::to_string(level);
    const bool campaignLeft = level <= kCampaignLevels;
    if (number > level) {
        // A level opens when the one before it is won.
        std::string why = "Level " + n + " opens when you win level " + std::to_string(number - 1);
        // With level 3 open, a tap on 4 already names level 3 as the one to win, while a tap on 6
        // names level 5 and so needs the added "Play level 3 now".
        levelHint.setText(number - 1 == level ? why : why + ". Play level " + open + " now");
    } else if (campaignLeft) {
        // The number is below the open level here, since tap loads the open level itself and never
        // asks for its explanation.
        levelHint.setText("Level " + n + " is won. Play level " + open + " now");
    } else {
        levelHint.setText("All " + std::to_string(kCampaignLevels) + " levels are won");
    }
}

void LevelSelectionScript::DelayedLoad(const std::string& sceneName) {
    delayedLoadAfterClick(sceneName, soundOn(), clickSoundRef);
}

std::optional<std::string> LevelSelectionScript::field(std::string_view name) const {
    if (name == "level") return std::to_string(level);
    if (name == "pcoins") return std::to_string(pcoins);
    if (name == "stars") return std::to_string(stars);
    if (name == "sound") return std::string(soundText(soundOn_));
    return std::nullopt;
}

}  // namespace jl
