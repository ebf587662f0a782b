// Level selection: the stars earned under the header, and the twelve levels as tiles in four
// rows of three; a level's number shows once it is reached.
#include "layouts/LevelSelectionLayout.h"

#include <string>

#include "layouts/LayoutKit.h"
#include "layouts/MenuPieces.h"
#include "modes/LevelSelectionScript.h"
#include "platform/Scene.h"

namespace jl {

// Lays out the menu frame, the star total and a grid of level tiles, all in their locked look:
// every tile starts with the locked picture and its number hidden, whatever the player has
// reached. Each tile is a control named by kLevelPrefix and its level number, and the number's
// text is its child.
void buildLevelSelection(Scene& scene) {
    ObjectHandle root = menuRoot(scene);
    menuHeader(scene, root, "LEVELS");
    coinPill(scene, root, "Coins", "00");
    clickSoundRef(scene, root);

    ObjectHandle starsPill =
        scene.add(canvas("starsPill", 540, 300, 420, 110, "Extra/coinPill"), root);
    scene.add(canvas("starsIcon", 400, 300, 84, 84, "Extra/star"), starsPill);
    // 36 is twelve levels at three stars each; it is written out here, so it does not follow a
    // change of kCampaignLevels.
    SceneObject stars = withText(canvas("starsText", 580, 300, 260, 80), "00 / 36", 56, kTextLight);
    scene.add(std::move(stars), starsPill);

    for (int k = 1; k <= kCampaignLevels; ++k) {
        const std::string n = std::to_string(k);
        // Level 5 gives 4 % 3 = 1 and 4 / 3 = 1, so x = 540 and y = 860. The integer division must
        // happen before the cast, or the rows would drift. Level 12 ends the grid at y = 1460; a
        // fifth row at 1760 would run into the hint below.
        const float x = 240.0f + 300.0f * static_cast<float>((k - 1) % 3);
        const float y = 560.0f + 300.0f * static_cast<float>((k - 1) / 3);
        ObjectHandle tile = scene.add(control(canvas(std::string(levelControls::kLevelPrefix) + n,
                                                     x, y, 240, 240, "Extra/levelLocked")),
                                      root);
        scene.add(hidden(withText(canvas("lvlText" + n, x, y - 14, 200, 110), n, 88, kTextLight)),
                  tile);
    }
    scene.add(withText(canvas("levelHint", 540, 1740, 960, 60), "Win a level to open the next one",
                       40, kTextLight),
              root);
}

}  // namespace jl
