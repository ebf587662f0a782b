// The chip store: nine designs in a grid of cards, each with its cover, mark and status; the
// showcase of a locked design; and the flourish that plays when a design is unlocked.
#include "layouts/StoreLayout.h"

#include <string>

#include "layouts/LayoutKit.h"
#include "layouts/MenuPieces.h"
#include "platform/Scene.h"
#include "state/ChipDesigns.h"

namespace jl {

namespace {

void buildGrid(Scene& scene, ObjectHandle root) {
    scene.add(withText(canvas("storeHint", 540, 300, 960, 70), "Tap a chip to play with it", 44,
                       kTextLight),
              root);
    for (const ChipDesign& design : kChipDesigns) {
        const int index = design.number - 1;
        const float x = 210.0f + 330.0f * static_cast<float>(index % 3);
        const float y = 560.0f + 400.0f * static_cast<float>(index / 3);
        const std::string n = std::to_string(design.number);
        scene.add(canvas("ChipCard" + n, x, y, 320, 370, "Extra/panel"), root);
        scene.add(
            control(canvas("Chip" + n, x, y - 40, 210, 210, "Coins/" + std::string(design.design))),
            root);
        // A locked design sits under a dark cover with a lock; its price is its status.
        scene.add(canvas("ChipBlur" + n, x, y - 40, 214, 214, "Extra/chipCover"), root);
        scene.add(canvas("ChipTick" + n, x + 95, y - 135, 84, 84, "Extra/lock"), root);
        const std::string status =
            design.price > 0 ? std::to_string(design.price) + " COINS" : "UNLOCKED";
        scene.add(withText(canvas("ChipLockText" + n, x, y + 125, 316, 60), status, 40), root);
    }
    scene.add(withText(canvas("storeAdsHint", 540, 1660, 960, 60),
                       "Five watched ads unlock any chip", 40, kTextLight),
              root);
}

// The showcase of a locked design: what it costs, what still stands in the way, and the two
// roads to it, the levels and the ads.
void buildShowCase(Scene& scene, ObjectHandle root) {
    ObjectHandle showCase = scene.add(slidingPanel("chipShowCase"), root);
    scene.add(blocker("showCaseBlocker"), showCase);
    scene.add(canvas("showCasePanel", 540, 960, 900, 1320, "Extra/panel"), showCase);
    scene.add(control(canvas("backButtonShowCase", 920, 360, 104, 104, "Extra/close")), showCase);
    scene.add(withText(canvas("showCaseTitle", 540, 400, 700, 90), "LOCKED CHIP", 64), showCase);
    scene.add(canvas("showCaseGlow", 540, 590, 300, 300, "Extra/spark"), showCase);
    scene.add(canvas("showCaseImage", 540, 590, 230, 230, "Coins/blueCoin_seq"), showCase);
    scene.add(withText(canvas("showCaseBuyLabel", 540, 760, 700, 60), "BUY IT FROM", 40), showCase);
    scene.add(withText(canvas("showCaseLevel", 540, 830, 700, 80), "LEVEL 03", 64), showCase);
    scene.add(canvas("showCaseCoin", 420, 920, 76, 76, "Extra/coinIcon"), showCase);
    SceneObject price = withText(canvas("showCaseText", 600, 920, 260, 80), "1000", 64);
    price.textAlign = TextAlign::Left;
    scene.add(std::move(price), showCase);
    // What is still missing: the level, or the coins.
    scene.add(withText(canvas("showCaseNeed", 540, 1005, 780, 60), "", 38), showCase);
    scene.add(wideButton("showCaseLevels", 540, 1105, "PLAY LEVELS"), showCase);
    scene.add(withText(canvas("showCaseAdsLabel", 540, 1215, 700, 60), "OR WATCH FIVE ADS", 40),
              showCase);
    scene.add(canvas("showCaseAdBack", 540, 1285, 600, 44, "Extra/barBack"), showCase);
    SceneObject progress = canvas("showCaseAdProgress", 540, 1285, 600, 44, "Extra/bar");
    progress.fill = 0;
    scene.add(std::move(progress), showCase);
    scene.add(withText(canvas("showCaseAdCnt", 540, 1350, 400, 60), "( 0 / 5 )", 44), showCase);
    scene.add(control(withText(canvas("doubleUp", 540, 1480, 540, 130, "Extra/adButton"),
                               "WATCH AD", 50, kTextLight)),
              showCase);
    // Up while no ad is ready: it says whether one is on its way, and a tap asks again.
    scene.add(control(withText(canvas("maskDoubleUp", 540, 1480, 540, 130, "Extra/maskDouble"),
                               "AD LOADING...", 40, kTextLight)),
              showCase);
}

void buildSelectionFlourish(Scene& scene, ObjectHandle root) {
    SceneObject flourish = withSound(hidden(canvas("chipSelectionAnim", 540, 960)), "coins");
    ObjectHandle anim = scene.add(withAnimation(flourish, "chipSelect", 1.6f, false, false), root);
    // The sheet takes the taps meant for the designs under it while the flourish plays.
    scene.add(control(canvas("chipSelectionSheet", 540, 960, 1080, 1920, "Extra/overlay")), anim);
    scene.add(
        withText(canvas("chipSelectionTitle", 540, 700, 900, 100), "NEW CHIP!", 84, kTextLight),
        anim);
    scene.add(canvas("chipSelectionGlow", 720, 960, 420, 420, "Extra/spark"), anim);
    scene.add(canvas("chipSelectionImg1", 330, 960, 200, 200, "Coins/greenCoin_seq"), anim);
    scene.add(canvas("chipSelectionArrow", 520, 960, 110, 110, "Extra/nextArrow"), anim);
    scene.add(canvas("chipSelectionImg2", 720, 960, 280, 280, "Coins/blueCoin_seq"), anim);
}

}  // namespace

void buildStore(Scene& scene) {
    ObjectHandle root = menuRoot(scene);
    menuHeader(scene, root, "CHIP STORE");
    coinPill(scene, root, "storeCoins", "0");
    clickSoundRef(scene, root);
    buildGrid(scene, root);
    buildShowCase(scene, root);
    buildSelectionFlourish(scene, root);
}

}  // namespace jl
