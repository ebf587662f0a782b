// The file settings store: values survive new objects and processes, damaged files are repaired.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "state/StoredKeys.h"
#include "platform/FileSettingsStore.h"
#include "platform/Log.h"

namespace jl {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A fresh folder per test, removed afterwards.
class FileStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "jackline-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / "settings.json";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }
    std::vector<fs::path> corruptFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with("settings.json.corrupt-"))
                found.push_back(entry.path());
        }
        return found;
    }

    fs::path folder;
    fs::path file;
    MemoryLog log;
};

TEST_F(FileStoreTest, ValuesSurviveANewStoreObject) {
    {
        FileSettingsStore store(file, log);
        store.setInt(keys::kPlayerCoins, 1250);
        store.setInt(keys::kLevel, -3);
        store.setString(keys::kPlayerName, "Ann42");
        store.setString(keys::kOppoName, "");
        store.setString(keys::kRewardsDate1, "23/12/2026 05:20:00 \"quoted\" \\ \u00e9");
    }
    FileSettingsStore reopened(file, log);
    EXPECT_EQ(reopened.getInt(keys::kPlayerCoins, 0), 1250);
    EXPECT_EQ(reopened.getInt(keys::kLevel, 0), -3);
    EXPECT_EQ(reopened.getString(keys::kPlayerName), "Ann42");
    EXPECT_EQ(reopened.getString(keys::kOppoName, "Guest123"), "");
    EXPECT_EQ(reopened.getString(keys::kRewardsDate1), "23/12/2026 05:20:00 \"quoted\" \\ \u00e9");
    EXPECT_EQ(reopened.getString(keys::kSound, "on"), "on");
    EXPECT_TRUE(log.lines.empty());
    // Human-readable: the keys appear as they are spelled.
    EXPECT_NE(readFile(file).find("\"Seq Playercoins\": 1250"), std::string::npos);
}

// A child process writes and exits; the parent then finds the values on disk.
TEST_F(FileStoreTest, ValuesSurviveANewProcess) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        MemoryLog childLog;
        FileSettingsStore store(file, childLog);
        store.setInt(keys::kRewardsDay, 4);
        store.setString(keys::kDemo, "Yes");
        ::_exit(childLog.lines.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    FileSettingsStore store(file, log);
    EXPECT_EQ(store.getInt(keys::kRewardsDay, 0), 4);
    EXPECT_EQ(store.getString(keys::kDemo, "No"), "Yes");
}

TEST_F(FileStoreTest, AMissingFileAndFolderAreAnEmptyStoreAndTheFolderIsMade) {
    fs::path nested = folder / "a" / "b" / "settings.json";
    FileSettingsStore store(nested, log);
    EXPECT_TRUE(store.contents().ints.empty());
    EXPECT_TRUE(store.contents().texts.empty());
    EXPECT_TRUE(fs::is_directory(nested.parent_path()));
    EXPECT_FALSE(fs::exists(nested));  // nothing is stored until the first write
    store.setInt(keys::kIosRating, 1);
    EXPECT_TRUE(fs::exists(nested));
    EXPECT_TRUE(log.lines.empty());
}

