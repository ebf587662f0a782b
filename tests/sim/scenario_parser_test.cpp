// Unit tests of what the scenario scripts cannot show: word splitting, the hash, the store
// answers on a store without a listing, and the record's own checks on replay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Session.h"
#include "platform/DataFolderLock.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenario/Driver.h"
#include "scenario/Recorder.h"
#include "scenario/Scenario.h"
#include "scenario/StateHash.h"
#include "scenario/StoreView.h"
#include "scenario/Words.h"

namespace jl::sim {
namespace {

std::vector<std::string> raws(const SplitLine& line) {
    std::vector<std::string> out;
    for (const Word& word : line.words) out.push_back(word.raw);
    return out;
}

// Blanks separate, quotes keep blanks and '#', escapes resolve, a bare '#' starts a comment.
TEST(ScenarioWords, SplitsQuotesEscapesAndComments) {
    struct Case {
        std::string line;
        std::vector<std::string> raw;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"  tap   card1\t", {"tap", "card1"}, {"tap", "card1"}},
        {R"(store text "Seq Oppo Name" "A # B")",
         {"store", "text", R"("Seq Oppo Name")", R"("A # B")"},
         {"store", "text", "Seq Oppo Name", "A # B"}},
        {R"(expect object p2Text active=0 image=- text="Guest 1")",
         {"expect", "object", "p2Text", "active=0", "image=-", R"(text="Guest 1")"},
         {"expect", "object", "p2Text", "active=0", "image=-", "text=Guest 1"}},
        {R"(store text "K" "say \"hi\" \\ ok")",
         {"store", "text", R"("K")", R"("say \"hi\" \\ ok")"},
         {"store", "text", "K", R"(say "hi" \ ok)"}},
        {"frames 3 # three frames", {"frames", "3"}, {"frames", "3"}},
        {"tap \"\"", {"tap", "\"\""}, {"tap", ""}},
        {"# only a comment", {}, {}},
    };
    for (const Case& c : cases) {
        SplitLine split = splitWords(c.line);
        EXPECT_EQ(split.error, "") << c.line;
        EXPECT_EQ(raws(split), c.raw) << c.line;
        std::vector<std::string> values;
        for (const Word& word : split.words) values.push_back(word.value);
        EXPECT_EQ(values, c.values) << c.line;
    }
    EXPECT_NE(splitWords(R"(store text "Seq Random)").error, "");
}

// A quoted word reads back as the same text, whatever it holds.
// Texts with any byte: newlines, returns, tabs, other control characters, a NUL, quotes, a
// backslash before a letter and bytes that are not UTF-8 all stay on one line.
const std::vector<std::string>& awkwardTexts() {
    static const std::vector<std::string> texts = {"",
                                                   "plain",
                                                   "two words",
                                                   "a \"quoted\" one",
                                                   "back\\slash",
                                                   "#hash",
                                                   "two\nlines",
                                                   "crlf\r\n",
                                                   "tab\there",
                                                   "bell\x07 del\x7f esc\x1b",
                                                   std::string("nul\0inside", 11),
                                                   "back\\n not a newline",
                                                   "caf\xc3\xa9",
                                                   "bad \xff\xfe utf-8",
                                                   "\\",
                                                   "\"",
                                                   "x\\"};
    return texts;
}

TEST(ScenarioWords, QuoteAndWordRoundTrip) {
    for (const std::string& text : awkwardTexts()) {
        for (const std::string& written : {word(text), quote(text)}) {
            EXPECT_EQ(written.find_first_of("\n\r"), std::string::npos) << written;
            SplitLine split = splitWords("x " + written + " y");
            ASSERT_EQ(split.error, "") << written;
            ASSERT_EQ(split.words.size(), 3u) << written;
            EXPECT_EQ(split.words[1].value, text);
        }
    }
    EXPECT_EQ(word("card1"), "card1");
    EXPECT_EQ(word(""), "\"\"");
}

// The published test vectors of FNV-1a 64.
TEST(StateHash, IsFnv1a64) {
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ULL);
}

// A store that cannot list itself is probed key by key: ints, texts and absent keys, an
// empty text and the value that equals a probe's default included.
class BareStore : public SettingsStore {
  public:
    int getInt(std::string_view key, int fallback) const override {
        return inner.getInt(key, fallback);
    }
    void setInt(std::string_view key, int value) override { inner.setInt(key, value); }
    std::string getString(std::string_view key, std::string_view fallback) const override {
        return inner.getString(key, fallback);
    }
    void setString(std::string_view key, std::string_view value) override {
        inner.setString(key, value);
    }
    MemorySettingsStore inner;
};

TEST(StoreView, AnswersForStoresWithAndWithoutAListing) {
    BareStore bare;
    MemorySettingsStore memory;
    for (SettingsStore* store :
         {static_cast<SettingsStore*>(&bare), static_cast<SettingsStore*>(&memory)}) {
        store->setInt("Seq Playercoins", 1300);
        store->setInt("Seq Level", INT32_MIN);
        store->setString("Seq Random", "Y");
        store->setString("Seq OppoName", "");
        EXPECT_EQ(describeStoreValue(*store, "Seq Playercoins"), "\"Seq Playercoins\" 1300");
        EXPECT_EQ(describeStoreValue(*store, "Seq Level"), "\"Seq Level\" -2147483648");
        EXPECT_EQ(describeStoreValue(*store, "Seq Random"), "\"Seq Random\" \"Y\"");
        EXPECT_EQ(describeStoreValue(*store, "Seq OppoName"), "\"Seq OppoName\" \"\"");
        EXPECT_EQ(describeStoreValue(*store, "Seq Demo"), "\"Seq Demo\" absent");
        EXPECT_EQ(storeContents(*store).ints.size(), 2u);
        EXPECT_EQ(storeContents(*store).texts.size(), 2u);
    }
}

// A frame time is written with enough digits to read back as the same float.
TEST(Record, FrameTimesReadBackExactly) {
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 0.001f, 1.0f / 144.0f, 0.1f}) {
        EXPECT_EQ(std::stof(formatDelta(dt)), dt);
    }
}

