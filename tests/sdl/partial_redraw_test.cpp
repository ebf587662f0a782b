// Frames that draw only what changed end up, pixel for pixel, where a full redraw would: every
// scene script is played with partial frames and checked against full redraws along the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "SdlTestSupport.h"
#include "app/ScreenHost.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenario/Scenario.h"
#include "screens/Screens.h"

namespace jl::sdl::test {
namespace {

struct RedrawCase {
    std::string script;
    int width, height;
};

std::string nameOf(const testing::TestParamInfo<RedrawCase>& info) {
    return std::filesystem::path(info.param.script).stem().string() + "_" +
           std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

std::vector<RedrawCase> cases() {
    std::vector<std::string> scripts;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(JACKLINE_SDL_TEST_SOURCE) + "/scenes")) {
        if (entry.path().extension() == ".scn") scripts.push_back(entry.path().string());
    }
    std::sort(scripts.begin(), scripts.end());
    std::vector<RedrawCase> all;
    for (const std::string& script : scripts) {
        all.push_back({script, 540, 960});
        all.push_back({script, 1080, 1920});
        // A phone taller than 9:16: the match screens fill it, the menus show the cloth, and
        // the sheets behind panels, above and below their column, where partial draws never reach.
        all.push_back({script, 390, 844});
    }
    return all;
}

void PrintTo(const RedrawCase& c, std::ostream* out) {
    *out << c.script << " at " << c.width << "x" << c.height;
}

class PartialRedraw : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(PartialRedraw, EveryFewFramesThePictureEqualsAFullRedraw) {
    const RedrawCase& c = GetParam();
    TestWindow window(c.width, c.height);
    ASSERT_TRUE(window.ready()) << window.error();
    HeadlessPlatform platform(1);
    sizeDevice(platform.device, c.width, c.height);
    ScreenHost host(platform.services);
    registerScreens(host);
    SceneRenderer& renderer = window.renderer();
    int frames = 0, checks = 0, partialFrames = 0;
    long long drawnArea = 0;
    auto check = [&] {
        ++checks;
        // The frame as the partial draws left it, then the same frame drawn whole.
        std::vector<std::uint32_t> partial = window.display().readPixels();
        renderer.setPartialRedraw(false);
        window.draw(*host.scene(), {{}, {}, host.time()});
        renderer.setPartialRedraw(true);
        const std::vector<std::uint32_t>& whole = window.pixels();
        ASSERT_EQ(partial.size(), whole.size());
        std::size_t differing = 0, first = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (partial[i] != whole[i] && differing++ == 0) first = i;
        }
        ASSERT_EQ(differing, 0u) << "after frame " << frames << ", first at (" << first % c.width
                                 << ", " << first / c.width << ")";
    };
    std::ostringstream out;
    sim::ScenarioEnvironment environment{
        host, platform.random, *platform.store, out, [&] {
            if (!host.scene()) return;
            ++frames;
            if (renderer.draw(*host.scene(), {{}, {}, host.time()})) {
                drawnArea += renderer.lastDrawnArea();
                ++partialFrames;
            }
            window.display().present();
            if (frames % 7 == 0) check();
        }};
    sim::ScenarioOutcome outcome = sim::runScenarioFile(c.script, environment);
    ASSERT_EQ(outcome.status, 0) << outcome.message;
    for (int i = 0; i < 20; ++i) {
        host.frame(1.0f / 60);
        environment.afterFrame();
    }
    check();
    EXPECT_GT(checks, 3);
    // The point of it all: most frames drew less than the whole window.
    EXPECT_LT(drawnArea, static_cast<long long>(partialFrames) * c.width * c.height);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PartialRedraw, ::testing::ValuesIn(cases()), nameOf);

}  // namespace
}  // namespace jl::sdl::test
