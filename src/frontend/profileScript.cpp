// The profile controller.
#include "frontend/profileScript.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "platform/TextInput.h"
#include "screen/TabletScale.h"
#include "state/StoredKeys.h"
#include "state/StoredReads.h"
#include "state/StoredState.h"

namespace jl {

namespace {
constexpr std::string_view kProfileCanvasRoot = "Canvas";

// Plain ASCII ranges, independent of locale. The bytes of an accented or other multi-byte
// character fall outside all three, so such a character is dropped whole.
bool isNameCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

void profileScript::created() {
    JL_BIND(selectedAvatar), JL_BIND(greenTick), JL_BIND(clickSoundRef), JL_BIND(playerInput);
    applyTabletScale(platform().device.modelName(), scene().find(kProfileCanvasRoot));
}

void profileScript::start() {
    // The limits go on the input object itself, so the field takes at most ten letters or digits;
    // a handle that yields no object is skipped.
    if (SceneObject* input = playerInput.get())
        input->textInput = TextInputSpec{kNameLimit, TextContent::Alphanumeric};
    // Both handles refer to the same tick: update() asks gAnim whether the animation still plays
    // and hides the tick through greenTick.
    gAnim = greenTick;

    StoredReads reads(platform().store);
    std::string avatar = reads.text(keys::kAvatar, currentAvatar);
    const int number = parseDecimal(avatar, 0);
    // Comparing the number's text with the stored text also refuses spellings such as "07": even
    // read as 7 it gives "7", which differs. That matters because the text itself becomes part of
    // object names.
    if (number < 1 || number > kAvatarCount || std::to_string(number) != avatar) {
        reads.note(keys::kAvatar, "\"" + avatar.substr(0, 20) +
                                      "\" is no avatar of 1 to 16; read as " + currentAvatar);
        avatar = currentAvatar;
    }
    // The correction stays in memory; the store keeps its old value until save() runs.
    currentAvatar = avatar;
    std::string stored = reads.text(keys::kPlayerName, "");
    // A stored name this screen could not have saved (too long, or with characters other than
    // letters and digits) is offered with only its letters and digits, at most ten of them.
    std::string cleaned;
    for (char c : stored) {
        // For example "Anna-Maria 12" becomes "AnnaMaria1": the hyphen and the space are skipped,
        // and the 2 would be the eleventh character. The result may be empty or shorter than
        // save() accepts.
        if (isNameCharacter(c) && cleaned.size() < static_cast<std::size_t>(kNameLimit))
            cleaned += c;
    }
    if (cleaned != stored) {
        reads.note(keys::kPlayerName, "has " + std::to_string(characterCount(stored)) +
                                          " characters, not ten letters or digits at most; "
                                          "shown as \"" +
                                          cleaned + "\"");
    }
    pname = cleaned;

    frameOf(currentAvatar).setTint(kChosenFrame);
    playerInput.setText(pname);
    selectedAvatar.setImage(scene().find(currentAvatar).image());
    sound = reads.text(keys::kSound, "on");
    reads.report(platform().log, "Profile");
}

// Avatar "3" has its frame in the object "border3", while the object "3" holds its picture.
ObjectHandle profileScript::frameOf(const std::string& avatar) {
    return scene().find(std::string(profileControls::kBorderPrefix) + avatar);
}

void profileScript::update(const Frame&) {
    // Runs only between a successful save and the end of the tick's animation. Clearing the flag
    // also lets nextChange() go back to waiting for input.
    if (checkTickAnim && !gAnim.isAnimationPlaying()) {
        greenTick.hide();
        checkTickAnim = false;
    }
    // The screen has no panel of its own: the back key leaves as the back arrow does (the
    // keyboard of the name field closes on it first).
    if (platform().device.backKeyPressed())
        tap(scene().findActiveControl(profileControls::kBackButton));
}

void profileScript::clickSound() {
    if (soundOn()) clickSoundRef.playSound();
}

void profileScript::tap(ObjectHandle control) {
    using namespace profileControls;
    const std::string name = control.name();
    if (name == kBackButton) {
        // No clickSound() here, unlike the other branches: DelayedLoad() hands the click to the
        // delayed load.
        DelayedLoad("MainMenu");
    } else if (name.starts_with(kBorderPrefix)) {
        clickSound();
        chooseAvatar(name);
    } else if (name == kSave) {
        clickSound();
        save();
    }
}

void profileScript::chooseAvatar(const std::string& frameName) {
    // The old frame is dimmed before the new one is lit, so tapping the avatar already chosen
    // leaves it lit. In the other order it would end up dimmed.
    frameOf(currentAvatar).setTint(kFormerFrame);
    scene().find(frameName).setTint(kChosenFrame);
    std::string number = frameName;
    // Cuts the prefix out wherever it occurs, so "border12" leaves "12", the form in which
    // currentAvatar is kept and stored.
    for (std::size_t at; (at = number.find(profileControls::kBorderPrefix)) != std::string::npos;)
        number.erase(at, profileControls::kBorderPrefix.size());
    currentAvatar = number;
    selectedAvatar.setImage(scene().find(currentAvatar).image());
}

void profileScript::save() {
    const std::string text = playerInput.text();
    const std::size_t length = characterCount(text);
    // Lengths 3 to 10 pass. With 2 or 11 characters the field turns red and nothing is changed,
    // neither pname nor the store, and a newly chosen avatar stays unsaved too.
    if (length < static_cast<std::size_t>(kNameMinimum) ||
        length > static_cast<std::size_t>(kNameLimit)) {
        playerInput.setTint(kNameRejected);
        return;
    }
    pname = text;
    {
        // Name and avatar are one change.
        StoreBatch batch(platform().store);
        platform().store.setString(keys::kPlayerName, text);
        platform().store.setString(keys::kAvatar, currentAvatar);
    }
    // Also takes away the red that an earlier rejected attempt left on the field.
    playerInput.setTint(kNameSaved);
    greenTick.show();
    greenTick.playAnimation(kTickAnimation);
    // From here nextChange() asks for every frame, which update() needs to notice the end of the
    // animation.
    checkTickAnim = true;
}

void profileScript::DelayedLoad(const std::string& sceneName) {
    delayedLoadAfterClick(sceneName, soundOn(), clickSoundRef);
}

std::optional<std::string> profileScript::field(std::string_view name) const {
    if (name == "currentAvatar") return currentAvatar;
    if (name == "pname") return pname;
    if (name == "sound") return sound;
    if (name == "checkTickAnim") return checkTickAnim ? "1" : "0";
    return std::nullopt;
}

}  // namespace jl
