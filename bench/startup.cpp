// Start-up of the game window on the path a player takes (window, renderer, sound device, the
// first frame presented) beside the bare SDL2 program, run in turn, each as a whole process.
//   startup [--runs N] [--size WxH] [--returning] JACKLINE SDL_MINIMAL
// A first start shows the welcome; --returning starts as a player who has done the tutorial
// (the menu, with the daily rewards sliding in).
// Both run on the same video driver (SDL_VIDEODRIVER, dummy when unset); the sound driver is
// the dummy one unless SDL_AUDIODRIVER says otherwise. Prints the medians, their ratio and the
// peak memory of each.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double ms = 0;       // from the start of the process to its first frame presented
    double wholeMs = 0;  // to its end
    long peakKiB = 0;
    bool ok = false;
};

Run runOnce(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        return run;
    }
    close(out[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wholeMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    auto at = said.find("presented ");
    if (at == std::string::npos) return run;
    long long presented = std::atoll(said.c_str() + at + 10);
    run.ms =
        (presented -
         std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count()) /
        1e6;
    run.peakKiB = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    std::string size = "540x960";
    bool returning = false;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--size" && i + 1 < argc)
            size = argv[++i];
        else if (a == "--returning")
            returning = true;
        else
            programs.push_back(a);
    }
    if (programs.size() != 2) {
        std::fprintf(stderr,
                     "usage: startup [--runs N] [--size WxH] [--returning] JACKLINE SDL_MINIMAL\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER",
           std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "dummy", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    char folder[] = "/tmp/jackline-startup-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    std::string data = std::string(folder) + "/data";
    if (returning) {
        std::string settings = "mkdir -p " + data +
                               " && printf '%s' '{\"format\": 1, \"ints\": {}, " +
                               "\"texts\": {\"Seq Demo\": \"Yes\"}}' > " + data + "/settings.json";
        if (std::system(settings.c_str()) != 0) {
            std::fprintf(stderr, "startup: cannot write %s/settings.json\n", data.c_str());
            return 1;
        }
    }
    // The picture cache goes to the user's cache folder: here, one of the bench's own.
    setenv("XDG_CACHE_HOME", (std::string(folder) + "/cache").c_str(), 1);
    std::vector<std::string> game{programs[0], "--first-frame", "--size", size, "--data-dir", data};
    std::vector<std::string> bare{programs[1], size};
    // One start of each first: the settings file and the picture cache exist from then on, as
    // they do for a player's every start but the first.
    runOnce(game);
    runOnce(bare);
    std::vector<double> gameMs, bareMs, gameWhole, bareWhole;
    long gamePeak = 0, barePeak = 0;
    for (int i = 0; i < runs; ++i) {
        // In turn, each first every other time, so that a busy moment costs both alike.
        for (int k = 0; k < 2; ++k) {
            bool gameNow = (i + k) % 2 == 0;
            Run r = runOnce(gameNow ? game : bare);
            if (!r.ok) {
                std::fprintf(stderr, "startup: %s failed\n", (gameNow ? game : bare)[0].c_str());
                return 1;
            }
            (gameNow ? gameMs : bareMs).push_back(r.ms);
            (gameNow ? gameWhole : bareWhole).push_back(r.wholeMs);
            long& peak = gameNow ? gamePeak : barePeak;
            peak = std::max(peak, r.peakKiB);
        }
    }
    std::string cleanup = std::string("rm -rf ") + folder;
    if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "startup: left %s\n", folder);
    double g = median(gameMs), b = median(bareMs);
    std::printf(
        "%sstart-up at %s on %s, %d runs each, in turn, medians to the first frame presented: game "
        "%.1f ms, bare SDL2 program %.1f ms, ratio %.2f; whole process %.1f ms and %.1f ms; "
        "peak memory %ld KiB and %ld KiB\n",
        returning ? "returning player's " : "", size.c_str(), std::getenv("SDL_VIDEODRIVER"), runs,
        g, b, b > 0 ? g / b : 0.0, median(gameWhole), median(bareWhole), gamePeak, barePeak);
    return 0;
}
