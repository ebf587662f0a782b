// The file settings store under SIGKILL: whenever a writer dies, the file holds what it wrote.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "state/StoredKeys.h"
#include "state/StoredState.h"
#include "platform/FileSettingsStore.h"
#include "platform/Log.h"
#include "platform/SeededRandom.h"

namespace jl {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 300;

// The writer: goes on counting from what the file holds. Each step writes the counter, then the
// same number as text, and after both returned tells the parent the number through the pipe.
[[noreturn]] void runWriter(const fs::path& file, int reportFd) {
    MemoryLog log;
    FileSettingsStore store(file, log);
    int value = store.getInt(keys::kPlayerCoins, 0);
    for (int step = 0; step < 100000; ++step) {
        ++value;
        store.setInt(keys::kPlayerCoins, value);
        store.setString(keys::kPlayerName, std::to_string(value));
        if (::write(reportFd, &value, sizeof value) != sizeof value) ::_exit(3);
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
TEST_F(FileStoreTorture, KilledWritersNeverLeaveAnUnreadableOrOlderFile) {
    const fs::path file = folder / "settings.json";
    SeededRandom random(20261223);
    int confirmed = 0;  // the highest number whose two writes both returned
    int highestSeen = 0;
    int lastName = 0;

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
        const int coins = store.getInt(keys::kPlayerCoins, 0);
        const int name = readDecimalText(store, keys::kPlayerName, 0);
        SCOPED_TRACE("round " + std::to_string(round) + ", confirmed " + std::to_string(confirmed) +
                     ", coins " + std::to_string(coins) + ", name " + std::to_string(name));
        // The counter is one the writer confirmed or the one it was writing when it died.
        ASSERT_GE(coins, confirmed);
        ASSERT_LE(coins, confirmed + 1);
        // Nothing goes backwards between rounds, and once anything was written the store is
        // never empty again.
        ASSERT_GE(coins, highestSeen);
        if (highestSeen > 0) {
            ASSERT_FALSE(store.contents().ints.empty());
        }
        // The text is written after the counter: it equals it, lags it by one, or (when the
        // writer died between the two) is still the text of the last round.
        ASSERT_TRUE(name == coins || name == coins - 1 || name == lastName);
        ASSERT_GE(name, lastName);
        lastName = name;
        highestSeen = coins;
        confirmed = coins;  // the next writer continues from here
    }
    EXPECT_GT(highestSeen, kRounds) << "the writers barely got to write";
}

}  // namespace
}  // namespace jl
