// Cost of one durable settings write: the whole file replaced through a synced temporary file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "state/StoredKeys.h"
#include "platform/FileSettingsStore.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

// A store holding about what a long-played game holds: every statistics counter, the chip
// store's keys and the profile.
void fillLikeAPlayedGame(jl::SettingsStore& store) {
    using namespace jl::keys;
    for (auto key :
         {kPlayerWonOn, kPlayerLostOn, kPlayerDrawOn, kPlayerSeqOn, kPlayerWonOf, kPlayerLostOf,
          kPlayerDrawOf, kPlayerSeqOf, kLevel, kRewardsDay, kIosRating, kSelectedChip}) {
        store.setInt(key, 12);
    }
    for (int chip = 2; chip <= 9; ++chip) {
        store.setString(withNumber(kChipPrefix, chip), "N");
        store.setInt(withNumber(kChipsAdsPrefix, chip), 3);
    }
    store.setString(kPlayerName, "Player42");
    store.setString(kRewardsDate1, "23/12/2026 05:20:00");
}

void BM_DurableSetInt(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "jackline-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    jl::MemoryLog log;
    {
        jl::FileSettingsStore store(fs::path(pattern) / "settings.json", log);
        fillLikeAPlayedGame(store);
        int coins = 0;
        for (auto _ : state)
            store.setInt(jl::keys::kPlayerCoins, ++coins);  // a new value each time
    }
    if (!log.lines.empty()) state.SkipWithError(log.lines.front().c_str());
    fs::remove_all(pattern);
}
BENCHMARK(BM_DurableSetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