struct Headless {
    HeadlessPlatform platform;
    ScreenHost host{platform.services};
    Headless() {
        host.registerScreen("Blank", ScreenDefinition{[](Scene&) {}, {}});
    }
};

// A record replays into a fresh session; one whose lines do not add up, that is cut short or
// that claims a screen the game never opened is refused.
TEST(Record, ReplayChecksTheRecordItself) {
    std::ostringstream recorded;
    {
        Headless session;
        Driver driver(session.host, session.platform.random, *session.platform.store);
        Recorder recorder(recorded);
        driver.setRecorder(&recorder);
        driver.seed(4);
        driver.storeText("Seq Random", "N");
        driver.open("Blank");
        for (int i = 0; i < 5; ++i) driver.frame(1.0f / 60.0f);
        driver.tap("nothing here");
        driver.frame(0.05f);
        recorder.end(session.host.frameCount());
    }
    const std::string text = recorded.str();
    EXPECT_NE(
        text.find(
            "0 frames 5 0.0166666675\n5 tap \"nothing here\"\n5 frames 1 0.0500000007\n6 end"),
        std::string::npos)
        << text;

    auto replay = [](const std::string& log) {
        Headless session;
        Driver driver(session.host, session.platform.random, *session.platform.store);
        std::istringstream in(log);
        ReplayOutcome outcome = replayLog(in, driver);
        if (outcome.status == 0) {
            EXPECT_EQ(session.platform.store->getString("Seq Random"), "N");
        }
        return outcome.status;
    };
    EXPECT_EQ(replay(text), 0);
    EXPECT_EQ(replay(text.substr(0, text.find("6 end"))), 2);  // cut short
    EXPECT_EQ(replay("jackline-sim-record 1\n0 frames 2 0.1\n5 tap x\n5 end\n"),
              2);  // frames do not add up
    EXPECT_EQ(replay("jackline-sim-record 1\n0 open Nowhere\n0 end\n"), 2);
    EXPECT_EQ(replay("jackline-sim-record 1\n0 frames 1 0.1\n1 screen Blank\n1 end\n"),
              1);  // never opened
    EXPECT_EQ(replay("not a record\n"), 2);
    // Commands without their arguments (found by the fuzz target: they read past the line).
    EXPECT_EQ(replay("jackline-sim-record 1\n0 frames\n0 end\n"), 2);
    EXPECT_EQ(replay("jackline-sim-record 1\n0 seed\n0 end\n"), 2);
}