// Files that cannot be read at all: moved aside with their bytes intact, the store starts empty,
// one log line, and the next write makes a good file again.
TEST_F(FileStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    std::string huge = "{\"ints\": {\"Seq Level\": 3}, \"texts\": {\"Seq Playername\": \"" +
                       std::string(FileSettingsStore::kMaxFileBytes, 'x') + "\"}}";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"truncated", "{\"format\": 1, \"ints\": {\"Seq Level\": 3, \"Seq Playerco"},
        {"not JSON", "coins=1000\nlevel=3\n"},
        {"binary", std::string("\x00\xff\xfe{", 4)},
        {"a JSON array", "[1, 2, 3]"},
        {"a JSON number", "42"},
        {"huge", huge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& old : corruptFiles()) fs::remove(old);
        writeFile(file, c.text);
        MemoryLog caseLog;
        {
            FileSettingsStore store(file, caseLog);
            EXPECT_TRUE(store.contents().ints.empty());
            EXPECT_TRUE(store.contents().texts.empty());
            EXPECT_EQ(store.getInt(keys::kLevel, 0), 0);
            ASSERT_EQ(caseLog.lines.size(), 1u);
            EXPECT_NE(caseLog.lines[0].find("moved aside"), std::string::npos) << caseLog.lines[0];
            auto aside = corruptFiles();
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(aside[0], store.movedAside());
            EXPECT_EQ(readFile(aside[0]), c.text);
            EXPECT_FALSE(fs::exists(file));
            store.setInt(keys::kLevel, 5);
        }
        FileSettingsStore again(file, caseLog);
        EXPECT_EQ(again.getInt(keys::kLevel, 0), 5);
        EXPECT_EQ(caseLog.lines.size(), 1u);
    }
}

// Files in our shape with some bad parts: only the bad parts go, each with one log line.
TEST_F(FileStoreTest, BadEntriesAreSkippedAndEveryGoodOneKept) {
    struct Case {
        const char* what;
        const char* text;
        StoreContents expected;
        std::size_t logLines;
    };
    const Case cases[] = {
        {"ints section is an array",
         R"({"ints": [1, 2], "texts": {"Seq Sound": "off"}})",
         {{}, {{"Seq Sound", "off"}}},
         1},
        {"texts section is a text",
         R"({"ints": {"Seq Level": 4}, "texts": "Seq Sound"})",
         {{{"Seq Level", 4}}, {}},
         1},
        {"one int is a text among good ones",
         R"({"ints": {"Seq Level": 3, "Seq Playercoins": "lots", "Seq RewardsDay": 2},
             "texts": {"Seq Demo": "Yes"}})",
         {{{"Seq Level", 3}, {"Seq RewardsDay", 2}}, {{"Seq Demo", "Yes"}}},
         1},
        {"ints out of the 32-bit range, a fraction and a flag",
         R"({"ints": {"Seq Playercoins": 99999999999, "Seq Level": -2147483649,
                      "Seq RewardsDay": 18446744073709551615, "Seq iosRating": 2.5,
                      "Seq Selectedchip": true, "Seq Playerwonon": 2147483647,
                      "Seq Playerwonof": -2147483648}})",
         {{{"Seq Playerwonon", 2147483647}, {"Seq Playerwonof", -2147483648}}, {}},
         5},
        {"texts that are a number, null and an object",
         R"({"texts": {"Seq Avatar": 3, "Seq OppoName": null, "Seq Random": {"v": "Y"},
                       "Seq Sound": "on"}})",
         {{}, {{"Seq Sound", "on"}}},
         3},
        {"unknown members and no sections", R"({"format": 7, "extra": [1]})", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(file, c.text);
        MemoryLog caseLog;
        FileSettingsStore store(file, caseLog);
        EXPECT_EQ(store.contents(), c.expected);
        EXPECT_EQ(caseLog.lines.size(), c.logLines);
        EXPECT_TRUE(corruptFiles().empty());
        EXPECT_TRUE(store.movedAside().empty());
    }
}

