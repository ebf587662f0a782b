// The profile: the chosen avatar large at the top, the name field under it, a grid of sixteen
// avatars in their frames, and the save button with its confirmation tick.
#include "layouts/ProfileLayout.h"

#include <string>

#include "frontend/profileScript.h"
#include "layouts/LayoutKit.h"
#include "layouts/MenuPieces.h"
#include "platform/Scene.h"

namespace jl {

namespace {

// The picture and the empty name are only starting values. The ring is 300 wide and the avatar
// 250, which leaves a rim of 25 on each side.
void buildNameArea(Scene& scene, ObjectHandle root) {
    scene.add(canvas("selectedAvatarRing", 540, 420, 300, 300, "Extra/avatarChoiceFrame"), root);
    scene.add(canvas("selectedAvatar", 540, 420, 250, 250, "Extra/seq_icon3"), root);
    scene.add(withText(canvas("nameLabel", 540, 640, 700, 60), "YOUR NAME", 44, kTextLight), root);
    SceneObject input =
        withText(canvas("playerInput", 540, 740, 660, 124, "Extra/inputField"), "", 60);
    // The hint below spells out its range as plain text, so a change to kNameLimit must be carried
    // into it by hand.
    input.textInput = TextInputSpec{kNameLimit, TextContent::Alphanumeric};
    scene.add(std::move(input), root);
    scene.add(withText(canvas("nameHint", 540, 850, 900, 56), "3 to 10 letters or digits", 40,
                       kTextLight),
              root);
}

void buildAvatars(Scene& scene, ObjectHandle root) {
    scene.add(
        withText(canvas("avatarLabel", 540, 935, 700, 60), "CHOOSE AN AVATAR", 44, kTextLight),
        root);
    for (int k = 1; k <= kAvatarCount; ++k) {
        const std::string n = std::to_string(k);
        // Four to a row, filled left to right: k = 6 gives column 1 and row 1, so x = 435 and y =
        // 1245.
        const float x = 225.0f + 210.0f * static_cast<float>((k - 1) % 4);
        const float y = 1065.0f + 180.0f * static_cast<float>((k - 1) / 4);
        // The frame is the control, not the picture added over it; both carry the avatar's number
        // in their names, "border6" and "6".
        SceneObject frame =
            control(canvas("border" + n, x, y, 176, 176, "Extra/avatarChoiceFrame"));
        // All frames start with the same tint, so the layout itself marks no avatar as chosen.
        frame.tint = profileScript::kFormerFrame;
        scene.add(std::move(frame), root);
        scene.add(canvas(n, x, y, 140, 140, "Extra/seq_icon" + n), root);
    }
}

}  // namespace

void buildProfile(Scene& scene) {
    ObjectHandle root = menuRoot(scene);
    // menuRoot has already added the root and returns only a handle, so the rectangle is set on
    // the stored object, here rather than in menuRoot, which other screens share.
    if (SceneObject* panel = root.get())
        panel->layoutRect = LayoutRect{};  // fitted into the safe area
    menuHeader(scene, root, "PROFILE");
    clickSoundRef(scene, root);
    buildNameArea(scene, root);
    buildAvatars(scene, root);
    scene.add(button("save", 540, 1815, "SAVE"), root);
    scene.add(withAnimation(hidden(canvas("greenTick", 780, 1815, 120, 120, "Extra/green_tick")),
                            "tickPop", 1.4f, false, false),
              root);
}

}  // namespace jl
