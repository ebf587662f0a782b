// The file settings store: values survive new objects and processes, damaged files are repaired.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/DataFolderLock.h"
#include "platform/FileSettingsStore.h"
#include "platform/Log.h"
#include "state/StoredKeys.h"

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

std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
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
        {"good JSON, then a NUL and more", std::string("{\"ints\": {\"Seq Level\": 3}}\0{\"x", 30)},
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
        {"unknown members and no sections", R"({"format": 7, "extra": [1]})", {}, 1},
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

// Writes that cannot reach the disk: a file-size limit lower than the file fails every write
// until it is lifted.
TEST_F(FileStoreTest, AFailedWriteKeepsTheOldFileAndTheValueInMemory) {
    FileSettingsStore store(file, log);
    store.setInt(keys::kPlayerCoins, 100);
    std::string before = readFile(file);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    store.setInt(keys::kPlayerCoins, 200);
    store.setInt(keys::kPlayerCoins, 300);
    store.setString(keys::kPlayerName, "Bo");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(store.getInt(keys::kPlayerCoins, 0), 300);
    EXPECT_EQ(store.getString(keys::kPlayerName), "Bo");
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(log.lines.size(), 1u);  // once per kind of failure, not per write
    {
        MemoryLog other;
        EXPECT_EQ(FileSettingsStore(file, other).getInt(keys::kPlayerCoins, 0), 100);
    }
    // Once the disk takes writes again, the next write (even of an unchanged value) catches up.
    store.setInt(keys::kPlayerCoins, 300);
    MemoryLog other;
    FileSettingsStore reopened(file, other);
    EXPECT_EQ(reopened.getInt(keys::kPlayerCoins, 0), 300);
    EXPECT_EQ(reopened.getString(keys::kPlayerName), "Bo");
    EXPECT_EQ(filesStartingWith(folder, "settings.json.tmp"), std::vector<fs::path>{});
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
    EXPECT_EQ(filesStartingWith(folder, "settings.json.tmp"), std::vector<fs::path>{});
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

// The window's start holds its writes until its first frame is out: until then the file is as
// the run found it, and the held writes reach it as one change, at writeHeld or when the store
// goes (a start that never shows a frame loses nothing).
TEST_F(FileStoreTest, HeldWritesReachTheFileWholeOnceReleased) {
    {
        FileSettingsStore store(file, log);
        store.setInt(keys::kLevel, 3);
    }
    const std::string found = readFile(file);
    {
        FileSettingsStore store(file, log);
        store.holdWrites();
        store.setInt(keys::kIosRating, 7);
        {
            StoreBatch batch(store);
            store.setInt(keys::kPlayerCoins, 40);
        }
        EXPECT_EQ(readFile(file), found);
        EXPECT_EQ(store.getInt(keys::kIosRating, 0), 7);
        // Released inside a batch, the held writes wait for the batch's end with it.
        {
            StoreBatch batch(store);
            store.setString(keys::kRandom, "Y");
            store.writeHeld();
            EXPECT_EQ(readFile(file), found);
        }
        FileSettingsStore reopened(fs::path(file), log);
        EXPECT_EQ(reopened.getInt(keys::kIosRating, 0), 7);
        EXPECT_EQ(reopened.getInt(keys::kPlayerCoins, 0), 40);
        EXPECT_EQ(reopened.getString(keys::kRandom), "Y");
        // From then on each write is durable at once.
        store.setInt(keys::kIosRating, 8);
        EXPECT_EQ(FileSettingsStore(fs::path(file), log).getInt(keys::kIosRating, 0), 8);
    }
    {
        FileSettingsStore store(file, log);
        store.holdWrites();
        store.setInt(keys::kLevel, 4);
    }
    EXPECT_EQ(FileSettingsStore(fs::path(file), log).getInt(keys::kLevel, 0), 4);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace jl

namespace jl {
namespace {

// A FIFO, a socket or a folder where the file belongs: moved aside as it is, without waiting
// for a writer that never comes. The store is opened in a child so that a store that blocks
// fails the test instead of hanging it; the guard is generous, the open takes microseconds.
TEST_F(FileStoreTest, ANonRegularFileIsMovedAsideWithoutBlocking) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a socket",
         [&] {
             int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", file.c_str());
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         }},
        {"a folder", [&] { fs::create_directory(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& old : corruptFiles()) fs::remove_all(old);
        c.make();
        const fs::file_type type = fs::symlink_status(file).type();
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            MemoryLog childLog;
            FileSettingsStore store(file, childLog);
            bool ok = store.contents() == StoreContents{} && childLog.lines.size() == 1 &&
                      childLog.lines[0].find("moved aside") != std::string::npos &&
                      !store.movedAside().empty() &&
                      fs::symlink_status(store.movedAside()).type() == type &&
                      !fs::exists(fs::symlink_status(file));
            store.setInt(keys::kLevel, 2);
            ::_exit(ok && fs::is_regular_file(file) ? 0 : 1);
        }
        ::close(done[1]);
        pollfd watch{done[0], POLLIN, 0};
        const bool finished = ::poll(&watch, 1, 60000) == 1;
        if (!finished) ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(done[0]);
        ASSERT_TRUE(finished) << "opening the store blocked";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(corruptFiles().size(), 1u);
        fs::remove(file);
    }
}

// Entries skipped at load are what the player had: the file is copied aside once, before the
// first write replaces it, and a file that loaded whole is never copied.
TEST_F(FileStoreTest, AFileWithSkippedEntriesIsCopiedAsideBeforeItIsReplaced) {
    const std::string cases[] = {
        R"({"ints": {"Seq Level": 3, "Seq Playercoins": "lots"}})",
        R"({"ints": {"Seq Playercoins": 99999999999}, "texts": {"Seq Demo": "Yes"}})",
        R"({"texts": "Seq Sound"})",
        R"({"format": 1, "ints": {"Seq Level": 3}, "floats": {"Seq Volume": 0.5}})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        for (const fs::path& old : filesStartingWith(folder, "settings.json.")) fs::remove(old);
        writeFile(file, text);
        MemoryLog caseLog;
        FileSettingsStore store(file, caseLog);
        ASSERT_EQ(caseLog.lines.size(), 1u);
        EXPECT_EQ(readFile(file), text);  // loading alone changes nothing
        EXPECT_TRUE(filesStartingWith(folder, "settings.json.").empty());
        store.setInt(keys::kRewardsDay, 1);
        store.setInt(keys::kRewardsDay, 2);
        auto copies = filesStartingWith(folder, "settings.json.skipped-");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readFile(copies[0]), text);
        ASSERT_EQ(caseLog.lines.size(), 2u);
        EXPECT_NE(caseLog.lines[1].find(copies[0].filename().string()), std::string::npos)
            << caseLog.lines[1];
        EXPECT_EQ(FileSettingsStore(file, caseLog).getInt(keys::kRewardsDay, 0), 2);
        EXPECT_EQ(caseLog.lines.size(), 2u);
    }
    for (const fs::path& old : filesStartingWith(folder, "settings.json.")) fs::remove(old);
    writeFile(file, R"({"format": 1, "ints": {"Seq Level": 3}, "texts": {}})");
    FileSettingsStore whole(file, log);
    whole.setInt(keys::kLevel, 4);
    EXPECT_TRUE(filesStartingWith(folder, "settings.json.").empty());
    EXPECT_TRUE(log.lines.empty());
}

// A settings file that is a link stays one: writes and repairs go to the file it points to,
// and a link to nothing is said in the log and then made good through the link.
TEST_F(FileStoreTest, ALinkedSettingsFileStaysALink) {
    fs::create_directory(folder / "real");
    const fs::path target = folder / "real" / "kept.json";
    fs::create_symlink("real/kept.json", file);
    writeFile(target, R"({"ints": {"Seq Level": 3}})");
    {
        FileSettingsStore store(file, log);
        EXPECT_EQ(store.getInt(keys::kLevel, 0), 3);
        store.setInt(keys::kLevel, 4);
    }
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_NE(readFile(target).find("\"Seq Level\": 4"), std::string::npos);
    EXPECT_TRUE(filesStartingWith(folder, "settings.json.").empty());
    EXPECT_TRUE(filesStartingWith(folder / "real", "kept.json.").empty());
    EXPECT_TRUE(log.lines.empty());

    // Damage behind the link: the target is moved aside in its own folder, the link kept.
    writeFile(target, "not JSON");
    {
        FileSettingsStore store(file, log);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(filesStartingWith(folder / "real", "kept.json.corrupt-").size(), 1u);
        store.setInt(keys::kLevel, 5);
    }
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(FileSettingsStore(file, log).getInt(keys::kLevel, 0), 5);

    // A link to nothing.
    fs::remove(file);
    fs::create_symlink(folder / "real" / "missing.json", file);
    MemoryLog danglingLog;
    {
        FileSettingsStore store(file, danglingLog);
        EXPECT_EQ(store.contents(), StoreContents{});
        ASSERT_EQ(danglingLog.lines.size(), 1u);
        EXPECT_NE(danglingLog.lines[0].find("missing.json"), std::string::npos)
            << danglingLog.lines[0];
        store.setInt(keys::kLevel, 6);
    }
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_NE(readFile(folder / "real" / "missing.json").find("\"Seq Level\": 6"),
              std::string::npos);
}

}  // namespace
}  // namespace jl

namespace jl {
namespace {

// One holder at a time; the folder is free again once the holder is gone.
TEST_F(FileStoreTest, TheDataFolderLockHasOneHolderAtATime) {
    {
        DataFolderLock first(folder);
        ASSERT_TRUE(first.held()) << first.problem();
        DataFolderLock second(folder);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.busy());
        EXPECT_NE(second.problem().find("already running with the data folder " + folder.string()),
                  std::string::npos)
            << second.problem();
    }
    DataFolderLock again(folder);
    EXPECT_TRUE(again.held());
    EXPECT_FALSE(again.busy());
    EXPECT_FALSE(DataFolderLock(folder / "missing").busy());  // no folder: a problem, not busy
}

}  // namespace
}  // namespace jl
