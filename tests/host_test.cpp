// The screen host: lifecycle order, taps, screen changes at the end of a frame, DelayedLoad.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "app/ScreenHost.h"
#include "platform/Sound.h"
#include "platform/headless/HeadlessPlatform.h"

namespace jl {
namespace {

using Events = std::vector<std::string>;

// Writes every call it gets into the shared list, and runs a hook in update or tap if given.
class Recorder : public Component {
  public:
    Recorder(ScreenContext& context, std::string name, Events& events)
        : Component(context), name_(std::move(name)), events_(events) {}
    void created() override { events_.push_back(name_ + ":created"); }
    void start() override { events_.push_back(name_ + ":start"); }
    void update(const Frame&) override {
        events_.push_back(name_ + ":update");
        if (onUpdate) onUpdate(screens());
    }
    void tap(ObjectHandle control) override {
        events_.push_back(name_ + ":tap:" + control.name());
        if (onTap) onTap(screens());
    }
    std::function<void(ScreenChanges&)> onUpdate;
    std::function<void(ScreenChanges&)> onTap;

  private:
    std::string name_;
    Events& events_;
};

SceneObject object(std::string name, bool isControl) {
    SceneObject made;
    made.name = std::move(name);
    made.isControl = isControl;
    return made;
}

// Two screens, "First" with controllers a, b, c and "Second" with x; both have a control "go",
// "First" also a hidden control, a control inside a hidden panel and a plain picture.
class HostTest : public ::testing::Test {
  protected:
    HostTest() : host(platform.services) {
        host.registerScreen("First", {[](Scene& scene) {
                                          scene.add(object("go", true));
                                          scene.add(object("picture", false));
                                          scene.add(object("hiddenButton", true)).hide();
                                          ObjectHandle panel = scene.add(object("panel", false));
                                          scene.add(object("inPanel", true), panel);
                                          panel.hide();
                                      },
                                      {make("a"), make("b"), make("c")}});
        host.registerScreen("Second",
                            {[](Scene& scene) { scene.add(object("go", true)); }, {make("x")}});
    }

    ComponentFactory make(std::string name) {
        return [this, name](ScreenContext& context) {
            auto made = std::make_unique<Recorder>(context, name, events);
            if (hooks.count(name)) {
                made->onUpdate = hooks[name].first;
                made->onTap = hooks[name].second;
            }
            return made;
        };
    }
    void openFirst() {
        host.open("First");
        events.clear();
    }

