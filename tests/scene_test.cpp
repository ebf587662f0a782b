// The scene tree: handles stay safe, copies keep their children, hiding reaches children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessSound.h"

namespace jl {
namespace {

// Drives a Scene through its object handles and checks what the tree then reports. Each test
// builds its own scene and fills it with objects from this helper, which sets a name and position
// and leaves the other fields at their defaults. Results are read back through handles or a lookup
// by name, and a sound or log object is passed in only where a test checks it.
SceneObject named(std::string name, Vec3 position = {}) {
    SceneObject object;
    object.name = std::move(name);
    object.position = position;
    return object;
}

TEST(Scene, HandleToDestroyedObjectDoesNothingAndLogsOnce) {
    MemoryLog log;
    Scene scene(nullptr, &log);
    ObjectHandle chip = scene.add(named("coin_5"));
    chip.destroy();
    chip.setImage("Coins/redCoin");
    chip.setImage("Coins/redCoin");
    chip.show();
    EXPECT_FALSE(chip.valid());
    EXPECT_EQ(chip.image(), "");
    // The two setImage calls share one line and show has its own, so the third comes from the
    // reads just above; dropping them would change the count.
    EXPECT_EQ(log.lines.size(), 3u);  // one line per operation kind, not per call
    EXPECT_FALSE(scene.find("coin_5"));
}

TEST(Scene, CopyKeepsChildOffsetsAndTakesTheNewName) {
    Scene scene;
    ObjectHandle parent = scene.add(named("AllCoins"));
    ObjectHandle templ = scene.add(named("arrow1", {1, 1, 0}));
    scene.add(named("Arrow1", {1, 2, 0}), templ);
    ObjectHandle made = scene.copy(templ, parent, "arrow_copy", {10, 10, 0});
    EXPECT_EQ(made.name(), "arrow_copy");
    EXPECT_EQ(made.parent(), parent);
    ASSERT_EQ(made.get()->children.size(), 1u);
    ObjectHandle child = scene.handle(made.get()->children[0]);
    EXPECT_EQ(child.name(), "Arrow1");
    // The template's child sat (0, 1, 0) away from it, so a copy placed at (10, 10, 0) has its
    // child at (10, 11, 0).
    EXPECT_EQ(child.position(), (Vec3{10, 11, 0}));
}

TEST(Scene, HidingAParentHidesChildrenAndShowingPlaysSoundOnShow) {
    HeadlessSound sound;
    Scene scene(&sound);
    ObjectHandle panel = scene.add(named("gameOverAnim"));
    SceneObject button = named("closeButtonGO");
    // Without this flag the control lookup below could come back empty for a reason other than the
    // hidden parent.
    button.isControl = true;
    ObjectHandle close = scene.add(button, panel);
    panel.get()->sound = SoundSpec{"loss", 1, true, false};
    panel.hide();
    EXPECT_FALSE(close.isActiveInHierarchy());
    EXPECT_FALSE(scene.findActiveControl("closeButtonGO"));
    panel.show();
    EXPECT_TRUE(close.isActiveInHierarchy());
    EXPECT_TRUE(panel.isSoundPlaying());
    panel.hide();
    panel.setSoundMuted(true);
    // Clears whatever the first show started, so the last check tells only whether the muted show
    // began a new sound.
    panel.stopSound();
    panel.show();
    EXPECT_FALSE(panel.isSoundPlaying());
}

TEST(Scene, ShowingAPanelPlaysTheSoundsOfShownChildrenOnly) {
    HeadlessSound sound;
    Scene scene(&sound);
    ObjectHandle panel = scene.add(named("winnerAnim"));
    ObjectHandle coins = scene.add(named("wonCoins"), panel);
    ObjectHandle hidden = scene.add(named("coinParticle"), panel);
    coins.get()->sound = SoundSpec{"coins", 1, true, false};
    hidden.get()->sound = SoundSpec{"coins", 1, true, false};
    // Both children carry the same sound, so only this child's own hidden state, which must
    // outlast the panel's hide and show, can tell them apart.
    hidden.hide();
    panel.hide();
    panel.show();
    EXPECT_TRUE(coins.isSoundPlaying());
    EXPECT_FALSE(hidden.isSoundPlaying());
}

TEST(Scene, FallingBodyFallsAndAnimationsEnd) {
    Scene scene;
    ObjectHandle chip = scene.add(named("coin_1", {0, 0, 0}));
    chip.addFallingBody();
    SceneObject trophy = named("winnerAnim");
    trophy.animations.push_back({"winnerTrophy", 1.0f, false, false});
    ObjectHandle panel = scene.add(trophy);
    panel.playAnimation("winnerTrophy");
    // Thirty steps make half a second, midway through the one-second animation.
    for (int i = 0; i < 30; ++i) scene.advance(1.0f / 60);
    EXPECT_LT(chip.position().y, -5.0f);
    EXPECT_TRUE(panel.isAnimationPlaying());
    // One step more than the remaining thirty, so that rounding in the summed sixtieths cannot
    // leave the animation just short of its end.
    for (int i = 0; i < 31; ++i) scene.advance(1.0f / 60);
    EXPECT_FALSE(panel.isAnimationPlaying());
}

// Thousands of names, more than a match screen holds: every one is still found, the objects of
// one name in the order they were made, and a name never given is not.
TEST(Scene, NamesAreFoundAfterTheSceneOutgrowsItsRoom) {
    Scene scene;
    std::vector<ObjectHandle> made;
    for (int i = 0; i < 3000; ++i) made.push_back(scene.add(named("light_" + std::to_string(i))));
    // A second object of a name already taken: the loop must still find the first, and the lookup
    // passes to this one only once the first is destroyed.
    ObjectHandle second = scene.add(named("light_7"));
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(scene.find("light_" + std::to_string(i)), made[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(scene.find("light_3000"));
    EXPECT_FALSE(scene.find(""));
    made[7].destroy();
    EXPECT_EQ(scene.find("light_7"), second);
    second.destroy();
    EXPECT_FALSE(scene.find("light_7"));
}

// A copy that fills the scene's list takes its template's look and children all the same,
// though the template and its child move in memory as the list grows under the child's copy.
TEST(Scene, CopyIntoAFullListKeepsTheTemplate) {
    Scene scene;
    ObjectHandle templ = scene.add(named("ringTemplate", {1, 1, 0}));
    templ.setImage("Extra/lightRing");
    scene.add(named("ringGlow", {1, 2, 0}), templ);
    while (scene.createdCount() < 1023) scene.add(named("filler"));
    // With 1023 objects made, the copy is the 1024th and its child the 1025th, which puts the
    // growth of a 1024-entry list between the two.
    ObjectHandle made = scene.copy(templ, {}, "ring_12", {5, 5, 0});
    ASSERT_TRUE(made);
    EXPECT_EQ(made.name(), "ring_12");
    EXPECT_EQ(made.image(), "Extra/lightRing");
    ASSERT_EQ(made.get()->children.size(), 1u);
    ObjectHandle glow = scene.handle(made.get()->children[0]);
    EXPECT_EQ(glow.name(), "ringGlow");
    EXPECT_EQ(glow.position(), (Vec3{5, 6, 0}));
    EXPECT_EQ(scene.find("ring_12"), made);
    // The handle was taken before the list grew, so it must still reach the template at its new
    // place in memory.
    EXPECT_EQ(templ.name(), "ringTemplate");
}

TEST(Scene, ImageNameIsThePictureAfterTheFolder) {
    Scene scene;
    ObjectHandle card = scene.add(named("card1"));
    card.setImage("Cards/d10");
    EXPECT_EQ(card.imageName(), "d10");
    EXPECT_EQ(card.image(), "Cards/d10");
}

}  // namespace
}  // namespace jl
