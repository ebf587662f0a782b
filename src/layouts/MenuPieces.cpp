// Pieces shared by the screens around the match.
#include "layouts/MenuPieces.h"

#include "layouts/LayoutKit.h"

namespace jl {

// Adds the root without a parent and the background as its first child, so whatever a screen adds
// to the returned handle comes after the background.
ObjectHandle menuRoot(Scene& scene) {
    SceneObject rootObject = canvas("Canvas", 540, 960, 1080, 1920);
    rootObject.canvasMatch = 0.0f;  // portrait: scale by the screen's width
    ObjectHandle root = scene.add(std::move(rootObject));
    scene.add(canvas("background", 540, 960, 1080, 1920, "Extra/background"), root);
    return root;
}

void menuHeader(Scene& scene, ObjectHandle root, std::string_view title) {
    scene.add(canvas("headerBar", 540, 110, 1080, 220, "Extra/headerBar"), root);
    scene.add(control(canvas("backButton", 96, 110, 124, 124, "Extra/back")), root);
    scene.add(withText(canvas("title", 470, 110, 560, 110), title, 72, kTextLight), root);
}

void clickSoundRef(Scene& scene, ObjectHandle root) {
    scene.add(withSound(canvas("clickSoundRef", 540, 960), "tap"), root);
}

// Positions are canvas coordinates even for children: the pill spans x 745 to 1045, and the coin
// at 790 lies inside it.
void coinPill(Scene& scene, ObjectHandle root, std::string_view textName, std::string_view text) {
    ObjectHandle pill = scene.add(canvas("coinPill", 895, 110, 300, 100, "Extra/coinPill"), root);
    scene.add(canvas("coinIcon", 790, 110, 76, 76, "Extra/coinIcon"), pill);
    SceneObject amount = withText(canvas(textName, 940, 110, 180, 80), text, 52, kTextLight);
    // The text box spans 850 to 1030, so a left-aligned number starts just right of the coin,
    // which ends at 828, and grows away from it.
    amount.textAlign = TextAlign::Left;
    scene.add(std::move(amount), pill);
}

}  // namespace jl
