// Mouse, touch and text input: a press on the top-most control under the pointer darkens it,
// and releasing inside it taps it; a text field takes typed characters while it has the focus.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/Scene.h"

namespace jl {
class ScreenHost;
}

namespace jl::sdl {

class SceneRenderer;

class PointerInput {
  public:
    PointerInput(ScreenHost& host, const SceneRenderer& renderer)
        : host_(host), renderer_(renderer) {}

    // Window points to drawable pixels (high-DPI windows have more pixels than points).
    void setPointScale(float x, float y) {
        pointScaleX_ = x;
        pointScaleY_ = y;
    }
    // Takes the event if it is pointer, touch or text input; true when it was used.
    bool handle(const SDL_Event& event);

    // The press and the focus as they stand for the current scene.
    ObjectId pressed() const;
    ObjectId editing() const;
    bool isEditing() const { return !editing().isNone(); }
    void stopEditing();

    // Pixel-space entry points (the event handlers and tests use them).
    void press(float x, float y);
    void release(float x, float y);
    void typeText(const char* utf8);
    void backspace();
    // Taps the control as a released press on it does (the keyboard's Enter comes here).
    void tap(ObjectId target);

  private:
    void startEditing(ObjectId id);

    ScreenHost& host_;
    const SceneRenderer& renderer_;
    float pointScaleX_ = 1, pointScaleY_ = 1;
    // A press belongs to one scene; a screen change in between cancels it.
    const Scene* pressedScene_ = nullptr;
    ObjectId pressed_;
    std::optional<SDL_FingerID> finger_;
    bool mouseDown_ = false;
    const Scene* editingScene_ = nullptr;
    ObjectId editing_;
};

}  // namespace jl::sdl
