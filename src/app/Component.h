// A component of a screen: the main controller or one of its companions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Frame.h"
#include "platform/Scene.h"

namespace jl {

class ScreenHost;
struct Platform;

// What a component sees of the running screen.
struct ScreenContext {
    Scene& scene;
    Platform& platform;
    ScreenHost& host;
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
    virtual void update(const Frame&) {}
    virtual void tap(ObjectHandle) {}
    // A field by its name in the code, as text, for the tools' queries; none when unknown.
    virtual std::optional<std::string> field(std::string_view) const { return std::nullopt; }

  protected:
    Scene& scene() const { return context_.scene; }
    Platform& platform() const { return context_.platform; }
    ScreenHost& host() const { return context_.host; }
    // The object the layout placed under this name; an unbound handle (and one log line) if none.
    ObjectHandle bind(std::string_view name) const;

  private:
    ScreenContext& context_;
};

}  // namespace jl
