// The program as a player or a script starts it: screenshots, the missing display, mistakes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "SdlTestSupport.h"
#include "platform/DataFolderLock.h"
#include "sdl/GameApp.h"

namespace jl::sdl::test {
namespace {

// Runs the whole program inside the test process through runJackline, with the arguments a command
// line would give, and judges it by its exit status, its captured output and the files it leaves
// behind. output() puts pictures, scripts and data folders into the test output folder, and
// readFile and pngSize look at what was written. The video driver comes from environment variables
// that outlast a single test, so a test sets up the environment it needs before it calls
// runJackline.
std::string output(const std::string& name) {
    return std::string(JACKLINE_SDL_TEST_OUTPUT) + "/" + name;
}

// A file that cannot be opened gives an empty vector, which pngSize reports as not a PNG and the
// settings tests see as empty text.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's header; none when the file is not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    std::vector<std::uint8_t> b = readFile(path);
    // 24 bytes reach the end of the height: 8 of signature, 8 of chunk length and type, then 4
    // each for width and height.
    if (b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return std::nullopt;
    // PNG numbers are big-endian: the bytes 0, 0, 2, 28 give 2 * 256 + 28 = 540.
    auto big = [&](std::size_t at) {
        return b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
    };
    return std::pair{big(16), big(20)};
}

// Sets environment variables for a scope and puts the old values back.
class EnvironmentScope {
  public:
    // A null value removes the variable. The old value is copied into a string before the change,
    // because setenv and unsetenv may invalidate the pointer that getenv returned.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentScope() {
        // Newest first, so a name set twice ends at its oldest value: after setting A to x and
        // then y, this writes x back and then what A held before the scope.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

  private:
    // No value means the variable did not exist, which is kept apart from one that was set but
    // empty.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(App, AScreenshotOfTheMatchIsWrittenAtTheAskedSize) {
    useDummyDrivers();
    for (auto [size, w, h] : {std::tuple{"540x960", 540, 960}, std::tuple{"1080x1920", 1080, 1920},
                              std::tuple{"540x1170", 540, 1170}}) {
        std::string path = output(std::string("app_") + size + ".png");
        // A picture left by an earlier run would otherwise pass the size check even if this run
        // wrote nothing.
        std::remove(path.c_str());
        EXPECT_EQ(runJackline({"--screenshot", path, "--size", size, "--frames", "5", "--screen",
                               "MainGame"}),
                  0);
        auto written = pngSize(path);
        ASSERT_TRUE(written) << path;
        EXPECT_EQ(written->first, w);
        EXPECT_EQ(written->second, h);
    }
}

TEST(App, WithoutADisplayPlayingSaysHowToRunIt) {
    EnvironmentScope environment;
    // useDummyDrivers in another test of the same process may have left the dummy driver set, and
    // with it the program would find a display.
    environment.set("SDL_VIDEODRIVER", nullptr);
    environment.set("DISPLAY", nullptr);
    environment.set("WAYLAND_DISPLAY", nullptr);
    testing::internal::CaptureStderr();
    int status = runJackline({"--mute"});
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("xvfb-run -s \"-screen 0 1080x1920x24\" ./run play"), std::string::npos)
        << said;
    // A screenshot needs no display: the program picks the dummy driver itself.
    std::string path = output("app_nodisplay.png");
    EXPECT_EQ(runJackline({"--screenshot", path}), 0);
    EXPECT_TRUE(pngSize(path));
}

TEST(App, MistakesEndWithAMessageAndAStatus) {
    useDummyDrivers();
    // One capture spans the three failing runs, so the checks below search their joined messages.
    testing::internal::CaptureStderr();
    // Status 2 is for an argument that cannot be read; the two runs after it have well-formed
    // arguments, fail while being carried out and give 1.
    EXPECT_EQ(runJackline({"--frames", "x"}), 2);
    EXPECT_EQ(runJackline({"--screenshot", output("never.png"), "--screen", "Nowhere"}), 1);
    EXPECT_EQ(runJackline({"--screenshot", "/nonexistent-folder/shot.png"}), 1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no screen called Nowhere"), std::string::npos) << said;
    EXPECT_NE(said.find("MainGame"), std::string::npos) << said;
    EXPECT_NE(said.find("/nonexistent-folder/shot.png"), std::string::npos) << said;
    testing::internal::CaptureStdout();
    EXPECT_EQ(runJackline({"--help"}), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--screenshot FILE"), std::string::npos);
}

TEST(App, AScriptPlaysBeforeTheScreenshotAndABrokenOneStopsIt) {
    useDummyDrivers();
    std::string script = output("app_script.scn");
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the program opens it.
    std::ofstream(script)
        << "seed 5\nopen MainGame\nchip 22 player2\nhand player1 1 12 23 5 8\ntap card1\nframes 2\n"
           "expect cell 22 R player2\n";
    std::string path = output("app_script.png");
    testing::internal::CaptureStdout();
    EXPECT_EQ(runJackline({"--screenshot", path, "--script", script}), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(pngSize(path));
    // The same expectation without the chip line before it: cell 22 is not player2's, so the
    // script has to fail. Opening the stream again replaces the first script.
    std::ofstream(script) << "open MainGame\nexpect cell 22 R player2\n";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(runJackline({"--screenshot", output("app_failed.png"), "--script", script}), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("app_script.scn"), std::string::npos);
}

TEST(App, TheSettingsFileLivesInTheDataFolder) {
    useDummyDrivers();
    std::string folder = output("data_dir");
    std::string script = output("app_store.scn");
    std::ofstream(script) << "store int \"Seq Playercoins\" 250\nopen MainGame\n";
    testing::internal::CaptureStdout();
    EXPECT_EQ(runJackline({"--screenshot", output("app_store.png"), "--data-dir", folder,
                           "--script", script}),
              0);
    testing::internal::GetCapturedStdout();
    std::vector<std::uint8_t> file = readFile(folder + "/settings.json");
    std::string text(file.begin(), file.end());
    EXPECT_NE(text.find("Seq Playercoins"), std::string::npos) << text;
}

// A second game on a data folder that one already holds says so and leaves the file alone.
TEST(App, ASecondGameOnOneDataFolderRefusesToStart) {
    useDummyDrivers();
    std::string folder = output("data_dir_held");
    std::filesystem::create_directories(folder);
    const std::string text = "{\"ints\": {\"Seq Playercoins\": 700}}";
    std::ofstream(folder + "/settings.json", std::ios::trunc) << text;
    // Held until the test ends, and by the same process that runs the second game, so the lock has
    // to conflict between two holders within one process too.
    DataFolderLock first(folder);
    ASSERT_TRUE(first.held()) << first.problem();
    std::string script = output("app_held.scn");
    // If the second game got as far as its script, the stored 700 would be in danger of becoming
    // 5.
    std::ofstream(script) << "store int \"Seq Playercoins\" 5\nopen MainGame\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(runJackline({"--screenshot", output("app_held.png"), "--data-dir", folder, "--script",
                           script}),
              1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("already running with the data folder " + folder), std::string::npos)
        << said;
    std::vector<std::uint8_t> file = readFile(folder + "/settings.json");
    // The whole text is compared, so even rewriting the same values in another layout would fail.
    EXPECT_EQ(std::string(file.begin(), file.end()), text);
}

}  // namespace
}  // namespace jl::sdl::test
