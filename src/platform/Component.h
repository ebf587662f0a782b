// A component of a screen: the main controller or one of its companions.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Frame.h"
#include "platform/NextChange.h"
#include "platform/Scene.h"

namespace jl {

class Component;
struct Platform;

// The one thing a component may ask of whoever runs the screens: to open another screen.
class ScreenChanges {
  public:
    virtual ~ScreenChanges() = default;
    // The screen opens at the end of the current (or next) frame.
    virtual void requestScreen(const std::string& id) = 0;
    // With sound on, the click clip plays once and the screen opens when it ends; with sound
    // off it opens at the end of the frame. While one change waits, later ones are ignored.
    virtual void delayedLoad(const std::string& id, bool soundOn, const std::string& clickClip) = 0;
};

// What a component sees of the running screen.
struct ScreenContext {
    Scene& scene;
    Platform& platform;
    ScreenChanges& screens;
    // Every component of the screen, in layout order.
    const std::vector<std::unique_ptr<Component>>& components;
    // The identifier of the screen being shown.
    std::string screenId;
};

// The host calls created for all components of a screen, then start for all, then update
// for all once per frame in layout order; every tap goes to every component, and each
// ignores names it does not know.
class Component {
  public:
    explicit Component(ScreenContext& context) : context_(context) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void created() {}
    virtual void start() {}
    // The base has nothing to do each frame: a component that keeps it says so the first time
    // it is called, and its host need not call it again.
    virtual void update(const Frame&) { updates_ = false; }
    virtual void tap(ObjectHandle) {}
    // Asked after a frame: when this component's update next does anything by itself. A
    // component that does not say is taken to change every frame.
    virtual NextChange nextChange() const { return NextChange::now(); }
    // A field by its name in the code, as text, for the tools' queries; none when unknown.
    virtual std::optional<std::string> field(std::string_view) const { return std::nullopt; }

    // False once the base update has run: the component does nothing frame by frame.
    bool updates() const { return updates_; }

  protected:
    Scene& scene() const { return context_.scene; }
    Platform& platform() const { return context_.platform; }
    ScreenChanges& screens() const { return context_.screens; }
    const std::string& screenId() const { return context_.screenId; }
    // The object the layout placed under this name; an unbound handle (and one log line) if none.
    ObjectHandle bind(std::string_view name) const;
    // The delayed screen change every controller offers as its DelayedLoad: with the sound on,
    // the click of `clickSound` ("tap" when it carries no sound) plays and the screen opens
    // when it ends; with the sound off, the screen opens at the end of the frame.
    void delayedLoadAfterClick(const std::string& id, bool soundOn, ObjectHandle clickSound) const;
    // A companion on the same screen; none when the layout placed no such component.
    template <class T>
    T* companion() const {
        for (const auto& component : context_.components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

  private:
    ScreenContext& context_;
    bool updates_ = true;
};

}  // namespace jl

// Binds a member handle to the layout's object of the same name: JL_BIND(winnerText) is
// winnerText = bind("winnerText").
#define JL_BIND(field) field = bind(#field)
