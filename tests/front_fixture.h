// The screens around the match opened through the screen host on the headless platform, with a
// bare "MainMenu" to arrive at, driven by taps.
#pragma once

#include <string>
#include <string_view>

#include "app/ScreenHost.h"
#include "platform/TextInput.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"

namespace jl::test {

class FrontScreens {
  public:
    FrontScreens() : host(platform.services) {
        registerScreens(host);
        if (!host.hasScreen("MainMenu")) host.registerScreen("MainMenu", {[](Scene&) {}, {}});
    }

    SettingsStore& store() { return *platform.store; }
    void open(const std::string& screen) { host.open(screen); }
    bool tap(const std::string& name) { return host.tapByName(name); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) host.frame(1.0f / 60.0f);
    }
    // The device's back key, down for one frame.
    void pressBack() {
        platform.device.backKey = true;
        frames(1);
        platform.device.backKey = false;
    }
    ObjectHandle object(const std::string& name) { return host.scene()->find(name); }
    std::string field(std::string_view name) const {
        for (const auto& component : host.components()) {
            if (auto value = component->field(name)) return *value;
        }
        return "<none>";
    }
    bool type(const std::string& fieldName, std::string_view text) {
        return typeInto(host.scene()->findActive(fieldName), text);
    }

    HeadlessPlatform platform;
    ScreenHost host;
};

}  // namespace jl::test
