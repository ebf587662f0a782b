// The small kit every layout builds its objects with.
#include "layouts/LayoutKit.h"

#include <string>
#include <utility>

namespace jl {

SceneObject object(std::string_view name, Space space, Vec3 position, float width, float height,
                   std::string_view image) {
    SceneObject made;
    made.name = std::string(name);
    made.space = space;
    made.position = position;
    made.width = width;
    made.height = height;
    made.image = std::string(image);
    return made;
}

SceneObject world(std::string_view name, Vec3 position, float width, float height,
                  std::string_view image) {
    return object(name, Space::World, position, width, height, image);
}

SceneObject canvas(std::string_view name, float x, float y, float width, float height,
                   std::string_view image) {
    return object(name, Space::Canvas, {x, y, 0}, width, height, image);
}

SceneObject&& hidden(SceneObject&& made) {
    made.active = false;
    return std::move(made);
}

SceneObject&& anchored(SceneObject&& made, Anchor anchor) {
    made.anchor = anchor;
    return std::move(made);
}

SceneObject&& control(SceneObject&& made) {
    made.isControl = true;
    return std::move(made);
}

SceneObject&& withSound(SceneObject&& made, std::string_view clip, bool playOnShow) {
    made.sound = SoundSpec{std::string(clip), 1.0f, playOnShow, false};
    return std::move(made);
}

SceneObject&& withText(SceneObject&& made, std::string_view text, float fontSize, Color color) {
    made.text = std::string(text);
    made.fontSize = fontSize;
    made.textColor = color;
    return std::move(made);
}

SceneObject&& withAnimation(SceneObject&& made, std::string_view name, float length, bool loop,
                            bool autoplay) {
    made.animations.push_back(AnimationSpec{std::string(name), length, loop, autoplay});
    return std::move(made);
}

SceneObject&& withHoldingAnimation(SceneObject&& made, std::string_view name, float length) {
    made.animations.push_back(AnimationSpec{std::string(name), length, false, false, true});
    return std::move(made);
}

SceneObject&& withParticles(SceneObject&& made, ParticleKind kind, float duration, Color color) {
    made.particles = ParticleSpec{kind, duration, color};
    return std::move(made);
}

// A canvas button: the rounded button picture with its label.
SceneObject button(std::string_view name, float x, float y, std::string_view label) {
    return control(withText(canvas(name, x, y, 350, 130, "Extra/button"), label, 44, kTextLight));
}

SceneObject wideButton(std::string_view name, float x, float y, std::string_view label) {
    SceneObject made = button(name, x, y, label);
    made.width = 380;
    return made;
}

// A full-screen dark sheet behind a panel, over the whole height of a taller screen too. It is a
// control that no controller knows, so a tap on it reaches nothing beneath the panel; its tag
// tells a screen that such a panel is up.
SceneObject blocker(std::string_view name) {
    SceneObject sheet =
        anchored(control(canvas(name, 540, 960, 1080, 1920, "Extra/overlay")), Anchor::FullHeight);
    sheet.tag = std::string(kBlockerTag);
    return sheet;
}

SceneObject slidingPanel(std::string_view name) {
    return withAnimation(hidden(canvas(name, 540, 960)), "slideIn", 0.4f, false, true);
}

}  // namespace jl
