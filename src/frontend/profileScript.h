// The profile of "Profile": the player's display name and avatar, stored together on save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace jl {

namespace profileControls {
inline constexpr std::string_view kBackButton = "backButton";
// Followed by the avatar's number: "border7" is the tappable frame of avatar "7".
inline constexpr std::string_view kBorderPrefix = "border";
inline constexpr std::string_view kSave = "save";
}  // namespace profileControls

// The avatars a player may choose: pictures "Extra/seq_icon1" to "Extra/seq_icon16".
inline constexpr int kAvatarCount = 16;
// Used both as the input field's limit and when a stored name is cleaned or a new one saved, so
// the three agree.
inline constexpr int kNameLimit = 10;
inline constexpr int kNameMinimum = 3;

// start() loads name and avatar from the store, taps change them in memory, and only save() writes
// them back. Leaving by the back arrow or back key therefore drops an unsaved choice.
class profileScript : public Component {
  public:
    explicit profileScript(ScreenContext& context) : Component(context) {}

    void created() override;
    void start() override;
    void update(const Frame& frame) override;
    // The green tick goes once its animation has played.
    NextChange nextChange() const override {
        return checkTickAnim ? NextChange::now() : NextChange::onInput();
    }
    void tap(ObjectHandle control) override;
    std::optional<std::string> field(std::string_view name) const override;

    void DelayedLoad(const std::string& sceneName);

    ObjectHandle selectedAvatar;
    ObjectHandle greenTick;
    ObjectHandle clickSoundRef;
    ObjectHandle playerInput;
    // The initial value doubles as the fallback when the store has no usable avatar. It is kept as
    // text because object names are built from it.
    std::string currentAvatar = "3";
    std::string pname;
    std::string sound = "on";
    // Set by save() and cleared by update(); while true the screen runs frame by frame.
    bool checkTickAnim = false;
    ObjectHandle gAnim;

    static constexpr Color kChosenFrame{255 / 255.0f, 255 / 255.0f, 225 / 255.0f, 225 / 255.0f};
    static constexpr Color kFormerFrame{68 / 255.0f, 72 / 255.0f, 30 / 255.0f, 92 / 255.0f};
    static constexpr Color kNameRejected{255 / 255.0f, 0, 0, 139 / 255.0f};
    static constexpr Color kNameSaved{201 / 255.0f, 201 / 255.0f, 201 / 255.0f, 139 / 255.0f};
    static constexpr std::string_view kTickAnimation = "tickPop";

  private:
    void chooseAvatar(const std::string& frameName);
    void save();
    void clickSound();
    ObjectHandle frameOf(const std::string& avatar);
    // Any stored text other than exactly "on" means silence.
    bool soundOn() const { return sound == "on"; }
};

}  // namespace jl
