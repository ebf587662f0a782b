// When a screen says it next changes by itself, and the frame that ends a rest: a still menu
// waits for input, a tap wakes it, a promised wait is never broken by a change before it ends.
#include <gtest/gtest.h>

#include <optional>

#include "front_fixture.h"
#include "frontend/ConnectionLostScript.h"
#include "game/Countdown.h"
#include "match_fixture.h"

namespace jl {
namespace {

using test::kFrame;
using test::Match;

// Everything a screen shows, and the ads it asked for, as one number.
std::uint64_t fingerprint(ScreenHost& host, const ScriptedAdService& ads) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    auto text = [&mix](const std::string& s) { mix(s.data(), s.size() + 1); };
    text(host.currentScreen());
    const std::size_t calls = ads.calls.size();
    mix(&calls, sizeof calls);
    host.scene()->forEachInOrder([&](ObjectId id, const SceneObject& o) {
        const bool shown = host.scene()->isActiveInHierarchy(id);
        const float numbers[] = {o.position.x, o.position.y, o.scale.x,       o.scale.y,
                                 o.width,      o.height,     o.tint.r,        o.tint.g,
                                 o.tint.a,     o.fill,       o.animationTime, o.particleTime};
        mix(&id.index, sizeof id.index);
        mix(&shown, sizeof shown);
        mix(numbers, sizeof numbers);
        text(o.image);
        text(o.text.value_or("<none>"));
        text(o.playingAnimation);
        mix(&o.particlesPlaying, sizeof o.particlesPlaying);
    });
    return h;
}

// A promise taken after a frame: nothing shown changes before `due` (game time) unless input
// comes first.
struct Promise {
    double due;
    std::uint64_t look;
};

// Plays the match through taps to its end, the bot waiting `patience` seconds on each of its
// turns, and after every frame holds the screen to what it said of its next change. Returns
// how many frames were covered by a promise (the test is worth something only if many were).
int playHoldingPromises(Match& match, float patience) {
    std::optional<Promise> promise;
    float waited = 0;
    int promised = 0;
    for (int i = 0; i < 60 * 60 * 30 && !match.decided(); ++i) {
        if (match.humanToMove() && (waited += kFrame) >= patience) {
            match.playHumanTurnByTaps();
            promise.reset();  // input: every promise is off
            waited = 0;
        }
        match.host.frame(kFrame);
        const double now = match.host.time();
        if (promise && now < promise->due - 1e-6) {
            ++promised;
            EXPECT_EQ(fingerprint(match.host, match.platform.ads), promise->look)
                << "changed at " << now << " before " << promise->due;
            if (::testing::Test::HasFailure()) return promised;
            continue;
        }
        const NextChange next = match.host.nextChange();
        promise.reset();
        if (!next.isNow())
            promise = Promise{now + next.seconds(), fingerprint(match.host, match.platform.ads)};
    }
    return promised;
}

// Whole matches of both sizes, at the normal and the fast speed, and a coin match with its turn
// countdown: whenever the screen said it would wait, nothing changed before the wait was over.
TEST(NextChange, APromisedWaitIsNeverBrokenInWholeMatches) {
    struct Case {
        std::string players, random, speed;
        std::uint64_t seed;
        float patience;     // seconds the human waits on each turn
        int leastPromised;  // frames slept through at the least
    };
    // The last one waits into the blinking of the human's emptied countdown bar, short of the
    // loss.
    const Case cases[] = {{"2", "N", "normal", 1, 3, 60 * 30},
                          {"3", "N", "normal", 2, 3, 60 * 30},
                          {"2", "N", "fast", 3, 3, 60 * 30},
                          {"2", "Y", "normal", 4, 3, 300},
                          {"2", "Y", "normal", 5, 12.5f, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players + " players, random " + c.random + ", " + c.speed);
        Match match({.players = c.players, .random = c.random, .coins = 2000, .seed = c.seed});
        match.platform.store->setString(keys::kGameSpeed, c.speed);
        match.host.open("MainGame");
        const int promised = playHoldingPromises(match, c.patience);
        ASSERT_FALSE(::testing::Test::HasFailure());
        EXPECT_TRUE(match.decided());
        // The human's waits and the computers' thinking were slept through, not only the end.
        EXPECT_GE(promised, c.leastPromised);
    }
}

// A still menu waits for input; a tap on the settings control wakes it for the slider's
// slide, and once that has played it waits for input again.
TEST(NextChange, AStillMenuWaitsForInputAndATapWakesIt) {
    test::FrontScreens screens;
    screens.store().setString(keys::kDemo, "Yes");
    screens.open("MainMenu");
    EXPECT_TRUE(screens.host.nextChange().isNow()) << "a screen just opened has not updated";
    screens.frames(30);
    EXPECT_TRUE(screens.host.nextChange().onlyOnInput());
    ASSERT_TRUE(screens.tap("setting"));
    screens.frames(1);
    EXPECT_TRUE(screens.host.nextChange().isNow());
    int frames = 0;
    while (screens.host.nextChange().isNow() && frames < 120) {
        screens.frames(1);
        ++frames;
    }
    EXPECT_TRUE(screens.host.nextChange().onlyOnInput());
    EXPECT_GT(frames, 5) << "the slide played over several frames";
    EXPECT_EQ(screens.field("settingSliderOut"), "1");
}

// The other screens around the match are still too once they have settled.
TEST(NextChange, TheScreensAroundTheMatchSettleToWaitForInput) {
    for (const char* screen : {"Store", "Profile", "LevelSelection"}) {
        SCOPED_TRACE(screen);
        test::FrontScreens screens;
        screens.store().setString(keys::kDemo, "Yes");
        screens.open(screen);
        screens.frames(60);
        EXPECT_TRUE(screens.host.nextChange().onlyOnInput());
    }
}

// On the human's turn of a fresh match the first change due is the connection watch's first
// look, exactly when it comes: a frame short of it nothing is asked, the frame after it the
// ads are started.
TEST(NextChange, TheMatchWaitsExactlyUntilTheConnectionWatchLooks) {
    Match match;
    ASSERT_TRUE(match.runUntil([&] { return !match.host.nextChange().isNow(); }));
    ASSERT_TRUE(match.humanToMove());
    const double wait = match.host.nextChange().seconds();
    const ConnectionLostScript& watch = *match.host.findComponent<ConnectionLostScript>();
    EXPECT_NEAR(wait, watch.intTimeRemaining, 1e-6);
    EXPECT_GT(wait, 1.0);
    EXPECT_LE(wait, ConnectionLostScript::kFirstCheck);
    const auto initialized = [&] {
        for (const std::string& call : match.platform.ads.calls) {
            if (call == "initialize") return true;
        }
        return false;
    };
    // A frame short of the wait nothing is asked; then the watch looks within two frames (its
    // count runs out in one, it looks in the next).
    const int before = static_cast<int>(wait / kFrame) - 1;
    match.frames(before);
    EXPECT_FALSE(initialized());
    match.frames(3);
    EXPECT_TRUE(initialized());
}

// A test screen whose one timer starts an animation when it runs out.
class AlarmComponent : public Component {
  public:
    explicit AlarmComponent(ScreenContext& context) : Component(context) {}
    void update(const Frame& frame) override {
        if (alarm.running && alarm.expired(frame.deltaTime)) {
            alarm.reset();
            scene().find("bell").playAnimation("ring");
        }
    }
    NextChange nextChange() const override { return nextChangeOf(alarm); }
    Countdown alarm{3.0f};
};

void buildBell(Scene& scene) {
    SceneObject bell;
    bell.name = "bell";
    bell.animations.push_back({.name = "ring", .length = 1.0f});
    scene.add(bell);
}

// A rest of the whole wait, then an ordinary frame: the timer ran out in the rest, its
// animation starts with the next frame's time only, and the smoothing is as before the rest.
TEST(NextChange, TheFrameAfterARestGivesTheTimersTheWholeWait) {
    HeadlessPlatform platform;
    ScreenHost host(platform.services);
    host.registerScreen("Bell", {buildBell, {[](ScreenContext& c) {
                                     auto alarm = std::make_unique<AlarmComponent>(c);
                                     alarm->alarm.run();
                                     return alarm;
                                 }}});
    host.open("Bell");
    for (int i = 0; i < 10; ++i) host.frame(kFrame);
    const NextChange next = host.nextChange();
    ASSERT_FALSE(next.isNow());
    EXPECT_NEAR(next.seconds(), 3.0 - 10 * kFrame, 1e-5);
    host.frameAfterRest(static_cast<float>(next.seconds()));
    EXPECT_FLOAT_EQ(host.lastFrame().deltaTime, static_cast<float>(next.seconds()));
    EXPECT_TRUE(host.nextChange().isNow()) << "the spent timer acts in the next frame";
    host.frame(kFrame);
    ObjectHandle bell = host.scene()->find("bell");
    EXPECT_EQ(bell.playingAnimation(), "ring");
    EXPECT_FLOAT_EQ(bell.get()->animationTime, kFrame);
    EXPECT_FLOAT_EQ(host.lastFrame().smoothDeltaTime, kFrame);
    EXPECT_TRUE(host.nextChange().isNow()) << "the animation runs";
    for (int i = 0; i < 61; ++i) host.frame(kFrame);
    EXPECT_TRUE(host.nextChange().onlyOnInput());
}

}  // namespace
}  // namespace jl
