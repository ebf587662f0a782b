// Pointer and text input.
#include "sdl/PointerInput.h"

#include <string>

#include "app/ScreenHost.h"
#include "platform/TextInput.h"
#include "sdl/SceneRenderer.h"

namespace jl::sdl {

bool PointerInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as touches; SDL's mouse copies of them are ignored, so one touch is
            // one tap.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            if (finger_) return true;
            mouseDown_ = true;
            press(event.button.x * pointScaleX_, event.button.y * pointScaleY_);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            if (!mouseDown_) return true;
            mouseDown_ = false;
            release(event.button.x * pointScaleX_, event.button.y * pointScaleY_);
            return true;
        case SDL_FINGERDOWN: {
            if (finger_ || mouseDown_) return true;  // one pointer at a time
            finger_ = event.tfinger.fingerId;
            const auto& view = renderer_.mapping();
            press(event.tfinger.x * view.drawableWidth(), event.tfinger.y * view.drawableHeight());
            return true;
        }
        case SDL_FINGERUP: {
            if (!finger_ || *finger_ != event.tfinger.fingerId) return true;
            finger_.reset();
            const auto& view = renderer_.mapping();
            release(event.tfinger.x * view.drawableWidth(),
                    event.tfinger.y * view.drawableHeight());
            return true;
        }
        case SDL_TEXTINPUT:
            if (!isEditing()) return false;
            typeText(event.text.text);
            return true;
        case SDL_KEYDOWN: {
            if (!isEditing()) return false;
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_BACKSPACE) {
                backspace();
            } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
                stopEditing();  // Escape closes the keyboard first, as a phone's back key does
            } else if (key >= SDLK_F1 && key <= SDLK_F12) {
                return false;  // the window's own keys (full screen, the network switch)
            }
            // Every other key belongs to the field while it has the focus: its character comes
            // as text, which the field's rule takes or refuses, and a space, a Tab or an arrow
            // never moves the keyboard's focus nor presses a control behind the player's back.
            return true;
        }
        default:
            return false;
    }
}

ObjectId PointerInput::pressed() const {
    return pressedScene_ && pressedScene_ == host_.scene() ? pressed_ : ObjectId{};
}

ObjectId PointerInput::editing() const {
    const Scene* scene = host_.scene();
    if (!editingScene_ || editingScene_ != scene || !scene->isActiveInHierarchy(editing_))
        return {};
    return editing_;
}

void PointerInput::press(float x, float y) {
    pressedScene_ = host_.scene();
    pressed_ = renderer_.hitTest(x, y);
    if (pressed_.isNone() && isEditing()) stopEditing();
}

void PointerInput::release(float x, float y) {
    ObjectId target = pressed();
    pressedScene_ = nullptr;
    pressed_ = {};
    if (target.isNone() || renderer_.hitTest(x, y) != target) return;
    tap(target);
}

void PointerInput::tap(ObjectId target) {
    Scene* scene = host_.scene();
    if (!scene) return;
    const SceneObject* object = scene->get(target);
    if (!object) return;
    if (object->textInput)
        startEditing(target);
    else if (isEditing())
        stopEditing();
    if (object->isControl) host_.tap(scene->handle(target));
}

void PointerInput::startEditing(ObjectId id) {
    editingScene_ = host_.scene();
    editing_ = id;
    if (const HitBox* box = renderer_.hitBoxOf(id)) {
        SDL_Rect area{static_cast<int>(box->rect.x / pointScaleX_),
                      static_cast<int>(box->rect.y / pointScaleY_),
                      static_cast<int>(box->rect.w / pointScaleX_),
                      static_cast<int>(box->rect.h / pointScaleY_)};
        SDL_SetTextInputRect(&area);
    }
    SDL_StartTextInput();
}

void PointerInput::stopEditing() {
    editingScene_ = nullptr;
    editing_ = {};
    SDL_StopTextInput();
}

void PointerInput::typeText(const char* utf8) {
    ObjectId id = editing();
    Scene* scene = host_.scene();
    if (id.isNone() || !scene) return;
    typeInto(scene->handle(id), utf8);
}

void PointerInput::backspace() {
    ObjectId id = editing();
    Scene* scene = host_.scene();
    if (id.isNone() || !scene) return;
    ObjectHandle field = scene->handle(id);
    std::string text = field.text();
    if (text.empty()) return;
    std::size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    field.setText(text.substr(0, cut));
}

}  // namespace jl::sdl
