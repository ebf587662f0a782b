// The small kit every layout builds its objects with: an object in world or canvas space, and
// the touches that make it hidden, tappable, sounding, labelled, animated or sparkling.
#pragma once

#include <string_view>

#include "platform/Scene.h"

namespace jl {

inline constexpr Color kTextDark{0.12f, 0.12f, 0.16f, 1};
inline constexpr Color kTextLight{1, 1, 1, 1};

SceneObject object(std::string_view name, Space space, Vec3 position, float width, float height,
                   std::string_view image = "");
// World space: the board, chips and flying cards, in board units (a cell is 10 apart).
SceneObject world(std::string_view name, Vec3 position, float width = 0, float height = 0,
                  std::string_view image = "");
// Canvas space: interface panels, laid out at the 1080x1920 reference resolution.
SceneObject canvas(std::string_view name, float x, float y, float width = 0, float height = 0,
                   std::string_view image = "");

// The touches take the object being made and hand that same object on, so that a chain of them
// moves it once, into the scene; an object the caller keeps is copied first. What they hand on
// is the caller's temporary: take it by value, never by reference.
SceneObject&& hidden(SceneObject&& made);
// Where the object goes on a screen taller than 9:16 that its screen lays itself out for.
SceneObject&& anchored(SceneObject&& made, Anchor anchor);
SceneObject&& control(SceneObject&& made);
SceneObject&& withSound(SceneObject&& made, std::string_view clip, bool playOnShow = false);
SceneObject&& withText(SceneObject&& made, std::string_view text, float fontSize,
                       Color color = kTextDark);
SceneObject&& withAnimation(SceneObject&& made, std::string_view name, float length, bool loop,
                            bool autoplay);
// An animation after which the object keeps its last look (a slider that stays open).
SceneObject&& withHoldingAnimation(SceneObject&& made, std::string_view name, float length);
SceneObject&& withParticles(SceneObject&& made, ParticleKind kind, float duration, Color color);

inline SceneObject hidden(const SceneObject& kept) { return hidden(SceneObject(kept)); }
inline SceneObject anchored(const SceneObject& kept, Anchor anchor) {
    return anchored(SceneObject(kept), anchor);
}
inline SceneObject control(const SceneObject& kept) { return control(SceneObject(kept)); }
inline SceneObject withSound(const SceneObject& kept, std::string_view clip,
                             bool playOnShow = false) {
    return withSound(SceneObject(kept), clip, playOnShow);
}
inline SceneObject withText(const SceneObject& kept, std::string_view text, float fontSize,
                            Color color = kTextDark) {
    return withText(SceneObject(kept), text, fontSize, color);
}
inline SceneObject withAnimation(const SceneObject& kept, std::string_view name, float length,
                                 bool loop, bool autoplay) {
    return withAnimation(SceneObject(kept), name, length, loop, autoplay);
}
inline SceneObject withHoldingAnimation(const SceneObject& kept, std::string_view name,
                                        float length) {
    return withHoldingAnimation(SceneObject(kept), name, length);
}
inline SceneObject withParticles(const SceneObject& kept, ParticleKind kind, float duration,
                                 Color color) {
    return withParticles(SceneObject(kept), kind, duration, color);
}

// A canvas button: the rounded button picture with its label.
SceneObject button(std::string_view name, float x, float y, std::string_view label);
// A button of the result panels, wide enough for their longest labels ("PLAY AGAIN").
SceneObject wideButton(std::string_view name, float x, float y, std::string_view label);
// A full-screen dark sheet behind a panel, over the whole height of a taller screen too. It is a
// control that no controller knows, so a tap on it reaches nothing beneath the panel. It carries
// kBlockerTag.
SceneObject blocker(std::string_view name);
// A panel over the whole reference canvas that slides in when it is shown.
SceneObject slidingPanel(std::string_view name);

}  // namespace jl
