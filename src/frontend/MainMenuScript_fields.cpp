// The main menu's fields by name, as text, for tests and the headless tool.
#include "frontend/MainMenuScript.h"
#include "platform/FieldText.h"

namespace jl {

#define JL_FIELD(f) \
    if (name == #f) return fieldText(f)
// The win rate, the hours since the last collection and the reward countdown read as the
// rate shows: the shortest text that reads back as the same number.
#define JL_RATE(f) \
    if (name == #f) return rateText(static_cast<double>(f))

std::optional<std::string> MainMenuScript::field(std::string_view name) const {
    JL_FIELD(iosRatingCounter);
    JL_RATE(realRate);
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
    JL_RATE(upPointsCount);
    JL_FIELD(counterUpPoints);
    JL_FIELD(counterUpPoints1);
    JL_RATE(diffDateTime);
    JL_FIELD(wonOn);
    JL_FIELD(lostOn);
    JL_FIELD(drawOn);
    JL_FIELD(seqOn);
    JL_FIELD(wonOff);
    JL_FIELD(lostOff);
    JL_FIELD(drawOff);
    JL_FIELD(seqOff);
    // A short name for the tools' scripts: a step is on offer and not yet paid.
    if (name == "collectRewards") return fieldText(collectDailyRewards);
    return std::nullopt;
}

#undef JL_RATE
#undef JL_FIELD

}  // namespace jl
