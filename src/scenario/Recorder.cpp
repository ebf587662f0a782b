// Writing and replaying the input log.
#include "scenario/Recorder.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "scenario/Driver.h"
#include "scenario/Words.h"

namespace jl::sim {

// Writes a session's inputs as text lines and feeds such lines back into a Driver to repeat the
// session. While recording, equal consecutive frames are counted as a run, which is held back
// until another line, a different frame, end() or the destructor writes it, so the stream can lag
// behind what has run. While replaying, replayLog() splits and numbers the lines, runLine() turns
// a command into driver calls, and the driver's queue of screens opened by the game is checked
// against the recorded screen lines. Nine significant digits carry a float through the text: 1/60
// becomes 0.0166666675.
std::string formatDelta(float deltaTime) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(deltaTime));
    return text;
}

// The stream is held by reference and the destructor may still write to it, so it has to outlive
// the recorder. The version line goes out first because replayLog() refuses a log that begins with
// other words.
Recorder::Recorder(std::ostream& out) : out_(out) {
    out_ << "jackline-sim-record 1\n"
         << "# frame command: seed, random, store, net, open, frames N DT, tap, setup, key, now, "
            "ad, screen, "
            "end\n";
}

// Saves a run still being counted but writes no end line. A session that stops without end()
// therefore leaves a log that replayLog() plays and then reports as lacking its end.
Recorder::~Recorder() {
    flushFrames();
}

// A zero length means no run is pending, so a repeated call writes nothing. Three frames of 1/60 s
// from frame 10 come out as "10 frames 3 0.0166666675".
void Recorder::flushFrames() {
    if (runLength_ == 0) return;
    out_ << runStart_ << " frames " << runLength_ << " " << formatDelta(runDelta_) << "\n";
    runLength_ = 0;
}

// The pending run is older than the command and must be written first; otherwise the replay would
// meet the input before the frames that preceded it.
void Recorder::line(std::uint64_t frame, const std::string& command) {
    flushFrames();
    out_ << frame << " " << command << "\n";
}

// Extends the run when this frame directly follows it with the same time, and otherwise closes it
// and starts a new one. With runStart_ 10 and runLength_ 3, frame 13 can join and frame 14 cannot.
void Recorder::frameRan(std::uint64_t frame, float deltaTime) {
    // The times are compared by their bits, so 0.0 and -0.0 stay in separate runs and the replay
    // gets the float that really ran.
    if (runLength_ > 0 && runStart_ + runLength_ == frame &&
        std::memcmp(&runDelta_, &deltaTime, sizeof(float)) == 0) {
        ++runLength_;
        return;
    }
    flushFrames();
    runStart_ = frame;
    runLength_ = 1;
    runDelta_ = deltaTime;
}

// The first call writes and later ones return at once. line() puts the last run before the end
// line, and the flush keeps the finished log from waiting in a buffer.
void Recorder::end(std::uint64_t frame) {
    if (ended_) return;
    line(frame, "end");
    out_.flush();
    ended_ = true;
}

