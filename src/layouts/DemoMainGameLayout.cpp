// The tutorial screen: the match screen as it is, with the tutorial's pointers over the board
// and the hand, the turn's hint at the top, and the two introduction panels on the canvas.
#include "layouts/DemoMainGameLayout.h"

#include <string>

#include "rules/Geometry.h"
#include "layouts/LayoutKit.h"
#include "layouts/MainGameLayout.h"
#include "platform/Scene.h"

namespace jl {

namespace {

constexpr float kPointerWidth = 10.0f;
constexpr float kPointerHeight = 12.5f;
constexpr Color kHintText{0.12f, 0.12f, 0.16f, 1};

// Where the match layout puts a board cell and a hand slot, in board units.
Vec3 cellAt(int index) {
    return {-45.0f + 10.0f * static_cast<float>(columnOf(index)),
            45.0f - 10.0f * static_cast<float>(rowOf(index)), 0};
}
Vec3 slotAt(int slot) {
    return {-40.0f + 20.0f * static_cast<float>(slot), -66, 0};
}

// A bouncing hand whose fingertip touches `tip` from above.
SceneObject pointerAt(std::string_view name, Vec3 tip) {
    return withAnimation(world(name, tip + Vec3{0, kPointerHeight / 2, 0}, kPointerWidth,
                               kPointerHeight, "Extra/demoHand"),
                         "bounce", 0.8f, true, true);
}

// The pointer at a hand slot: the fingertip on the card's top edge.
void slotPointer(Scene& scene, ObjectHandle holder, int slot) {
    const std::string name = "demoHand" + std::to_string(slot + 1);
    scene.add(anchored(hidden(pointerAt(name, slotAt(slot) + Vec3{0, 11.5f, 0})), Anchor::Bottom),
              holder);
}

// The pointer at a board cell: a ring round the cell, the hand's fingertip on its top edge, so
// that the card of the cell stays in sight.
ObjectHandle cellPointer(Scene& scene, ObjectHandle holder, std::string_view name, int index) {
    const Vec3 at = cellAt(index);
    ObjectHandle pointer = scene.add(hidden(world(name, at)), holder);
    scene.add(withAnimation(world(std::string(name) + "Ring", at, 11.5f, 11.5f, "Extra/demoRing"),
                            "pulse", 1.2f, true, true),
              pointer);
    scene.add(pointerAt(std::string(name) + "Hand", at + Vec3{1.5f, 5.0f, 0}), pointer);
    return pointer;
}

void buildPointers(Scene& scene) {
    ObjectHandle holder = scene.add(hidden(world("demoHandMain", {0, 0, 0})));
    // The turn's hint fills the top right, beside the opponent's panel and the pile; it ends
    // above the line under the pile that names who played the card there.
    ObjectHandle hint = scene.add(
        anchored(world("demoStepPanel", {31, 76, 0}, 46, 38, "Extra/hintPanel"), Anchor::Top),
        holder);
    scene.add(withText(world("demoStepText", {31, 76, 0}, 43, 35), "", 4.0f, kHintText), hint);
    for (int slot = 0; slot < 5; ++slot) slotPointer(scene, holder, slot);
    cellPointer(scene, holder, "demoHand6", 16);  // the opponent's h9 on "18"
    cellPointer(scene, holder, "demoHand7", 63);  // the free cell "75"
}

// The corner card's pointer with its own line of explanation; it stands apart from the holder
// so that it stays while the corner card is selected.
void buildCornerPointer(Scene& scene) {
    ObjectHandle corner = cellPointer(scene, {}, "bonusCardImage", 90);
    ObjectHandle label =
        scene.add(world("bonusCardLabel", {-12, -26, 0}, 54, 15, "Extra/hintPanel"), corner);
    scene.add(withText(world("bonusCardText", {-12, -26, 0}, 51, 13),
                       "The corner card goes on any free corner", 4.0f, kHintText),
              label);
}

void buildIntroduction(Scene& scene, ObjectHandle root) {
    ObjectHandle intro = scene.add(hidden(canvas("tutorialScreen", 540, 960)), root);
    scene.add(blocker("tutorialBlocker"), intro);
    scene.add(canvas("tutorialPanel", 540, 960, 940, 1280, "Extra/panel"), intro);
    scene.add(canvas("tutorialIcon", 540, 470, 200, 200, "Extra/demoHand"), intro);
    scene.add(withText(canvas("tutorialTitle", 540, 640, 820, 100), "HOW TO PLAY", 76), intro);
    scene.add(withText(canvas("tutorialText", 540, 920, 820, 420),
                       "Every card in your hand is pictured twice on the board. Play a card and "
                       "your chip goes on a free cell that shows it.\n\nFive of your chips in a "
                       "row, a column or a diagonal make a SEQUENCE. The first player with two "
                       "sequences wins.",
                       42),
              intro);
    scene.add(withText(canvas("tutorialNote", 540, 1230, 820, 120),
                       "This practice match shows you every move. Just follow the hand.", 40),
              intro);
    scene.add(button("tutoPlay", 540, 1440, "PLAY"), intro);

    // The second panel leaves the hand free: the first card tap closes it.
    ObjectHandle detail = scene.add(hidden(canvas("introDetail", 540, 960)), root);
    scene.add(canvas("introDetailPanel", 540, 900, 920, 780, "Extra/panel"), detail);
    scene.add(withText(canvas("introDetailTitle", 540, 590, 800, 90), "YOUR FIRST MOVE", 64),
              detail);
    scene.add(withText(canvas("introDetailText", 540, 920, 820, 520),
                       "You play the green chips against one opponent. Each turn you play one "
                       "card and draw a new one.\n\nThe one-eyed Jack removes a chip, the "
                       "two-eyed Jack goes anywhere and the corner card takes a corner.\n\nTap "
                       "the card the hand points at to begin.",
                       40),
              detail);
}

}  // namespace

void buildDemoMainGame(Scene& scene) {
    buildMatch(scene, MatchLayout{.beneathSequenceShow = buildPointers});
    // The tutorial is left through its end panel only: the match's way out would only click.
    scene.find("exitGame").hide();
    buildCornerPointer(scene);
    buildIntroduction(scene, scene.find("Canvas"));
}

}  // namespace jl