    HeadlessPlatform platform;
    ScreenHost host;
    Events events;
    std::map<std::string,
             std::pair<std::function<void(ScreenChanges&)>, std::function<void(ScreenChanges&)>>>
        hooks;
};

TEST_F(HostTest, CreatedForAllThenStartForAllThenUpdateInLayoutOrder) {
    host.open("First");
    host.frame(0.02f);
    EXPECT_EQ(events, (Events{"a:created", "b:created", "c:created", "a:start", "b:start",
                              "c:start", "a:update", "b:update", "c:update"}));
    EXPECT_EQ(host.currentScreen(), "First");
}

TEST_F(HostTest, ATapReachesEveryComponent) {
    openFirst();
    EXPECT_TRUE(host.tapByName("go"));
    EXPECT_EQ(events, (Events{"a:tap:go", "b:tap:go", "c:tap:go"}));
}

// A hidden control, a control inside a hidden panel, a plain picture and an unknown name all
// reach nobody.
TEST_F(HostTest, TapsOnHiddenOrNonControlObjectsReachNobody) {
    openFirst();
    Scene& scene = *host.scene();
    for (const char* name : {"hiddenButton", "inPanel", "picture"}) {
        EXPECT_FALSE(host.tap(scene.find(name))) << name;
        EXPECT_FALSE(host.tapByName(name)) << name;
    }
    EXPECT_FALSE(host.tapByName("nothingCalledThis"));
    EXPECT_FALSE(host.tap(ObjectHandle()));
    // A control of a scene that is not the running one.
    Scene other;
    EXPECT_FALSE(host.tap(other.add(object("go", true))));
    EXPECT_TRUE(events.empty());
}

// b asks for another screen during its update: c still runs in that frame, and the switch
// happens after it, with the new screen's created and start but no update yet.
TEST_F(HostTest, AScreenChangeAskedForMidFrameHappensAtTheFrameEnd) {
    hooks["b"].first = [](ScreenChanges& h) { h.requestScreen("Second"); };
    openFirst();
    host.frame(0.02f);
    EXPECT_EQ(events, (Events{"a:update", "b:update", "c:update", "x:created", "x:start"}));
    EXPECT_EQ(host.currentScreen(), "Second");
    events.clear();
    host.frame(0.02f);
    EXPECT_EQ(events, (Events{"x:update"}));
}

// A change asked for by a tap waits for the end of the next frame; the old screen runs it.
TEST_F(HostTest, AScreenChangeAskedForByATapHappensAtTheEndOfTheNextFrame) {
    hooks["a"].second = [](ScreenChanges& h) { h.requestScreen("Second"); };
    openFirst();
    host.tapByName("go");
    EXPECT_EQ(host.currentScreen(), "First");
    host.frame(0.02f);
    EXPECT_EQ(events, (Events{"a:tap:go", "b:tap:go", "c:tap:go", "a:update", "b:update",
                              "c:update", "x:created", "x:start"}));
}

TEST_F(HostTest, AnUnknownScreenIsLoggedAndIgnored) {
    hooks["a"].first = [](ScreenChanges& h) { h.requestScreen("NoSuchScreen"); };
    openFirst();
    std::size_t before = platform.log.lines.size();
    host.frame(0.02f);
    EXPECT_EQ(host.currentScreen(), "First");
    ASSERT_EQ(platform.log.lines.size(), before + 1);
    EXPECT_NE(platform.log.lines.back().find("NoSuchScreen"), std::string::npos);
    host.open("AlsoMissing");
    EXPECT_EQ(host.currentScreen(), "First");
    EXPECT_TRUE(host.tapByName("go"));  // the running screen is untouched
}

// With sound off the screen opens at the end of the frame that asked, and no click plays.
TEST_F(HostTest, DelayedLoadWithSoundOffOpensAtTheEndOfTheFrame) {
    hooks["a"].first = [](ScreenChanges& h) { h.delayedLoad("Second", false, "tap"); };
    openFirst();
    host.frame(0.02f);
    EXPECT_EQ(host.currentScreen(), "Second");
    EXPECT_TRUE(platform.sound.played.empty());
}

// With sound on the click plays once and the screen opens at the end of the first frame by
// which the click's whole length has passed since it started, never while it still plays.
TEST_F(HostTest, DelayedLoadWithSoundOnWaitsTheClickLength) {
    const float click = knownClipLength("whoosh");
    ASSERT_GT(click, 0.1f);
    for (float step : {0.016f, 0.05f, 0.07f}) {
        SCOPED_TRACE(step);
        bool asked = false;
        hooks["a"].first = [&asked](ScreenChanges& h) {
            if (!asked) h.delayedLoad("Second", true, "whoosh");
            asked = true;
        };
        openFirst();
        platform.sound.played.clear();
        host.frame(step);
        const double askedAt = host.time();
        EXPECT_EQ(platform.sound.played, (std::vector<std::string>{"whoosh"}));
        while (host.currentScreen() == "First") {
            ASSERT_LT(host.time() - askedAt, click + 1.0) << "the screen never opened";
            double before = host.time();
            host.frame(step);
            if (host.currentScreen() == "Second") {
                EXPECT_GE(host.time() - askedAt, click - 1e-4);
                EXPECT_LT(before - askedAt, click - 1e-4);  // and not a frame later than that
            }
        }
        EXPECT_EQ(platform.sound.played.size(), 1u);
        hooks.clear();
    }
}

// A second request while one waits is ignored: the first screen asked for opens.
TEST_F(HostTest, TheFirstDelayedLoadWins) {
    host.registerScreen("Third", {[](Scene&) {}, {make("t")}});
    hooks["a"].first = [](ScreenChanges& h) { h.delayedLoad("Second", true, "tap"); };
    hooks["b"].first = [](ScreenChanges& h) { h.delayedLoad("Third", false, "tap"); };
    openFirst();
    for (int i = 0; i < 20 && host.currentScreen() == "First"; ++i) host.frame(0.02f);
    EXPECT_EQ(host.currentScreen(), "Second");
}

}  // namespace
}  // namespace jl
