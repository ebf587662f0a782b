// The file settings store under SIGKILL: whenever a writer dies, the file holds what it wrote.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/FileSettingsStore.h"
#include "platform/Log.h"
#include "platform/SeededRandom.h"
#include "state/StoredKeys.h"
#include "state/StoredState.h"

namespace jl {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 300;
constexpr int kCoinsPerWin = 10;

// The writer: goes on counting wins from what the file holds. Each step is a won match: the
// win and its coins written in one batch, which must reach the file together; then the number
// of wins as text on its own; and after all returned it tells the parent the number through
// the pipe.
[[noreturn]] void runWriter(const fs::path& file, int reportFd) {
    MemoryLog log;
    FileSettingsStore store(file, log);
    int wins = store.getInt(keys::kPlayerWonOn, 0);
    for (int step = 0; step < 100000; ++step) {
        ++wins;
        {
            StoreBatch batch(store);
            store.setInt(keys::kPlayerWonOn, wins);
            store.setInt(keys::kPlayerCoins, wins * kCoinsPerWin);
        }
        store.setString(keys::kPlayerName, std::to_string(wins));
        if (::write(reportFd, &wins, sizeof wins) != sizeof wins) ::_exit(3);
    }
    ::_exit(log.lines.empty() ? 0 : 2);
}

// Reads every number the writer reported; a dead writer's pipe still holds what it sent.
int drainReports(int readFd, int lastReported) {
    int value = 0;
    while (::read(readFd, &value, sizeof value) == sizeof value) lastReported = value;
    return lastReported;
}

class FileStoreTorture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "jackline-torture-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

// Random kill moments, from before the writer has even opened the store to well into its loop.
// Every other round the kill waits for the writer's first confirmed step, so the run makes
// progress however slow the machine is.
TEST_F(FileStoreTorture, KilledWritersNeverLeaveAnUnreadableOrOlderFile) {
    const fs::path file = folder / "settings.json";
    SeededRandom random(20261223);
    int confirmed = 0;  // the highest number of wins whose writes all returned
    int highestSeen = 0;
    int lastName = 0;
    int waitedRounds = 0;

    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            runWriter(file, fds[1]);
        }
        ::close(fds[1]);
        if (round % 2 == 1) {
            int first = 0;
            ASSERT_EQ(::read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
                << "round " << round << ": the writer died before its first step";
            confirmed = first;
            ++waitedRounds;
        }
        ::usleep(static_cast<useconds_t>(random.range(0, 12000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        confirmed = drainReports(fds[0], confirmed);
        ::close(fds[0]);

        MemoryLog log;
        FileSettingsStore store(file, log);
        ASSERT_TRUE(log.lines.empty()) << "round " << round << ": " << log.lines[0];
        ASSERT_TRUE(store.movedAside().empty());
        const int wins = store.getInt(keys::kPlayerWonOn, 0);
        const int coins = store.getInt(keys::kPlayerCoins, 0);
        const int name = readDecimalText(store, keys::kPlayerName, 0);
        SCOPED_TRACE("round " + std::to_string(round) + ", confirmed " + std::to_string(confirmed) +
                     ", wins " + std::to_string(wins) + ", coins " + std::to_string(coins) +
                     ", name " + std::to_string(name));
        // The batch is all or nothing: the coins are always those of the wins beside them, never
        // those of one win more or less.
        ASSERT_EQ(coins, wins * kCoinsPerWin);
        // The wins are a number the writer confirmed or the one it was writing when it died.
        ASSERT_GE(wins, confirmed);
        ASSERT_LE(wins, confirmed + 1);
        // Nothing goes backwards between rounds, and once anything was written the store is
        // never empty again.
        ASSERT_GE(wins, highestSeen);
        if (highestSeen > 0) {
            ASSERT_FALSE(store.contents().ints.empty());
        }
        // The text is written after the batch: it equals the wins, lags them by one, or (when
        // the writer died between the two) is still the text of the last round.
        ASSERT_TRUE(name == wins || name == wins - 1 || name == lastName);
        ASSERT_GE(name, lastName);
        lastName = name;
        highestSeen = wins;
        confirmed = wins;  // the next writer continues from here
    }
    // Each waited round added at least one step.
    EXPECT_GE(highestSeen, waitedRounds) << "the writers did not get to write";
}

// Two writers on one folder (two copies of the game, or the game and the tool before the folder
// lock): each write must go through a temporary file of its own, so the file the poller reads is
// never empty, never half-written, and always a whole state one writer or the other wrote.
constexpr int kWritesPerWriter = 1500;
constexpr int kWriterFactor = 1000000;

[[noreturn]] void runRivalWriter(const fs::path& file, int who) {
    MemoryLog log;
    FileSettingsStore store(file, log);
    for (int step = 1; step <= kWritesPerWriter; ++step) {
        StoreBatch batch(store);
        store.setInt("Writer", who);
        store.setInt("Step", step);
        store.setInt("Check", who * kWriterFactor + step);
    }
    ::_exit(log.lines.empty() ? 0 : 2);
}

TEST_F(FileStoreTorture, TwoWritersOnOneFolderNeverLeaveAnEmptyOrMixedFile) {
    const fs::path file = folder / "settings.json";
    {
        MemoryLog log;
        FileSettingsStore first(file, log);
        StoreBatch batch(first);
        first.setInt("Writer", 0);
        first.setInt("Step", 0);
        first.setInt("Check", 0);
    }
    pid_t writers[2];
    for (int who = 1; who <= 2; ++who) {
        writers[who - 1] = ::fork();
        ASSERT_GE(writers[who - 1], 0);
        if (writers[who - 1] == 0) runRivalWriter(file, who);
    }
    int running = 2;
    int reads = 0;
    int seen[3] = {0, 0, 0};
    int statuses[2] = {0, 0};
    std::string fault;
    while (running > 0) {
        for (int i = 0; i < 2; ++i) {
            if (writers[i] > 0 && ::waitpid(writers[i], &statuses[i], WNOHANG) == writers[i]) {
                writers[i] = 0;
                --running;
            }
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        ++reads;
        if (!fault.empty()) continue;
        if (!in) {
            fault = "the file was missing";
            continue;
        }
        nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_discarded()) {
            fault = "the file did not parse: [" + text + "]";
            continue;
        }
        const nlohmann::json& ints = document.value("ints", nlohmann::json::object());
        const int who = ints.value("Writer", -1);
        const int step = ints.value("Step", -1);
        if (who < 0 || who > 2 || step < 0 ||
            ints.value("Check", -1) != who * kWriterFactor + step) {
            fault = "the file held no state a writer wrote: " + text;
            continue;
        }
        seen[who] = std::max(seen[who], step);
    }
    EXPECT_EQ(fault, "") << "after " << reads << " reads";
    for (int status : statuses) {
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "a writer logged a failure";
    }
    // The last write of one of the two is what stays.
    MemoryLog log;
    FileSettingsStore last(file, log);
    EXPECT_EQ(last.getInt("Step", 0), kWritesPerWriter);
    EXPECT_TRUE(log.lines.empty());
    // No temporary file outlives its write.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "settings.json");
}

}  // namespace
}  // namespace jl