// Stored texts of any kind go into a record and come back the same, and their print answers
// stay on one line.
TEST(Record, AwkwardStoredTextsReplayAndPrintOnOneLine) {
    std::ostringstream recorded;
    {
        Headless session;
        Driver driver(session.host, session.platform.random, *session.platform.store);
        Recorder recorder(recorded);
        driver.setRecorder(&recorder);
        int n = 0;
        for (const std::string& text : awkwardTexts()) {
            driver.storeText("Key " + std::to_string(n++) + "\n" + text, text);
            const std::string answer =
                describeStoreValue(*session.platform.store, "Key 2\n" + text);
            EXPECT_EQ(answer.find_first_of("\n\r"), std::string::npos) << answer;
        }
        recorder.end(session.host.frameCount());
    }
    Headless session;
    Driver driver(session.host, session.platform.random, *session.platform.store);
    std::istringstream in(recorded.str());
    ReplayOutcome outcome = replayLog(in, driver);
    ASSERT_EQ(outcome.status, 0) << outcome.message << "\n" << recorded.str();
    int n = 0;
    for (const std::string& text : awkwardTexts()) {
        EXPECT_EQ(session.platform.store->getString("Key " + std::to_string(n++) + "\n" + text),
                  text);
    }
    std::ostringstream out;
    ScenarioEnvironment env{
        session.host, session.platform.random, *session.platform.store, out, {}};
    std::string script;
    for (std::size_t i = 0; i < awkwardTexts().size(); ++i)
        script +=
            "print store " + quote("Key " + std::to_string(i) + "\n" + awkwardTexts()[i]) + "\n";
    ASSERT_EQ(runScenario(script, env).status, 0);
    std::istringstream printed(out.str());
    std::string line;
    std::size_t lines = 0;
    while (std::getline(printed, line)) {
        SplitLine split = splitWords(line);
        ASSERT_EQ(split.error, "") << line;
        ASSERT_EQ(split.words.size(), 3u) << line;
        EXPECT_EQ(split.words[2].value, awkwardTexts()[lines]) << line;
        ++lines;
    }
    EXPECT_EQ(lines, awkwardTexts().size());
}

// The scenario runner on a host of the window's kind: malformed lines are found before any
// line runs, and an unknown screen is named.
TEST(Scenario, ChecksEveryLineBeforeRunning) {
    Headless session;
    std::ostringstream out;
    ScenarioEnvironment env{
        session.host, session.platform.random, *session.platform.store, out, {}};
    ScenarioOutcome outcome = runScenario("store int \"Seq Level\" 3\nfrobnicate\n", env);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.message, "line 2: unknown command frobnicate");
    EXPECT_EQ(session.platform.store->getInt("Seq Level", 0), 0);

    int frames = 0;
    env.afterFrame = [&] { ++frames; };
    outcome =
        runScenario("open Blank\nwait 0.5\nprint screen\nexpect store \"Seq Level\" absent\n", env);
    EXPECT_EQ(outcome.status, 0) << outcome.message;
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(out.str(), "screen Blank\n");

    outcome = runScenario("open Nowhere\n", env);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.message, "line 1: no screen is called Nowhere");
    outcome = runScenario("open Blank\nchip 3 player1\n", env);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.message, "line 2: no match controller on the current screen");
}

// A session with --data-dir leaves a folder that the game holds alone: it does not read or write
// the file, and says why; once the folder is free it uses the file.
TEST(Session, RefusesADataFolderThatIsInUse) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "jackline-session-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const std::string text = "{\"ints\": {\"Seq Playercoins\": 1300}}";
    std::ofstream(folder / "settings.json") << text;
    {
        DataFolderLock game(folder);
        ASSERT_TRUE(game.held());
        Session session(1, folder);
        EXPECT_NE(session.error().find("already running with the data folder"), std::string::npos)
            << session.error();
        session.store().setInt("Seq Playercoins", 5);
    }
    std::ifstream in(folder / "settings.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
    {
        Session session(1, folder);
        EXPECT_EQ(session.error(), "");
        EXPECT_EQ(session.store().getInt("Seq Playercoins", 0), 1300);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace jl::sim