namespace {

// words holds at least the command: replayLog() rejects shorter lines, and runLine() reads
// words[0] without a test.
struct LogLine {
    int number;
    std::uint64_t frame;
    std::vector<Word> words;  // the command and its arguments
};

// Status 2 is for a log that cannot be carried out, which includes a command the driver refuses.
ReplayOutcome malformed(int number, const std::string& what) {
    return {2, "record line " + std::to_string(number) + ": " + what};
}

ReplayOutcome diverged(int number, const std::string& what) {
    return {1, "replay diverged at record line " + std::to_string(number) + ": " + what};
}

// Lists the queue in order without emptying it, for example "a at frame 3, b at frame 5".
std::string pendingScreens(Driver& driver) {
    std::string text;
    for (const auto& [frame, id] : driver.screensOpenedByGame()) {
        text += (text.empty() ? "" : ", ") + id + " at frame " + std::to_string(frame);
    }
    return text;
}

// Carries out one line right away, so when a later line fails, the effects of the earlier ones
// stay. An empty outcome, status 0, tells replayLog() to go on.
ReplayOutcome runLine(const LogLine& line, Driver& driver) {
    const std::string& command = line.words[0].value;
    const std::size_t args = line.words.size() - 1;
    // The index is not checked, so a branch has to compare args before it reads an argument.
    auto arg = [&](std::size_t i) -> const std::string& { return line.words[i + 1].value; };
    auto integer = [&](std::size_t i) { return parseInteger(arg(i)); };

    // screen is a check and not an input, so it comes before the two tests below: it takes an
    // entry from the queue that the first wants empty, and its frame is compared with the one in
    // that entry, not with the host's current count.
    if (command == "screen") {
        if (args != 1) return malformed(line.number, "screen takes one identifier");
        auto& opened = driver.screensOpenedByGame();
        if (opened.empty()) {
            return diverged(line.number, "the recording opened " + arg(0) + " at frame " +
                                             std::to_string(line.frame) + ", the replay did not");
        }
        // Copied rather than bound by reference, because pop_front() destroys the entry and the
        // message still needs both values.
        auto [frame, id] = opened.front();
        opened.pop_front();
        if (frame != line.frame || id != arg(0)) {
            return diverged(line.number, "the recording opened " + arg(0) + " at frame " +
                                             std::to_string(line.frame) + ", the replay opened " +
                                             id + " at frame " + std::to_string(frame));
        }
        return {};
    }
    // An opening still queued when the next input arrives had no screen line in the recording.
    if (!driver.screensOpenedByGame().empty()) {
        return diverged(line.number,
                        "the replay opened " + pendingScreens(driver) + ", the recording did not");
    }
    // Catches a lost or edited frames line before the input is given at the wrong moment.
    if (driver.host().frameCount() != line.frame) {
        return malformed(line.number, "frame " + std::to_string(line.frame) +
                                          " does not follow from the lines before (" +
                                          std::to_string(driver.host().frameCount()) + ")");
    }
    if (command == "seed") {
        // The count is tested before integer(0), which would read past the words if seed stood
        // alone.
        auto seed = args == 1 ? integer(0) : std::nullopt;
        if (!seed || *seed < 0) return malformed(line.number, "seed takes one number");
        driver.seed(static_cast<std::uint64_t>(*seed));
    } else if (command == "random") {
        // The values are gathered first, so a bad word leaves the driver's random queue untouched.
        std::vector<int> values;
        for (std::size_t i = 0; i < args; ++i) {
            auto value = integer(i);
            if (!value) return malformed(line.number, "random takes whole numbers");
            values.push_back(static_cast<int>(*value));
        }
        driver.queueRandom(values);
    } else if (command == "store") {
        if (args != 3) return malformed(line.number, "store takes a type, a key and a value");
        if (arg(0) == "int") {
            auto value = integer(2);
            if (!value) return malformed(line.number, "store int takes a whole number");
            driver.storeInt(arg(1), static_cast<int>(*value));
        } else if (arg(0) == "text") {
            driver.storeText(arg(1), arg(2));
        } else {
            return malformed(line.number, "store type " + arg(0) + " is not int or text");
        }
    } else if (command == "open") {
        if (args != 1) return malformed(line.number, "open takes one screen");
        if (!driver.open(arg(0))) return malformed(line.number, "no screen is called " + arg(0));
    } else if (command == "frames") {
        // A wrong number of words makes both values nullopt, so one test below covers count and
        // format. A count of 0 passes and runs nothing.
        auto count = args == 2 ? integer(0) : std::nullopt;
        auto delta = args == 2 ? parseNumber(arg(1)) : std::nullopt;
        if (!count || *count < 0 || !delta)
            return malformed(line.number, "frames takes a count and a time");
        float deltaTime = static_cast<float>(*delta);
        for (long long i = 0; i < *count; ++i) driver.frame(deltaTime);
    } else if (command == "tap") {
        if (args != 1) return malformed(line.number, "tap takes one name");
        driver.tap(arg(0));
    } else if (command == "type") {
        if (args != 2) return malformed(line.number, "type takes a field name and a text");
        driver.type(arg(0), arg(1));
    } else if (command == "key" || command == "now" || command == "ad") {
        // An empty problem means the driver accepted the command. A word that fits no branch, such
        // as the one in "key home", ends in the last else.
        std::string problem;
        if (args != 1) return malformed(line.number, command + " takes one word");
        if (command == "key" && arg(0) == "back") {
            problem = driver.keyBack();
        } else if (command == "now" && parseClockText(arg(0))) {
            problem = driver.setNow(*parseClockText(arg(0)));
        } else if (command == "ad") {
            problem = driver.adOutcome(arg(0));
        } else {
            return malformed(line.number, "wrong arguments for " + command);
        }
        if (!problem.empty()) return malformed(line.number, problem);
    } else if (command == "ads" || command == "device" || command == "model") {
        if (args != 1) return malformed(line.number, command + " takes one word");
        std::string problem = command == "ads"      ? driver.adsOutcome(arg(0))
                              : command == "device" ? driver.device(arg(0))
                                                    : driver.model(arg(0));
        if (!problem.empty()) return malformed(line.number, problem);
    } else if (command == "net") {
        if (args != 1 || (arg(0) != "on" && arg(0) != "off"))
            return malformed(line.number, "net takes on or off");
        std::string problem = driver.network(arg(0) == "on");
        if (!problem.empty()) return malformed(line.number, problem);
    } else if (command == "chip" || command == "free" || command == "hand" || command == "turn") {
        std::string problem;
        // The status is required here, while a script may leave it out and gets R.
        if (command == "chip" && args == 3 && integer(0)) {
            problem = driver.chip(static_cast<int>(*integer(0)), arg(1), arg(2));
        } else if (command == "free" && args == 1 && integer(0)) {
            problem = driver.freeCell(static_cast<int>(*integer(0)));
        } else if (command == "turn" && args == 1) {
            problem = driver.turn(arg(0));
        } else if (command == "hand" && args == 6) {
            std::array<int, 5> indices{};
            for (std::size_t i = 0; i < 5; ++i) {
                // i + 1 steps over the player name. The driver is called once the five numbers
                // have parsed, so a bad one changes no hand.
                auto value = integer(i + 1);
                if (!value) return malformed(line.number, "hand takes five whole numbers");
                indices[i] = static_cast<int>(*value);
            }
            problem = driver.hand(arg(0), indices);
        } else {
            return malformed(line.number, "wrong arguments for " + command);
        }
        if (!problem.empty()) return malformed(line.number, problem);
    } else {
        return malformed(line.number, "unknown command " + command);
    }
    return {};
}

}  // namespace

