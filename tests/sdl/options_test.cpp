// The command line of the window: each option, its defaults and its mistakes.
#include <gtest/gtest.h>

#include "sdl/Options.h"

namespace jl::sdl {
namespace {

// Passes all the options in one call, so a value taken by the wrong option shows up as a mismatch
// in one of the fields below.
TEST(Options, ReadsEveryOption) {
    ParsedOptions p = parseOptions({"--screen", "MainGame", "--data-dir", "/tmp/j", "--seed", "42",
                                    "--mute", "--screenshot", "a.png", "--frames", "30", "--script",
                                    "s.txt", "--size", "1080x1920", "--bench-frames", "200"});
    // An ASSERT, because the fields below mean little once parsing has reported an error; an empty
    // string stands for success.
    ASSERT_EQ(p.error, "");
    const Options& o = p.options;
    EXPECT_EQ(o.screen, "MainGame");
    EXPECT_EQ(o.dataDir, "/tmp/j");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.script, "s.txt");
    // One argument fills two fields: "1080x1920" is split at the x into width 1080 and height
    // 1920.
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_EQ(o.benchFrames, 200);
    EXPECT_TRUE(o.offscreen());
}

TEST(Options, DefaultsPlayInAPhoneSizedWindow) {
    ParsedOptions p = parseOptions({});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.width, 540);
    EXPECT_EQ(p.options.height, 960);
    EXPECT_EQ(p.options.screen, "");
    // With no --seed given, the seed has to test false, so callers can tell that none was chosen.
    EXPECT_FALSE(p.options.seed);
    EXPECT_FALSE(p.options.offscreen());
    EXPECT_TRUE(parseOptions({"--help"}).options.help);
}

// Each case pairs a faulty command line with text its error must contain, so the rest of the
// wording can change freely.
TEST(Options, MistakesAreNamed) {
    struct Case {
        std::vector<std::string> arguments;
        std::string mentions;
    };
    // The seed cases cover a missing value, a negative one and trailing characters: "12x" must be
    // refused, not read as 12.
    for (const Case& c : std::vector<Case>{{{"--seed"}, "--seed"},
                                           {{"--seed", "-3"}, "--seed"},
                                           {{"--seed", "12x"}, "--seed"},
                                           {{"--frames", "many"}, "--frames"},
                                           {{"--size", "540"}, "--size"},
                                           {{"--size", "10x10"}, "--size"},
                                           {{"--size", "540x960x2"}, "--size"},
                                           {{"--fullscreen"}, "--fullscreen"},
                                           {{"--screenshot"}, "--screenshot"},
                                           // A folder is not a picture to write.
                                           {{"--screenshot", "/tmp"}, "not the folder /tmp"},
                                           {{"--screenshot", "shots/"}, "not the folder"},
                                           // The message gives both bounds.
                                           {{"--size", "99999x2"}, "up to 8192x8192"}}) {
        ParsedOptions p = parseOptions(c.arguments);
        // An empty error fails here too, since no expected text is empty. The failure message
        // prints the first argument, so every case needs at least one.
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << c.arguments[0] << ": " << p.error;
    }
}

}  // namespace
}  // namespace jl::sdl
