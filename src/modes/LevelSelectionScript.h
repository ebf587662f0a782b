// Level selection of "LevelSelection": the twelve campaign levels, completed, open or locked,
// with the coin balance and the stars earned; only the open level can be played.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "state/Campaign.h"

namespace jl {

namespace levelControls {
inline constexpr std::string_view kBackButton = "backButton";
inline constexpr std::string_view kLevelPrefix = "level";
}  // namespace levelControls

class LevelSelectionScript : public Component {
  public:
    explicit LevelSelectionScript(ScreenContext& context) : Component(context) {}

    void created() override;
    void start() override;
    void update(const Frame& frame) override;
    // Its update only hears the back key.
    NextChange nextChange() const override { return NextChange::onInput(); }
    void tap(ObjectHandle control) override;
    std::optional<std::string> field(std::string_view name) const override;

    void init();
    void DelayedLoad(const std::string& sceneName);

    ObjectHandle clickSoundRef;
    // lvl1 .. lvl12 and lvlText1 .. lvlText12, index 0 for level 1.
    std::array<ObjectHandle, kCampaignLevels> lvl;
    std::array<ObjectHandle, kCampaignLevels> lvlText;
    ObjectHandle Coins;
    ObjectHandle starsText;
    // The line under the levels; a tap on a level that cannot be played says why there.
    ObjectHandle levelHint;
    int level = 1;
    int pcoins = 0;
    int stars = 0;
    bool soundOn_ = false;

    // The screen the open level's button leads to: the level match.
    std::string levelScreen = "LevelGame";

  private:
    bool soundOn() const { return soundOn_; }
    // Why the level with this number does not open, and what to play instead.
    void explainLevel(int number);
};

}  // namespace jl
