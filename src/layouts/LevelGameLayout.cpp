// The level match's layout: the standard match screen, with end panels that lead back to the
// levels, plus the goal popup and the complete and failure panels on top.
#include "layouts/LevelGameLayout.h"

#include <string>
#include <string_view>

#include "layouts/LayoutKit.h"
#include "layouts/MainGameLayout.h"
#include "platform/Scene.h"

namespace jl {

namespace {

// Lets the standard match lay out its whole scene first, then hangs three hidden panels on the
// canvas it made: failure, completion and goal. Each panel is a parent object whose first child is
// a blocker, so the dark sheet, the pictures, the texts and the buttons belong to one object.
// Children are placed in the same canvas coordinates as their parent, not as offsets from it.
// Texts that depend on the level or its result start empty or with a plain figure such as "0".
constexpr Color kGold{0.72f, 0.48f, 0.0f, 1};
constexpr Color kFailRed{0.72f, 0.14f, 0.12f, 1};

void buildGoalPopup(Scene& scene, ObjectHandle root) {
    ObjectHandle popup = scene.add(slidingPanel("levelStart"), root);
    scene.add(blocker("levelStartBlocker"), popup);
    scene.add(canvas("levelPopupPanel", 540, 960, 940, 1400, "Extra/panel"), popup);
    scene.add(withText(canvas("levelPopupMain", 540, 360, 760, 110), "LEVEL 01", 84), popup);
    // The goal sketch; levels without one show the plain target behind it.
    scene.add(canvas("levelGoalMark", 540, 760, 580, 580, "Extra/levelGoal"), popup);
    // Levels 7, 10 and 12 have no entry, so they are left with levelGoalMark. The sketches share
    // its centre and size, so a shown one lies exactly over it; two shown at once would overlap.
    for (const std::string_view display :
         {"level1Display", "level2Display", "level3Display", "level4Display", "level5Display",
          "level6Display", "level8Display", "level9Display", "level11Display"}) {
        // The object's name also names its picture: "level4Display" takes "Extra/level4Display",
        // so a new entry needs a picture of the same name.
        scene.add(hidden(canvas(display, 540, 760, 580, 580, "Extra/" + std::string(display))),
                  popup);
    }
    scene.add(withText(canvas("levelPopupText", 540, 1210, 820, 300), "", 46), popup);
    scene.add(button("LevelStart", 540, 1480, "START"), popup);
}

void buildCompletePanel(Scene& scene, ObjectHandle root) {
    ObjectHandle complete = scene.add(slidingPanel("levelMain"), root);
    scene.add(blocker("levelMainBlocker"), complete);
    scene.add(canvas("levelMainPanel", 540, 960, 900, 1240, "Extra/panel"), complete);
    scene.add(withText(canvas("levelMainTitle", 540, 430, 780, 110), "LEVEL COMPLETE", 76),
              complete);
    // The stars pop in with a spark and a chime each.
    const float starX[] = {320, 540, 760};
    // Canvas y grows downwards, so the middle star at 580 stands 50 above its neighbours at 630;
    // it is also larger, 200 against 170.
    const float starY[] = {630, 580, 630};
    for (int k = 0; k < 3; ++k) {
        SceneObject starObject =
            canvas("levelStar" + std::to_string(k + 1), starX[k], starY[k],
                   k == 1 ? 200.0f : 170.0f, k == 1 ? 200.0f : 170.0f, "Extra/levelStar");
        starObject = withParticles(starObject, ParticleKind::Burst, 0.8f, Color{1, 0.85f, 0.3f, 1});
        starObject = withAnimation(starObject, "pop", 0.5f, false, true);
        // An object holds a single sound, which a second withSound would replace, so every star
        // carries its own chime.
        scene.add(withSound(std::move(starObject), "sequence", true), complete);
    }
    // This object has no picture, only the coin particles and their sound. It shares its centre,
    // 540 by 935, with the reward figure levelCompCoins.
    scene.add(withSound(withParticles(canvas("levelAnimCoinMain", 540, 935, 520, 240),
                                      ParticleKind::Coins, 1.5f, Color{1, 0.84f, 0, 1}),
                        "coins", true),
              complete);
    scene.add(withText(canvas("levelMainReason", 540, 770, 820, 70), "", 40), complete);
    scene.add(withText(canvas("levelRewardLabel", 540, 850, 600, 60), "REWARD", 42), complete);
    scene.add(withText(canvas("levelCompCoins", 540, 935, 600, 110), "0", 96, kGold), complete);
    scene.add(withText(canvas("levelBalanceLabel", 540, 1040, 600, 60), "COINS", 42), complete);
    scene.add(withText(canvas("levelCompCoinsMain", 540, 1115, 600, 90), "0", 70), complete);
    // The failure panel and, through winnerLeave and gameOverLeave, the match's own two end panels
    // use the name levelBack too, so a rename has to cover all four.
    scene.add(wideButton("levelBack", 330, 1300, "LEVELS"), complete);
    scene.add(wideButton("levelNextLevel", 750, 1300, "NEXT LEVEL"), complete);
    scene.add(wideButton("viewBoardComplete", 540, 1445, "SEE BOARD"), complete);
}

void buildFailurePanel(Scene& scene, ObjectHandle root) {
    // The same pieces as slidingPanel, plus a loss sound that plays when the panel is shown.
    SceneObject panel = withSound(hidden(canvas("levelFailed", 540, 960)), "loss", true);
    ObjectHandle failed = scene.add(withAnimation(panel, "slideIn", 0.4f, false, true), root);
    scene.add(blocker("levelFailedBlocker"), failed);
    scene.add(canvas("levelFailedPanel", 540, 960, 900, 1000, "Extra/panel"), failed);
    scene.add(
        withText(canvas("levelFailedTitle", 540, 560, 780, 110), "LEVEL FAILED", 80, kFailRed),
        failed);
    // Why it failed, and that it costs nothing.
    scene.add(withText(canvas("levelFailedReason", 540, 665, 820, 70), "", 40), failed);
    scene.add(withText(canvas("levelFailedMessage", 540, 750, 760, 70), "Nothing is lost.", 42),
              failed);
    scene.add(withText(canvas("levelFailedLabel", 540, 840, 600, 60), "COINS", 42), failed);
    scene.add(withText(canvas("levelFailedCoins", 540, 920, 600, 100), "0", 80, kGold), failed);
    scene.add(wideButton("levelBack", 330, 1110, "LEVELS"), failed);
    scene.add(wideButton("levelPlayAgain", 750, 1110, "TRY AGAIN"), failed);
    scene.add(wideButton("viewBoardFailed", 540, 1255, "SEE BOARD"), failed);
}

}  // namespace

void buildLevelGame(Scene& scene) {
    // The end panels lead back to the levels instead of the menu.
    buildMatch(scene, MatchLayout{.quitMessage = "Leaving fails the level.",
                                  .winnerLeave = "levelBack",
                                  .gameOverLeave = "levelBack",
                                  .leaveLabel = "LEVELS",
                                  .goalLine = true});
    // buildMatch has to run before this, because it creates the "Canvas" object that the three
    // panels are added to.
    ObjectHandle root = scene.find("Canvas");
    buildFailurePanel(scene, root);
    buildCompletePanel(scene, root);
    buildGoalPopup(scene, root);
}

}  // namespace jl
