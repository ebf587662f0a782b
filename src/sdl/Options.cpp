// Reading the command line.
#include "sdl/Options.h"

#include <charconv>
#include <filesystem>

#include "screen/SafeAreaMain.h"
#include "sdl/SimulatedAds.h"

namespace jl::sdl {

namespace {

// The whole text must be the number: from_chars has to stop exactly at the end, so "12" passes
// while "12x", " 12", "+12" and an empty text fail. A number too large for T fails too, and a
// minus sign fails when T is unsigned.
template <class T>
bool readNumber(const std::string& text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first x and reads both halves whole: "540x960" gives 540 and 960, while
// "540x960x2" fails because "960x2" is no number. Width and height are written before the range is
// checked, so a false return can leave them changed.
bool readSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return readNumber(text.substr(0, x), width) && readNumber(text.substr(x + 1), height) &&
           width >= 90 && height >= 160 && width <= 8192 && height <= 8192;
}

}  // namespace

std::string usageText() {
    return "usage: jackline [options]\n"
           "  --screen NAME        the screen to open (default: MainMenu)\n"
           "  --data-dir DIR       keep the settings in DIR/settings.json instead of the user's "
           "data folder\n"
           "  --cache-dir DIR      keep the painted pictures in DIR instead of the user's cache "
           "folder\n"
           "  --seed N             seed of the random source (default: from the clock; 1 for "
           "screenshots)\n"
           "  --mute               play no sound\n"
           "  --size WxH           window size in pixels (default 540x960)\n"
           "  --screenshot FILE    render without a visible window and write FILE as PNG, then "
           "exit\n"
           "  --frames N           frames of 1/60 s run before the screenshot (default 1)\n"
           "  --script FILE        a scenario script played before the screenshot\n"
           "  --bench-frames N     time N frames without a visible window and print the median\n"
           "  --first-frame        open the window as for playing, show one frame and exit\n"
           "  --ads OUTCOME        the simulated ad service: fill (default), nofill, fail-init, "
           "fail-show, skip or slow\n"
           "  --offline, --online  the network as the game sees it (default: the machine's)\n"
           "  --device NAME        preview a device: iPhoneX, iPhoneXsMax, Pixel3XL_LSL or "
           "Pixel3XL_LSR\n"
           "  --model TEXT         the device's model name (\"iPad Pro\" scales as a tablet)\n"
           "  --help               this text\n"
           "Keys: F11 full screen, Escape back (it closes the panel on top; on the bare main menu "
           "it quits the game), F9 switches the network off and on; in a match 1 to 5 pick a card, "
           "H shows a hint and Ctrl+Z takes your last move back.\n";
}

// Walks the arguments once and stops at the first error. Options read before the error stay in the
// result, so a caller has to look at error before it uses them. An option given twice keeps its
// last value.
ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Takes the following argument and moves i onto it, so the loop does not read it again as
        // an option. It is taken whatever it looks like: "--screen --mute" opens a screen named
        // "--mute". On false the error is already set and the caller just leaves the loop.
        auto value = [&](std::string& into) {
            if (i + 1 >= arguments.size()) {
                parsed.error = a + " needs a value";
                return false;
            }
            into = arguments[++i];
            return true;
        };
        std::string text;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--first-frame") {
            o.firstFrameOnly = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--offline" || a == "--online") {
            // Both flags write the same optional, so the later one wins; with neither it stays
            // empty, which is different from false.
            o.online = a == "--online";
        } else if (a == "--ads") {
            if (!value(o.ads)) break;
            if (!adOutcomeNamed(o.ads)) {
                parsed.error =
                    "--ads takes fill, nofill, fail-init, fail-show, skip or slow, not " + o.ads;
                break;
            }
        } else if (a == "--device") {
            if (!value(o.device)) break;
            if (!findSimulatedDevice(o.device)) {
                parsed.error =
                    "--device takes iPhoneX, iPhoneXsMax, Pixel3XL_LSL or Pixel3XL_LSR, not " +
                    o.device;
                break;
            }
        } else if (a == "--model") {
            if (!value(o.model)) break;
        } else if (a == "--screen") {
            if (!value(o.screen)) break;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (a == "--cache-dir") {
            if (!value(o.cacheDir)) break;
            // An empty cacheDir already stands for the user's cache folder, so an empty name given
            // here could not be told from no option at all.
            if (o.cacheDir.empty()) {
                parsed.error = "--cache-dir takes the name of a folder";
                break;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) break;
            // The test for empty comes first because back() must not be called on an empty string.
            // An empty name would also make offscreen() treat the option as not given.
            if (o.screenshot.empty() || o.screenshot.back() == '/' ||
                std::filesystem::is_directory(o.screenshot)) {
                parsed.error =
                    "--screenshot takes the name of a PNG file to write, not the folder " +
                    (o.screenshot.empty() ? std::string("\"\"") : o.screenshot);
                break;
            }
        } else if (a == "--script") {
            if (!value(o.script)) break;
        } else if (a == "--seed") {
            // Read into a local first, so o.seed stays without a value until the text has proved
            // to be a number.
            std::uint64_t seed = 0;
            if (!value(text)) break;
            if (!readNumber(text, seed)) {
                parsed.error = "--seed takes a whole number, not " + text;
                break;
            }
            o.seed = seed;
        } else if (a == "--frames" || a == "--bench-frames") {
            int count = 0;
            if (!value(text)) break;
            // Zero is accepted. The upper end, 1000000 frames of 1/60 s, is already more than four
            // and a half hours of game time.
            if (!readNumber(text, count) || count < 0 || count > 1000000) {
                parsed.error = a + " takes a number of frames, not " + text;
                break;
            }
            (a == "--frames" ? o.frames : o.benchFrames) = count;
        } else if (a == "--size") {
            if (!value(text)) break;
            if (!readSize(text, o.width, o.height)) {
                parsed.error =
                    "--size takes WIDTHxHEIGHT, from 90x160 up to 8192x8192, not " + text;
                break;
            }
            // Tells an explicit --size 540x960 from the default, which has the same numbers.
            o.sizeGiven = true;
        } else {
            parsed.error = "unknown option " + a;
            break;
        }
    }
    return parsed;
}

}  // namespace jl::sdl