// Writes that cannot reach the disk: a folder sits where the temporary file goes.
TEST_F(FileStoreTest, AFailedWriteKeepsTheOldFileAndTheValueInMemory) {
    FileSettingsStore store(file, log);
    store.setInt(keys::kPlayerCoins, 100);
    std::string before = readFile(file);
    fs::create_directory(folder / "settings.json.tmp");
    store.setInt(keys::kPlayerCoins, 200);
    store.setInt(keys::kPlayerCoins, 300);
    store.setString(keys::kPlayerName, "Bo");
    EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), 300);
    EXPECT_EQ(store.getString(keys::kPlayerName), "Bo");
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(log.lines.size(), 1u);  // once per kind of failure, not per write
    {
        MemoryLog other;
        EXPECT_EQ(FileSettingsStore(file, other).getInt(keys::kPlayerCoins, 0), 100);
    }
    // Once the disk takes writes again, the next write (even of an unchanged value) catches up.
    fs::remove(folder / "settings.json.tmp");
    store.setInt(keys::kPlayerCoins, 300);
    MemoryLog other;
    FileSettingsStore reopened(file, other);
    EXPECT_EQ(reopened.getInt(keys::kPlayerCoins, 0), 300);
    EXPECT_EQ(reopened.getString(keys::kPlayerName), "Bo");
}

// A full disk, played by a file-size limit in a child process: the write fails part-way and the
// old file must come through whole.
TEST_F(FileStoreTest, AFullDiskLeavesTheOldFileWhole) {
    {
        FileSettingsStore store(file, log);
        store.setInt(keys::kLevel, 7);
    }
    std::string before = readFile(file);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        MemoryLog childLog;
        FileSettingsStore store(file, childLog);
        store.setString(keys::kRewardsDate1, std::string(4096, 'd'));
        store.setString(keys::kPlayerName, std::string(4096, 'n'));
        bool kept = store.getString(keys::kPlayerName).size() == 4096;
        ::_exit(kept && childLog.lines.size() == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
    EXPECT_EQ(FileSettingsStore(file, log).getInt(keys::kLevel, 0), 7);
}

// Values too large for a file we would read back are kept in memory only.
TEST_F(FileStoreTest, AValueThatWouldOverflowTheFileCapIsNotWritten) {
    FileSettingsStore store(file, log);
    store.setInt(keys::kLevel, 2);
    std::string huge(FileSettingsStore::kMaxFileBytes, 'z');
    store.setString(keys::kPlayerName, huge);
    EXPECT_EQ(store.getString(keys::kPlayerName), huge);
    EXPECT_EQ(log.lines.size(), 1u);
    MemoryLog other;
    FileSettingsStore reopened(file, other);
    EXPECT_EQ(reopened.getInt(keys::kLevel, 0), 2);
    EXPECT_EQ(reopened.getString(keys::kPlayerName), "");
    EXPECT_TRUE(other.lines.empty());
}

// Text that is not valid UTF-8 must not break the write or the next start.
TEST_F(FileStoreTest, InvalidUtf8TextStillLeavesAReadableFile) {
    {
        FileSettingsStore store(file, log);
        store.setString(keys::kPlayerName, "ab\xff\xfe");
        store.setInt(keys::kLevel, 3);
    }
    MemoryLog other;
    FileSettingsStore reopened(file, other);
    EXPECT_TRUE(other.lines.empty());
    EXPECT_EQ(reopened.getInt(keys::kLevel, 0), 3);
    EXPECT_TRUE(reopened.getString(keys::kPlayerName).starts_with("ab"));
}

}  // namespace
}  // namespace jl

namespace jl {
namespace {

// Writes of one batch reach the file together when the outermost batch ends, not one by one.
TEST_F(FileStoreTest, ABatchReachesTheFileAsOneWrite) {
    FileSettingsStore store(file, log);
    store.setInt(keys::kPlayerCoins, 100);
    const std::string before = readFile(file);
    {
        StoreBatch outer(store);
        store.setInt(keys::kPlayerCoins, 600);
        {
            StoreBatch inner(store);
            store.setString(keys::kRandom, "Y");
        }
        EXPECT_EQ(readFile(file), before);  // the inner batch ending writes nothing yet
        EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), 600);  // memory already has it
    }
    FileSettingsStore reopened(file, log);
    EXPECT_EQ(reopened.getInt(keys::kPlayerCoins, 0), 600);
    EXPECT_EQ(reopened.getString(keys::kRandom), "Y");
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace jl
