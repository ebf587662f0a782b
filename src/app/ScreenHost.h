// The screen host: the registry from screen identifier to layout and components, the frame
// loop, taps, screen changes at the end of a frame and the shared DelayedLoad.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Platform.h"
#include "platform/Frame.h"
#include "platform/Scene.h"

namespace jl {

using LayoutFunction = std::function<void(Scene&)>;
using ComponentFactory = std::function<std::unique_ptr<Component>(ScreenContext&)>;

struct ScreenDefinition {
    LayoutFunction layout;
    std::vector<ComponentFactory> components;  // in layout order
};

class ScreenHost : public ScreenChanges {
  public:
    explicit ScreenHost(Platform& platform);
    ~ScreenHost() override;

    void registerScreen(const std::string& id, ScreenDefinition definition);
    bool hasScreen(const std::string& id) const { return registry_.count(id) != 0; }
    std::vector<std::string> screenIds() const;

    // Opens a screen now: the old one is discarded, the layout builds a fresh scene, then
    // created and start run for every component. An unknown identifier is logged and ignored.
    // Never call it from a component of the running screen: use requestScreen or delayedLoad.
    void open(const std::string& id);
    // Asks for a screen change; it happens at the end of the current (or next) frame.
    void requestScreen(const std::string& id) override;
    // The shared delayed screen change: with sound on, play the click clip once, wait its
    // length, then open; with sound off, open at once (at the end of the frame). While one is
    // waiting, later requests are ignored: the first screen asked for is the one that opens.
    void delayedLoad(const std::string& id, bool soundOn, const std::string& clickClip) override;

    // Runs one frame of the given length.
    void frame(float deltaTime);
    // Asked after a frame: when the screen next changes by itself, the soonest of its
    // components, its scene, a screen change waiting and the ad service's next answer.
    NextChange nextChange() const;
    // Runs the frame that ends a rest: the screen said nothing would change for a while, the
    // window slept, and `seconds` went by. The timers get the whole time, as the frame time and
    // as the smoothed one, whichever they count; the smoothing goes on afterwards from where it
    // was. Whatever moves in the scene was started in this frame: it runs on by an ordinary
    // frame's time.
    void frameAfterRest(float seconds);
    // Hands a tap on the object to every component. Returns false when the object is not an
    // active control of the current scene.
    bool tap(ObjectHandle control);
    // Taps the first active control with that name; false when there is none.
    bool tapByName(const std::string& name);

    Scene* scene() { return scene_.get(); }
    const std::string& currentScreen() const { return current_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* findComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    const Frame& lastFrame() const { return lastFrame_; }
    std::uint64_t frameCount() const { return clock_.frames(); }
    double time() const { return clock_.time(); }
    Platform& platform() { return platform_; }
    // Called after every screen opens (tools record and follow screens with it).
    std::function<void(const std::string&)> onScreenOpened;

  private:
    // The frame's work once its Frame is made; the scene's animations run on by `moving`.
    void run(float moving);

    Platform& platform_;
    std::map<std::string, ScreenDefinition> registry_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<ScreenContext> context_;
    std::vector<std::unique_ptr<Component>> components_;
    // The components whose update does something, in layout order: after a screen's first
    // frame those that keep the base's empty update are left out.
    std::vector<Component*> updating_;
    bool updatingPruned_ = false;
    std::string current_;
    std::optional<std::string> requested_;
    std::optional<std::string> delayed_;
    double delayedUntil_ = 0;  // game time at which the delayed screen opens
    bool updated_ = false;     // the screen's components have run an update
    FrameClock clock_;
    Frame lastFrame_;
    std::uint32_t sceneSerial_ = 0;
};

}  // namespace jl
