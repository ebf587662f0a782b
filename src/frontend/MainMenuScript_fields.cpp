// The main menu's fields by name, as text, for tests and the headless tool.
#include "frontend/MainMenuScript.h"

namespace jl {

namespace {
std::string menuText(int value) {
    return std::to_string(value);
}
std::string menuText(bool value) {
    return value ? "1" : "0";
}
std::string menuText(const std::string& value) {
    return value;
}
std::string menuText(float value) {
    return rateText(static_cast<double>(value));
}
std::string menuText(double value) {
    return rateText(value);
}
}  // namespace

#define JL_FIELD(f) \
    if (name == #f) return menuText(f)

std::optional<std::string> MainMenuScript::field(std::string_view name) const {
    JL_FIELD(iosRatingCounter);
    JL_FIELD(realRate);
    JL_FIELD(opponentCount);
    JL_FIELD(currentAvatar);
    JL_FIELD(pname);
    JL_FIELD(sound);
    JL_FIELD(pcoins);
    JL_FIELD(level);
    JL_FIELD(settingSliderOut);
    JL_FIELD(gameSpeed);
    JL_FIELD(rday);
    JL_FIELD(rstartDate);
    JL_FIELD(collectDay);
    JL_FIELD(collectDailyRewards);
    JL_FIELD(collectCoins);
    JL_FIELD(maskDouble);
    JL_FIELD(rewardedAdsStarted);
    JL_FIELD(updatePoints);
    JL_FIELD(upPointsCount);
    JL_FIELD(counterUpPoints);
    JL_FIELD(counterUpPoints1);
    JL_FIELD(diffDateTime);
    JL_FIELD(wonOn);
    JL_FIELD(lostOn);
    JL_FIELD(drawOn);
    JL_FIELD(seqOn);
    JL_FIELD(wonOff);
    JL_FIELD(lostOff);
    JL_FIELD(drawOff);
    JL_FIELD(seqOff);
    // A short name for the tools' scripts: a step is on offer and not yet paid.
    if (name == "collectRewards") return menuText(collectDailyRewards);
    return std::nullopt;
}

#undef JL_FIELD

}  // namespace jl