// Success comes only from an end line that passes its checks; lines after it are not read.
ReplayOutcome replayLog(std::istream& in, Driver& driver) {
    std::string text;
    int number = 0;
    bool headerSeen = false;
    while (std::getline(in, text)) {
        // Lines without words count too, so a message gives the line's position in the file.
        ++number;
        SplitLine split = splitWords(text);
        if (!split.error.empty()) return malformed(number, split.error);
        if (split.words.empty()) continue;
        // The first line that has words must be the header; lines without words are skipped even
        // before it.
        if (!headerSeen) {
            if (split.words.size() != 2 || split.words[0].value != "jackline-sim-record" ||
                split.words[1].value != "1") {
                return malformed(number, "not a jackline-sim record of version 1");
            }
            headerSeen = true;
            continue;
        }
        auto frame = parseInteger(split.words[0].value);
        if (!frame || *frame < 0 || split.words.size() < 2)
            return malformed(number, "a line is a frame number and a command");
        LogLine line{number, static_cast<std::uint64_t>(*frame),
                     std::vector<Word>(split.words.begin() + 1, split.words.end())};
        // end is handled here because it finishes the replay, while an empty outcome from
        // runLine() means continue. It repeats the queue and frame tests, since an opening after
        // the last input would otherwise go unnoticed.
        if (line.words[0].value == "end") {
            if (!driver.screensOpenedByGame().empty()) {
                return diverged(number, "the replay opened " + pendingScreens(driver) +
                                            ", the recording did not");
            }
            if (driver.host().frameCount() != line.frame)
                return malformed(number, "end does not match the frames run");
            return {};
        }
        ReplayOutcome outcome = runLine(line, driver);
        if (outcome.status != 0) return outcome;
    }
    if (!headerSeen) return malformed(number, "empty record");
    return malformed(number, "the record has no end line (was the recording cut short?)");
}

}  // namespace jl::sim
